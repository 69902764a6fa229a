/*
 * Follows buildings from configuration through construction to destruction, with real master data.
 * Configure turns a master row, bonuses and the player's techs into starting numbers and shield
 * states; Activate puts the building on the field; Build then advances a blueprint or upgrade
 * until it completes. The fixture counts the manager's start and completion events, so tests can
 * tell one completion from several. Calls to the interface, effects and sounds are read from the
 * journal and the shell.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "masterdata/MasterData.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Team = GameEntity::TeamType;
using Activation = GameEntity::EffectActivationType;

// A building that runs the real damage pipeline.
class PlainBuilding final : public GameBuilding {};

class BuildingTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        // Listens on the manager, not on one building, so the counters cover all buildings a test
        // makes.
        starts = manager->OnStartedBuild().Subscribe([this](GameBuilding&) { ++started; });
        completes = manager->OnCompletedBuild().Subscribe([this](GameBuilding&) { ++completed; });
    }

    // Stops before Configure, because some fields, such as noCoreShield, customBulletId and the
    // floor sprites, have to be set between the two.
    PlainBuilding* Make(platform::Vector2 at) {
        platform::GameObject* object = platform::GameObject::Create("building", &manager->GetTransform());
        auto* building = object->AddComponent<PlainBuilding>();
        building->radius = 0.5f;
        building->Initialize(*manager);
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        return building;
    }

    // A deck building of the master row, configured and activated.
    PlainBuilding* Deck(const std::string& id, int level, bool blueprint, bool upgrade = false, int startHp = 0,
                        int startShield = 0, const StatusBonusData& bonus = {}, platform::Vector2 at = {0.0f, 0.0f}) {
        // Activation is the step that raises events and can complete the building, so tests that
        // read just the computed numbers use Configured instead.
        PlainBuilding* building = Configured(id, level, blueprint, upgrade, startHp, startShield, bonus, at);
        building->Activate();
        return building;
    }
    PlainBuilding* Configured(const std::string& id, int level, bool blueprint, bool upgrade = false,
                              int startHp = 0, int startShield = 0, const StatusBonusData& bonus = {},
                              platform::Vector2 at = {0.0f, 0.0f}) {
        PlainBuilding* building = Make(at);
        const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, level);
        // An EXPECT, since ASSERT returns without a value and does not compile in a function that
        // returns one.
        EXPECT_TRUE(status.has_value()) << id;
        // The three flags are blueprint, upgrade and air drop, in that order. Air drops are
        // configured by hand in their own test.
        building->Configure(*status, bonus, 0, {}, blueprint, upgrade, false, startHp, startShield, nullptr);
        return building;
    }

    PlainBuilding* Core() {
        PlainBuilding* core = Make({0.0f, 0.0f});
        core->Configure(player, 1, nullptr);
        core->Activate();
        return core;
    }

    void Frames(float seconds, float step = 0.1f) {
        // The small margin absorbs rounding in the running sum. Frames(0.6f) is meant to be six
        // steps of 0.1; a sum that came out a hair below 0.6 would otherwise add a seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) GameManagerTestAccess::ProcessComponents(*manager, step);
    }

    static MasterNeutralBuilding Neutral(const std::string& planet, MasterNeutralBuildingType type) {
        return MasterData::FindNeutralBuilding([&](const MasterNeutralBuilding& row) {
            // A row without a planet reads as an empty name, so it does not match a named planet.
            return row.PlanetId().value_or("") == planet && row.Type() == type;
        });
    }

    int started = 0;
    int completed = 0;
    // Declared after the counters, so both subscriptions are destroyed before the numbers their
    // callbacks write to.
    platform::Subscription starts;
    platform::Subscription completes;
};

} // namespace

TEST_F(BuildingTest, ADeckBuildingWithoutBuildTimeIsCompleteAtActivation) {
    PlainBuilding* tower = Deck("bd_basic_cannon", 1, false);
    EXPECT_TRUE(tower->IsBuildCompleted());
    EXPECT_FLOAT_EQ(tower->BuildRatio, 1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tower->Hp(), 300);
    // Build reports whether the building is complete, not whether this step did any work, so a
    // caller may repeat it without raising the event twice.
    EXPECT_TRUE(tower->Build(0.1f)) << "building a complete building answers at once";
    EXPECT_EQ(completed, 1);

    PlainBuilding* plan = Deck("bd_basic_cannon", 1, true);
    EXPECT_FALSE(plan->IsBuildCompleted());
    EXPECT_EQ(started, 1) << "a blueprint raises nothing until a drone builds it";
    EXPECT_EQ(completed, 1);
}

TEST_F(BuildingTest, DeckStatsFollowTheMinimumsOnlyForAttackersAndAFixedRangeIgnoresTheBonus) {
    const MasterGameStatSetting& limits = MasterData::GameStatSetting();
    struct Case {
        const char* name;
        const char* id;
        StatusBonusData bonus;
        int att;
        int range;
    };
    StatusBonusData weaker;
    weaker.att = -1000;
    weaker.range = -1000;
    StatusBonusData stronger;
    stronger.att = 5;
    stronger.range = 100;
    // The bonus adds to the row: the cannon's 17 and 550 are 12 + 5 and 450 + 100. The missile
    // tower takes the attack bonus, 35 + 5, but keeps its range of 700. A penalty of 1000 stops at
    // 0 for a wall and at the setting's minimum for an attacker.
    const Case cases[] = {
        {"a wall without attack stays at 0", "bd_stone_wall", weaker, 0, 0},
        {"a wall takes no minimum from a bonus either", "bd_stone_wall", stronger, 5, 100},
        {"an attacker keeps the minimums", "bd_basic_cannon", weaker, limits.MinAtt(), limits.MinRange()},
        {"an attacker adds its bonus", "bd_basic_cannon", stronger, 17, 550},
        {"a fixed range ignores the bonus range", "bd_missile_tower", stronger, 40, 700},
    };
    for (const Case& c : cases) {
        PlainBuilding* building = Configured(c.id, 1, false, false, 0, 0, c.bonus);
        EXPECT_EQ(building->baseProperty.att, c.att) << c.name;
        EXPECT_EQ(building->baseProperty.range, c.range) << c.name;
    }
    // Hit points and delay have floors of their own; both penalties are far larger than the row's
    // values, so the floor is what remains.
    StatusBonusData frail;
    frail.hp = -100000;
    frail.delay = -1000;
    PlainBuilding* frailTower = Configured("bd_basic_cannon", 1, false, false, 0, 0, frail);
    EXPECT_EQ(frailTower->baseProperty.hp, limits.MinHp());
    EXPECT_EQ(frailTower->baseProperty.delay, limits.MinDelay());
    // A normal building's ActorId carries its level as two digits, so each level reads as a
    // separate actor.
    EXPECT_EQ(frailTower->ActorId, "bd_basic_cannon_01");
    EXPECT_EQ(Configured("bd_plasma_cannon", 1, false)->ActorId, "bd_plasma_cannon") << "a fusion keeps its id";
}

TEST_F(BuildingTest, NeutralWallsScaleByStagePowerAndMultiplyTheWallExtraBeforeConcrete) {
    GameManager::GameSetting setting = StageSetting("n01", 2, MasterGameModeType::Challenge);
    setting.challengeModes = std::vector{MasterData::GetChallengeMode(MasterChallengeType::Concrete)};
    const MasterNeutralBuilding wall = Neutral("n01", MasterNeutralBuildingType::NormalWall);
    // A null buffer means no row matched; stopping here gives a clear failure before the row is
    // read.
    ASSERT_NE(wall.ByteBuffer(), nullptr);
    // Stage power 150: hp 400 + 150 x 50 / 100, def 5 + 150 x 5 / 100 (integer division).
    struct Case {
        const char* name;
        MasterWallExtraType extra;
        bool concrete;
        int hp;
    };
    // The order shows in the last case: 475 x 2 = 950, and half more is 1425. Concrete first would
    // cut 712.5 to 712 and give 1424. Defence is 5 + 7 = 12, as 7.5 loses its fraction.
    const Case cases[] = {
        {"plain", MasterWallExtraType::None, false, 475},
        {"wall extra x 2", MasterWallExtraType::Resource, false, 950},
        {"concrete + 50 %", MasterWallExtraType::None, true, 712},
        {"wall extra, then concrete", MasterWallExtraType::Resource, true, 1425},
    };
    for (const Case& c : cases) {
        // The challenge is read from the manager while configuring, so it is replaced before each
        // building is made.
        manager->ChallengeData = c.concrete ? GameChallengeData(setting) : GameChallengeData();
        PlainBuilding* building = Make({0.0f, 0.0f});
        building->Configure(wall, c.extra, nullptr);
        EXPECT_EQ(building->baseProperty.hp, c.hp) << c.name;
        EXPECT_EQ(building->baseProperty.def, 12) << c.name;
        EXPECT_EQ(building->Id, "ne_n01_normalwall") << c.name;
        EXPECT_EQ(building->Team, Team::None) << c.name;
    }
    PlainBuilding* owned = Make({0.0f, 0.0f});
    // Concrete is still set from the last case, yet the result is the row's 400 x 2. The form that
    // takes a team therefore skips the challenge as well as the stage power.
    owned->Configure(wall, MasterWallExtraType::Resource, Team::Monster, nullptr);
    EXPECT_EQ(owned->baseProperty.hp, 800) << "the team form is unscaled, but keeps the wall extra multiplier";
    EXPECT_EQ(owned->Team, Team::Monster);
}

TEST_F(BuildingTest, AnUpgradeStartsFromAShareOfTheNewMaximumButNeverBelowTheOldHp) {
    // Level 2 of the basic cannon has 450 hp; the share is half of (450 + old hp), rounded up.
    struct Case {
        int oldHp;
        int startHp;
    };
    // Traced: (450 + 100) / 2 = 275; (450 + 445) / 2 = 447.5, up to 448; (450 + 600) / 2 = 525,
    // held at the new maximum of 450. Rounding up keeps 449 from starting lower than it was.
    const Case cases[] = {{0, 225}, {100, 275}, {300, 375}, {445, 448}, {449, 450}, {600, 450}};
    for (const Case& c : cases) {
        PlainBuilding* upgrade = Deck("bd_basic_cannon", 2, false, true, c.oldHp, 0);
        EXPECT_TRUE(upgrade->IsBuilding) << c.oldHp;
        EXPECT_EQ(upgrade->Hp(), c.startHp) << c.oldHp;
        // What was withheld is kept apart and paid out during construction, so current and
        // remaining hit points add up to the full 450.
        EXPECT_EQ(upgrade->remainBuildHp, 450 - c.startHp) << c.oldHp;
        EXPECT_EQ(started, 0) << "an upgrade under construction raises nothing at activation";
    }
}

TEST_F(BuildingTest, ABlueprintStartsOnTheFirstStepGrowsWithTheTimeAndCompletesOnce) {
    RecordingUIManager::buildGauges = true;
    // Drops what the set-up logged, so the counts at the end belong to this one build.
    journal.clear();
    // Steel wall level 1: 1400 hp, 50 shield, 4.5 s; half of each withheld.
    PlainBuilding* wall = Deck("bd_steel_wall", 1, true);
    EXPECT_EQ(wall->Hp(), 700);
    EXPECT_EQ(wall->Shield(), 25);
    EXPECT_FALSE(wall->isColliderOn) << "a blueprint holds its cells without a collider";
    EXPECT_EQ(GameManagerTestAccess::Occupant(*manager, wall->gridPoint), wall) << "but holds its cell";

    // The first step turns the blueprint into a building site: it raises the start event and
    // switches the collider on, and it also counts its 1.5 s towards the work.
    EXPECT_FALSE(wall->Build(1.5f));
    EXPECT_FALSE(wall->IsBluePrint);
    EXPECT_TRUE(wall->IsBuilding);
    EXPECT_TRUE(wall->isColliderOn);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(wall->BuildRatio, 1.0f / 3.0f, 1e-5f);
    // Of 4.5 s, 3 remain, so two thirds of the withheld 700 stay back: 466.67, rounded to 467.
    // That leaves 933 hit points. The shield holds back two thirds of 25, rounded to 17.
    EXPECT_EQ(wall->Hp(), 700 + 700 - 467) << "what remains follows the remaining time";
    EXPECT_EQ(wall->remainBuildShield, 17);

    EXPECT_FALSE(wall->Build(1.5f));
    EXPECT_EQ(started, 1);
    // The third 1.5 s uses up the time exactly, and whatever rounding left over is paid out, so
    // the totals meet the full 1400 and 50.
    EXPECT_TRUE(wall->Build(1.5f));
    EXPECT_TRUE(wall->IsBuildCompleted());
    EXPECT_EQ(wall->Hp(), 1400);
    EXPECT_EQ(wall->Shield(), 50);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(wall->Build(1.0f));
    EXPECT_EQ(completed, 1) << "complete once";
    EXPECT_EQ(Calls("gauge.Deactivate").size(), 1u);
    EXPECT_EQ(Calls("ui.CreateBuildTimeGauge").size(), 1u) << "one gauge for the whole build";
    EXPECT_EQ(Calls("effector.Play ingame_build_complete").size(), 1u);
    // The trailing space keeps the completion effect, whose name starts the same way, out of this
    // count.
    EXPECT_EQ(Calls("effector.Play ingame_build ").size(), 1u);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_build"), 1);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_build_complete"), 1);
}

TEST_F(BuildingTest, ALandedAirDropIsCompleteAfterOneBuildStep) {
    PlainBuilding* drop = Make({0.0f, 0.0f});
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus("bd_basic_cannon", 1);
    // The seventh argument marks an air drop. Although this cannon has no build time, it then
    // stays incomplete after activation until a Build call lands it.
    drop->Configure(*status, {}, 0, {}, false, false, true, 0, 0, nullptr);
    drop->Activate();
    EXPECT_FALSE(drop->IsBuildCompleted());
    EXPECT_FALSE(drop->CanBehave()) << "still falling";
    EXPECT_EQ(completed, 0);
    // One step far longer than any build time stands for the landing, so no time has to be worked
    // out.
    EXPECT_TRUE(drop->Build(9999.0f));
    EXPECT_TRUE(drop->IsBuildCompleted());
    EXPECT_TRUE(drop->CanBehave()) << "a landed tower acts";
    EXPECT_EQ(drop->Hp(), 300);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(drop->Build(9999.0f));
    EXPECT_EQ(completed, 1) << "complete once";
}

TEST_F(BuildingTest, TheBuildShieldMakesTheBuildingInvincibleOnceConstructionBegins) {
    // Set before the building is made, because the shield state is decided from the player's tech
    // at that point.
    player->buildShield = true;
    PlainBuilding* wall = Deck("bd_stone_wall", 1, true);
    EXPECT_EQ(wall->buildingShield, Activation::CanActive);
    EXPECT_EQ(wall->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr);
    // CanActive means armed but not yet used. The start of construction spends it, so a blueprint
    // standing idle does not waste the invincible time.
    wall->Build(0.1f);
    EXPECT_EQ(wall->buildingShield, Activation::Activated);
    const ImmortalEffect* shield = wall->FindEffect<ImmortalEffect>("ef_invincibility");
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->remainTime, static_cast<float>(MasterData::GetTech(std::string("tc_build_shield")).Value()));
}

TEST_F(BuildingTest, TheCoreShieldHoldsALethalHitAtOneHpForItsTimeThenTheBuildingDies) {
    player->coreShield = true;
    PlainBuilding* tower = Deck("bd_basic_cannon", 1, false);
    ASSERT_EQ(tower->coreShield, Activation::CanActive);
    // Far more than the tower's 300 hit points, so it would die at once without the shield.
    tower->ModifyHp(-10000, false);
    EXPECT_FALSE(tower->IsDead);
    EXPECT_TRUE(tower->isCoreShieldActivated);
    EXPECT_EQ(tower->Hp(), 1);
    EXPECT_NE(tower->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr);
    const float time = static_cast<float>(MasterData::GetTech(std::string("tc_core_shield")).Value());
    // Stops half a second short of the tech's time. The next 0.6 s crosses the end by a tenth,
    // which places the death within that window.
    Frames(time - 0.5f);
    EXPECT_FALSE(tower->IsDead);
    EXPECT_EQ(tower->Hp(), 1);
    int deaths = 0;
    // Counts the death as it happens, because the tower may be gone by the time its own flag could
    // be read.
    platform::Subscription death = tower->OnDieEntity().Subscribe([&](GameEntity&) { ++deaths; });
    Frames(0.6f);
    EXPECT_EQ(deaths, 1) << "dies without further damage";
    tower = nullptr;  // removed once its death has played

    PlainBuilding* other = Deck("bd_basic_cannon", 1, false, false, 0, 0, {}, {2.0f, 0.0f});
    other->Die(true);
    EXPECT_TRUE(other->IsDead) << "a suicide ignores the core shield";

    PlainBuilding* shielded = Make({3.0f, 0.0f});
    // Configure settles the shield state, so the opt-out must be in place before it; Deck and
    // Configured would leave no moment to set it.
    shielded->noCoreShield = true;
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus("bd_basic_cannon", 1);
    shielded->Configure(*status, {}, 0, {}, false, false, false, 0, 0, nullptr);
    EXPECT_EQ(shielded->coreShield, Activation::Disabled) << "noCoreShield";
}

TEST_F(BuildingTest, TheLanderShieldRevivesTheCoreOnce) {
    player->landerShield = true;
    PlainBuilding* core = Core();
    EXPECT_EQ(player->configuredCores, 1);
    EXPECT_EQ(core->buildingType, MasterBuildingType::Rocket);
    EXPECT_EQ(core->Id, "Player") << "named after the player object";
    const int hpMax = core->HpMax();
    const MasterTech tech = MasterData::GetTech(std::string("tc_lander_shield"));
    // A real hit instead of ModifyHp, so the rescue is tested through the damage pipeline.
    core->BeHit(GameEntity::WeaponType::General, Record(1000000), true);
    EXPECT_FALSE(core->IsDead);
    EXPECT_TRUE(core->isLanderShieldActivated);
    // The tech row holds two numbers: Value2 is the percentage of maximum hit points restored,
    // rounded up, and Value is the length of the invincibility in seconds.
    EXPECT_EQ(core->Hp(), static_cast<int>(std::ceil(hpMax * tech.Value2() * 0.01)));
    ImmortalEffect* shield = core->FindEffect<ImmortalEffect>("ef_invincibility");
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->remainTime, static_cast<float>(tech.Value()));
    // The invincibility has to go first, and the properties be recomputed without it. Otherwise
    // the second hit would be absorbed and would say nothing about whether the rescue can repeat.
    core->RemoveEffect(*shield);
    core->RecalculateProperty();
    core->BeHit(GameEntity::WeaponType::General, Record(1000000), true);
    EXPECT_TRUE(core->IsDead) << "the shield fires at most once";
}

TEST_F(BuildingTest, TheCoreTakesTheRocketNumbersAndTheLandmarkThePlayersLanderShield) {
    player->landerShield = true;
    PlainBuilding* core = Core();
    // From here on the name means the master row and hides the fixture's player, which is why the
    // tech is switched on above.
    const MasterGamePlayerSetting& player = MasterData::GamePlayerSetting();
    // The two upgrade totals are added as plain points, not as percentages.
    EXPECT_EQ(core->baseProperty.hp, player.RocketHp() + MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp) +
                                         MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::RocketHp));
    // Without a custom bullet the id is derived from the building's own, \"Player\" with a bt_
    // prefix. The landmark below sets customBulletId before Configure, and that wins.
    EXPECT_EQ(core->BulletId, "bt_Player");
    EXPECT_EQ(core->landerShield, Activation::CanActive);
    PlainBuilding* landmark = Make({1.0f, 0.0f});
    landmark->customBulletId = "bt_landmark";
    landmark->Configure("landmark_a", 4, nullptr);
    EXPECT_EQ(landmark->buildingType, MasterBuildingType::Landmark);
    EXPECT_EQ(landmark->Level, 4);
    EXPECT_EQ(landmark->BulletId, "bt_landmark");
    EXPECT_EQ(landmark->landerShield, Activation::CanActive);
    // Configuring has to cope with a battle that has no player, where there is no tech to ask
    // about.
    manager->Player = nullptr;
    PlainBuilding* alone = Make({2.0f, 0.0f});
    alone->Configure("landmark_a", 1, nullptr);
    EXPECT_EQ(alone->landerShield, Activation::Disabled) << "no player, no lander shield";
}

TEST_F(BuildingTest, NeighbouringCheckerboardCellsShowDifferentSprites) {
    const platform::SpritePtr light = platform::MakeSprite("light");
    const platform::SpritePtr dark = platform::MakeSprite("dark");
    std::vector<const platform::SpriteRenderer*> floors;
    // The colour follows whether x + y is even: (0, 0) and (1, 1) are light, (1, 0) is dark. (-3,
    // 2) sums to -1, where the remainder in C++ is -1 and not 1, so it catches a test for odd
    // cells that works on positive ones alone.
    for (const platform::Vector2 at : {platform::Vector2{0.0f, 0.0f}, platform::Vector2{1.0f, 0.0f},
                                       platform::Vector2{1.0f, 1.0f}, platform::Vector2{-3.0f, 2.0f}}) {
        PlainBuilding* floor = Make(at);
        auto* renderer = platform::GameObject::Create("Floor", &floor->GetTransform())
                             ->AddComponent<platform::SpriteRenderer>();
        // The renderer and its two sprites are handed over before Configure and Activate, so the
        // choice can be made from the building's final cell.
        floor->checkBoardSprites.push_back({renderer, light, dark});
        floor->Configure("landmark_a", 1, nullptr);
        floor->Activate();
        floors.push_back(renderer);
    }
    EXPECT_EQ(floors[0]->GetSprite(), light);
    EXPECT_EQ(floors[1]->GetSprite(), dark);
    EXPECT_EQ(floors[2]->GetSprite(), light);
    EXPECT_EQ(floors[3]->GetSprite(), dark);
}

TEST_F(BuildingTest, DestructionPlaysByKindAndNothingForABlueprintOrTheCore) {
    journal.clear();
    PlainBuilding* tower = Deck("bd_basic_cannon", 1, false);
    // The player has no core shield here, so an ordinary death goes through at once.
    tower->Die(false);
    PlainBuilding* wall = Make({1.0f, 0.0f});
    wall->Configure(Neutral("n01", MasterNeutralBuildingType::NormalWall), MasterWallExtraType::None, nullptr);
    wall->Activate();
    wall->Die(false);
    PlainBuilding* plan = Deck("bd_basic_cannon", 1, true, false, 0, 0, {}, {2.0f, 0.0f});
    plan->Die(true);
    PlainBuilding* core = Core();
    core->Die(true);
    // Four buildings die, but the effect plays for the tower alone. The neutral wall has a sound
    // of its own and no such effect, and the blueprint and the core add nothing to these counts.
    EXPECT_EQ(Calls("effector.Play ingame_destroy_building").size(), 1u);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_destroy"), 1);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_wall_destroy"), 1);
}
