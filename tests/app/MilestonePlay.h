#pragma once

// The build-and-command round a person plays in the window's battle with the mouse alone: lands, sets the
// battle to double speed, builds a cannon from the deck through the build ring, upgrades it twice through the management ring, does the
// same with a laser tower, fuses the level-3 pair, orders a drone, reads the skill's information with the
// right button and casts it on the map. Each button is pressed once it is lit, as a player waits for the
// resource to come in. The in-process test and the window test play it alike.
#include <functional>
#include <optional>
#include <string>

#include "BattleInputPlayer.h"
#include "HeadlessOptions.h"
#include "foundation/Point.h"

class GameEntity;
class GameManager;
class GamePlayer;
class UserData;

namespace milestone {

constexpr const char* kSkill = "sk_meteor";

// Seed 5 on the default stage, with the cannon, the laser tower and a wall in the deck.
HeadlessOptions Options();

// The player's record before the launch: the skill and fusion contents open and kSkill in slot 0.
bool GiveSkill(UserData& user, std::string& error);

// The free ground cell nearest the core, two cells apart across and up, so the road stays open.
std::optional<OrvAsset::Point> FreeCell(const GameManager& manager, const GameEntity& core);

// The frames (as the window counts them) on which each step stood on screen.
struct Moments {
    // The frame on which the landed hook ran.
    int landed = 0;
    // The build ring open on the cannon's cell with the cannon's button lit, just before the press.
    int buildRing = 0;
    // The option popup open on the paused battle, just before its exit button is pressed.
    int paused = 0;
};

// Waits for the battle page to offer the landing and lands on the stage's first landing point by its tile
// and the land button; landed runs in the input of the frame after the landing. Empty when the player
// landed, else what did not.
std::string Land(BattleInputPlayer& play, Moments& moments, const std::function<void(GamePlayer&)>& landed = {});

// The speed button twice, to x2. Empty when the battle runs at x2.
std::string SpeedUp(BattleInputPlayer& play);

// The build ring on the free cell nearest the core, its slot's button pressed once lit (shown gets that
// frame); the cell once the building stands there at level 1, else none.
std::optional<OrvAsset::Point> BuildNearCore(BattleInputPlayer& play, int slot, int* shown = nullptr);

// Plays the round from the battle's start to the cast. landed runs in the input of the frame after the
// landing (a test's own grant goes there). Empty when every step did what it should, else what did not.
std::string Play(BattleInputPlayer& play, Moments& moments, const std::function<void(GamePlayer&)>& landed = {});

// Esc for the option popup, which pauses the battle, its exit button and the confirmation of the
// surrender; the battle ends on the frames after. Empty when each step did what it should.
std::string Surrender(BattleInputPlayer& play, Moments& moments);

// What a run stands at: the result and the player's buildings, levels and drones.
std::string EndOf(const GameManager* manager, const GamePlayer* player);

} // namespace milestone
