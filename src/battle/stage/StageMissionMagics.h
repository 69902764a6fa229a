#pragma once

// The mission objects the stage counts. The magics subsystem gives them their behaviour; until a class of
// its own exists, the one here stands in for it with only the state the stage reads, so that layouts can
// place them and missions can be counted.

#include <string>

#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/TurretMagics.h"
#include "battle/magics/IGameMonsterPortal.h"

// A cave holding the waves of its tag (Extermination stages).
class MonsterCaveMagic : public GameMagic {
public:
    using GameMagic::Configure;
    // The monster-out tag whose generations the cave takes.
    void Configure(const std::string& tag) { waveTag = tag; }

    std::string waveTag;
    // Every monster released.
    bool IsEmpty = false;
};

// The central object of the trojan-horse operation: it stands on a monster-out location and launches
// the location's wave units (the stand-in creates each at the spawn point).
class TrojanHorseMagic : public GameMagic, public IGameMonsterPortal {
public:
    using GameMagic::Configure;
    void Configure(int hitPoints) { hp = hitPoints; }
    void Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                float clipDuration, float clipTime, std::function<void(GameUnit*)> onCreated) override;

    int hp = 0;
    // Destroyed: it stays on the map and launches nothing more.
    bool IsDestroyed = false;
};

// The scene classes "MonsterCaveMagic" and "TrojanHorseMagic" for the templates "mg_monster_cave" and
// "mg_trojan_horse" ({"idTag", "radius": world units}): the magic with its target child.
void RegisterMissionMagicComponents();
