#pragma once

#include <optional>

#include "foundation/Point.h"

class GameEntity;
class GameManager;
class IGameStage;

// The scripted player: it lands on the first landing point monsters reach (or the one asked) once the battle
// waits for it, and whenever the resource allows, builds deck slot 0 on the free buildable cell nearest
// the core (the lower row, then the left cell, on a tie) among those an even number of cells away from
// the core's cell on both axes, so it never walls the core in. Every choice follows from the battle's
// state.
class ScriptedPlayer {
public:
    // Without build it only lands.
    ScriptedPlayer(std::optional<OrvAsset::Point> landing, bool build) : landing_(landing), build_(build) {}

    // False once it cannot go on: the stage has no landing point.
    bool Step(GameManager& manager);
    int Builds() const { return builds_; }

private:
    bool Land(GameManager& manager);
    void BuildWhileAffordable(GameManager& manager);
    static std::optional<OrvAsset::Point> NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core);

    // The deck slot it builds (a variable, so it never reads as the empty text id).
    static constexpr int kSlot = 0;
    std::optional<OrvAsset::Point> landing_;
    bool build_ = true;
    bool landed_ = false;
    int builds_ = 0;
};
