#pragma once

#include "battle/manager/BattleFixture.h"

#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEffect.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameWallExtraObject.h"

// Test kinds of the battle's entities: they take hits into a list instead of a damage pipeline.
class TestUnit final : public GameUnit {
public:
    std::vector<GameAttackInfo> hits;
    void BeHit(WeaponType, const GameAttackInfo& info, bool) override { hits.push_back(info); }
};

class TestBuilding final : public GameBuilding {
public:
    std::vector<GameAttackInfo> hits;
    void BeHit(WeaponType, const GameAttackInfo& info, bool) override { hits.push_back(info); }
};

class TestMagic final : public IGameMagic {};

// A skill and an effect that count their activations.
class TestSkill : public IGameSkill {
public:
    int activations = 0;
    void Activate(GameEntity& entity) override {
        IGameSkill::Activate(entity);
        ++activations;
    }
};
class OtherSkill final : public TestSkill {};

class TestEffect final : public GameEffect {
public:
    int activations = 0;
    void Activate(GameEntity& entity) override {
        GameEffect::Activate(entity);
        ++activations;
    }
};

class TestWallExtra final : public IGameWallExtraObject {
public:
    static inline int collected = 0;
    bool using_ = false;
    void Initialize() override {}
    void Configure(GameManager&, GameEntity&) override { using_ = true; }
    void Collect() override { ++collected; }
    void Remove() override { using_ = false; }
    bool IsUsing() const override { return using_; }
};

// The in-battle player as the registry sees it, counting what it is told.
class TestPlayer final : public IGamePlayer {
public:
    platform::Ref<GameBuilding> core;
    int activatedBuildings = 0;
    int diedBuildings = 0;
    int invalidatedBuildings = 0;
    int resource = 0;
    std::vector<ElementInfo> bonusRewards;
    float debrisDuration = 10.0f;
    bool lootDouble = false;
    // What the landing asked of it, in order ("SetTestData", "Initialize", "Configure").
    std::vector<std::string> calls;
    GamePlayerTestData* test = nullptr;
    // The technologies a player building reads at configuration; the cores handed over.
    bool buildShield = false;
    bool coreShield = false;
    bool landerShield = false;
    int recycling = 0;
    int configuredCores = 0;

    GameBuilding* CoreEntity() const override { return core.Get(); }
    void OnActivateBuilding(GameBuilding&) override { ++activatedBuildings; }
    void OnDieBuilding(GameBuilding&) override { ++diedBuildings; }
    void OnInvalidateBuilding(GameBuilding&) override { ++invalidatedBuildings; }
    void AddResource(int amount) override { resource += amount; }
    void AddBonusReward(const ElementInfo& element) override { bonusRewards.push_back(element); }
    float DebrisDuration() const override { return debrisDuration; }
    bool IsLootDouble() const override { return lootDouble; }
    void Initialize(GameManager& manager) override {
        IGamePlayer::Initialize(manager);
        calls.push_back("Initialize");
    }
    void SetTestData(GamePlayerTestData* data) override {
        test = data;
        calls.push_back("SetTestData");
    }
    void Configure(GameBuilding& building) override {
        core = &building;
        ++configuredCores;
        calls.push_back("Configure");
    }
    void CleanUp() override { ++cleanUps; }
    // The test data stands in for the saved record when set.
    const IGameStatusProvider* PlayerStatusProvider() const override;
    static inline int cleanUps = 0;
    bool IsBuildShieldAvailable() const override { return buildShield; }
    bool IsCoreShieldAvailable() const override { return coreShield; }
    bool IsLanderShieldAvailable() const override { return landerShield; }
    int Recycling() const override { return recycling; }
};

// A started battle on the stand-in stage ("n01" stage 2: ground from (-10, -5) over 21 x 11 cells), with
// the battle's layer names, test unit templates for every bundled monster but "mo_spitter", test templates
// for buildings (none for "bd_stone_wall_01"), magics, skills and effects, and a test player. Nothing has
// landed.
class EntityTest : public BattleTest {
protected:
    static constexpr int kGroundLayer = 8;
    static constexpr int kWallLayer = 9;
    static constexpr int kObjectLayer = 10;
    static constexpr int kUnitLayer = 11;
    static constexpr int kBuildingLayer = 12;
    static constexpr int kTargetLayer = 13;

    void SetUp() override;
    void TearDown() override;

    // Set before SetUp: the stage makes the player (a TestPlayer as the scene's real player class, with a
    // test lander "ps_default") instead of the fixture putting one in place.
    bool stageMakesPlayer = false;

    // A monster of a bundled id from the unit factory, moved to the position.
    TestUnit* Monster(const std::string& id, platform::Vector2 at);
    // A building made and activated directly (not through a template), complete unless a blueprint.
    TestBuilding* Building(GameEntity::TeamType team, platform::Vector2 at, int level = 1, int gridSize = 1,
                           const std::string& id = "bd_test", bool blueprint = false);
    TestMagic* Magic(GameEntity::TeamType team, platform::Vector2 at, const std::string& id = "mg_test");
    // Puts an entity at a position at once, for the queries and the grid.
    static void MoveTo(GameEntity& entity, platform::Vector2 at);
    // The registry drops invalid entities in the next frame loop pass.
    void Sweep();

    StandInStage* Stage() const;

    GameManager* manager = nullptr;
    TestPlayer* player = nullptr;
};
