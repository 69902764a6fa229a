#pragma once

#include <optional>
#include <string>

#include "CasterTally.h"
#include "MagicTally.h"
#include "SkillTally.h"
#include "battle/manager/GameManager.h"
#include "foundation/Point.h"

class GameEntity;
class GameMagic;
class GamePlayer;
class IGameStage;

// The scripted player: it lands on the first landing point monsters reach (or the one asked) once the battle
// waits for it, and whenever the resource allows, builds each of the deck's buildings once in slot order
// (a kind waits for its price), then the first slot's building every time, on the free buildable cell nearest the core (the
// lower row, then the left cell, on a tie) among those an even number of cells away from the core's cell
// on both axes, so it never walls the core in. Every 2 s of play it works the command
// ring as its buttons do: it signals the interactable Signal magic nearest the core, and sends a drone to
// the nearest magic that waits for a repair (paying its price first), a charge or a search. Ties go to the
// lower entity id. With a reserve it builds and pays only while that much of the resource stays, so a won
// battle keeps it for its score. Every choice follows from the battle's state.
class ScriptedPlayer {
public:
    // Without build it only lands. It spends only what leaves at least reserve of the resource.
    ScriptedPlayer(std::optional<OrvAsset::Point> landing, bool build, int reserve = 0)
        : landing_(landing), build_(build), reserve_(static_cast<float>(reserve)) {}

    // False once it cannot go on: the stage has no landing point, or the landing asked for is off the stage
    // (Refusal says so).
    bool Step(GameManager& manager);
    const std::string& Refusal() const { return refusal_; }
    int Builds() const { return builds_; }
    const MagicTally& Tally() const { return tally_; }
    const SkillTally& Skills() const { return skills_; }
    const CasterTally& Casters() const { return casters_; }

private:
    bool Land(GameManager& manager);
    void BuildWhileAffordable(GameManager& manager);
    // The price can be paid and the reserve still kept.
    bool Affords(float resource, int price) const;
    // The first slot at or after from (round the deck) that holds a building; -1 for none.
    static int SlotFrom(const GamePlayer& player, int from);
    static std::optional<OrvAsset::Point> NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core);
    void Command(GameManager& manager);
    void SignalNearest(GameManager& manager, const GameEntity& core);
    void SendDrone(GameManager& manager, GamePlayer& player, const GameEntity& core);
    // The nearest valid magic of the battle that the test accepts.
    template <class Accept>
    GameMagic* Nearest(GameManager& manager, const GameEntity& core, Accept accept);

    // Where the next build looks for its deck slot, and whether the first round of the deck is still on;
    // each landing starts again.
    int slot_ = 0;
    bool firstRound_ = true;
    std::optional<OrvAsset::Point> landing_;
    std::string refusal_;
    bool build_ = true;
    float reserve_ = 0.0f;
    bool landed_ = false;
    int builds_ = 0;
    static constexpr float kCommandPeriod = 2.0f;
    float nextCommand_ = 0.0f;
    MagicTally tally_;
    SkillTally skills_;
    CasterTally casters_;
    GameManager::RefList<IGameMagic> magics_;
};
