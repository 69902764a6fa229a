#pragma once

#include <optional>

#include "CasterTally.h"
#include "MagicTally.h"
#include "battle/manager/GameManager.h"
#include "foundation/Point.h"

class GameEntity;
class GameMagic;
class GamePlayer;
class IGameStage;

// The scripted player: it lands on the first landing point monsters reach (or the one asked) once the battle
// waits for it, and whenever the resource allows, builds deck slot 0 on the free buildable cell nearest
// the core (the lower row, then the left cell, on a tie) among those an even number of cells away from
// the core's cell on both axes, so it never walls the core in. Every 2 s of play it works the command
// ring as its buttons do: it signals the interactable Signal magic nearest the core, and sends a drone to
// the nearest magic that waits for a repair (paying its price first), a charge or a search. Ties go to the
// lower entity id. Every choice follows from the battle's state.
class ScriptedPlayer {
public:
    // Without build it only lands.
    ScriptedPlayer(std::optional<OrvAsset::Point> landing, bool build) : landing_(landing), build_(build) {}

    // False once it cannot go on: the stage has no landing point.
    bool Step(GameManager& manager);
    int Builds() const { return builds_; }
    const MagicTally& Tally() const { return tally_; }
    const CasterTally& Casters() const { return casters_; }

private:
    bool Land(GameManager& manager);
    void BuildWhileAffordable(GameManager& manager);
    static std::optional<OrvAsset::Point> NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core);
    void Command(GameManager& manager);
    void SignalNearest(GameManager& manager, const GameEntity& core);
    void SendDrone(GameManager& manager, GamePlayer& player, const GameEntity& core);
    // The nearest valid magic of the battle that the test accepts.
    template <class Accept>
    GameMagic* Nearest(GameManager& manager, const GameEntity& core, Accept accept);

    // The deck slot it builds (a variable, so it never reads as the empty text id).
    static constexpr int kSlot = 0;
    std::optional<OrvAsset::Point> landing_;
    bool build_ = true;
    bool landed_ = false;
    int builds_ = 0;
    static constexpr float kCommandPeriod = 2.0f;
    float nextCommand_ = 0.0f;
    MagicTally tally_;
    CasterTally casters_;
    GameManager::RefList<IGameMagic> magics_;
};
