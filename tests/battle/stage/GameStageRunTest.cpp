/*
 * Drives a battle stage through its public calls: the tests build a small tile map with mission
 * data, feed it generations and frame times, and check the units, gauges and mission counters that
 * result. Generations reach a portal either directly through OnGenerate or from a wave sequence
 * that Process advances, and the portal turns them into units whose grid columns are compared.
 * SetUpPortals gives a stage with three portals, while tests with other layouts use the inherited
 * set-up helpers. Game mode and challenges live on the shared manager and are set before the stage
 * is built, except in the phase test, which switches them mid-run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/stage/StageMissionMagics.h"
#include "battle/stage/StageSetUpFixture.h"
#include "platform/device/Log.h"

namespace {

using stagetest::Layout;
using Point = OrvAsset::Point;

// With the id alone this makes an untagged generation, which the stage sends to a randomly chosen
// portal; a location picks the portal by its tag. The value becomes the Gold of each unit spawned
// from it.
GameMonsterGenerationData Generation(const std::string& id, const std::string& location = "", int value = 0) {
    GameMonsterGenerationData generation;
    generation.id = id;
    generation.location = location;
    generation.value = value;
    generation.clipDuration = 4.0f;
    generation.clipTime = 1.0f;
    return generation;
}

// Two portals tagged "east" (the first at (1, 1)) and one tagged "west", on a row of ground.
class GameStageRunTest : public stagetest::StageSetUpTest {
protected:
    // The base set-up runs first, then the monster table and the unit registrations are added. An
    // id has to be in both lists to be usable here; "mo_unknown" is in neither, which is what its
    // case relies on.
    void SetUp() override {
        StageSetUpTest::SetUp();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_herd", Type: Herd }, { Id: "mo_large", Type: Large },
                                          { Id: "mo_small", Type: Small }, { Id: "mo_boss", Type: Boss }] })");
        RegisterUnits({"mo_herd", "mo_large", "mo_small", "mo_boss"});
    }

    // Returns nullptr when the stage cannot be built, so callers assert on the result before using
    // stage. With firstWave at 0 no sequence is installed and the portals take generations at
    // once; with 10.0f they stay closed until Process has advanced ten seconds.
    GameStage* SetUpPortals(const std::string& type = "Protection", float firstWave = 0.0f) {
        Layout layout;
        layout.ground = {"gggggggggg"};
        layout.stage = R"({"type": ")" + type + R"(", "planetId": "n01", "timeLimit": 60, "locationInfos": [
            {"type": "MonsterOut", "point": [1, 1], "tag": "east"}, {"type": "MonsterOut", "point": [5, 1], "tag": "east"},
            {"type": "MonsterOut", "point": [9, 1], "tag": "west"}]})";
        if (Build(layout) == nullptr) return nullptr;
        if (firstWave > 0.0f) {
            auto waves = std::make_shared<GameMonsterSequence>(60.0f);
            GameMonsterGenerationClip clip;
            // The cast drops a fraction, so 10.5f would still give a clip at 10.
            clip.time = static_cast<int>(firstWave);
            clip.id = "mo_small";
            clip.location = "west";
            clip.count = 1;
            waves->Clips().push_back(clip);
            // The sequence goes in before Initialize, so that the stage knows its first clip when
            // it sets up the portals: a clip at 10 gives portals with a countdown of 10 seconds.
            stage->SetMonsterSequence(waves);
        }
        stage->Initialize(*manager);
        return stage;
    }
    // Emplacing discards challenges set earlier. An empty list still leaves the modes present,
    // only with nothing in them, which differs from never calling this.
    void Activate(const std::vector<MasterChallengeType>& challenges) {
        manager->ChallengeData.modes.emplace();
        for (const MasterChallengeType challenge : challenges) manager->ChallengeData.modes->Add(challenge, MasterChallengeMode());
    }
    // The x of each live unit's grid point.
    std::vector<int> UnitColumns() const {
        // The result keeps the order of LiveUnits, which the tests read as spawn order: {9, 1, 1}
        // means that the west unit came first.
        std::vector<int> columns;
        for (const GameUnit* unit : LiveUnits()) columns.push_back(GameStage::GetGridPoint(unit->position.x, unit->position.y, 1).x);
        return columns;
    }
};

TEST_F(GameStageRunTest, AGenerationSpawnsByItsUnitTypeAndTheChallenges) {
    struct Case {
        const char* name;
        const char* id;
        std::vector<MasterChallengeType> challenges;
        // Total live units after a single OnGenerate call: a herd of 3 doubled by Troop gives 6.
        size_t units;
    };
    const std::vector<Case> cases = {
        {"a herd is three", "mo_herd", {}, 3},
        {"Troop doubles a herd", "mo_herd", {MasterChallengeType::Troop}, 6},
        {"Troop leaves a large one alone", "mo_large", {MasterChallengeType::Troop}, 1},
        {"Giant doubles a large one", "mo_large", {MasterChallengeType::Giant}, 2},
        {"Troop doubles a small one", "mo_small", {MasterChallengeType::Troop}, 2},
        {"a boss is never a wave's", "mo_boss", {}, 0},
        {"an unknown monster spawns nothing", "mo_unknown", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown once after the body, so
        // tearing down first keeps the calls paired. Each case then starts with no units or
        // challenges left from the one before.
        TearDown();
        SetUp();
        manager->GameMode = MasterGameModeType::StrongholdDefense;
        Activate(c.challenges);
        ASSERT_NE(SetUpPortals(), nullptr);
        stage->OnGenerate(Generation(c.id, "west", 5));
        const std::vector<GameUnit*> units = LiveUnits();
        ASSERT_EQ(units.size(), c.units);
        for (const GameUnit* unit : units) {
            // locationInfos keeps the order of the stage text, so index 2 is the west portal at
            // (9, 1).
            EXPECT_EQ(unit->LocationInfo, stage->locationInfos[2]);
            EXPECT_EQ(unit->Gold, 5) << "each with the generation's value";
        }
    }
}

TEST_F(GameStageRunTest, APortalTakesGenerationsOnlyOnceOpenAndATagMeansItsFirstPortal) {
    ASSERT_NE(SetUpPortals("Protection", 10.0f), nullptr);
    stage->OnGenerate(Generation("mo_small", "west"));
    EXPECT_TRUE(LiveUnits().empty()) << "a closed portal loses the generation";
    // One frame covers both the opening and the clip due at 10. Were the waves run before the
    // portals opened, the clip would be lost and the list empty; were the earlier generation
    // queued, there would be two units in column 9.
    stage->Process(10.0f);
    EXPECT_EQ(UnitColumns(), std::vector<int>{9})
        << "the portals open before the waves of the same frame; the lost generation is not delayed";
    stage->OnGenerate(Generation("mo_small", "east"));
    stage->OnGenerate(Generation("mo_small", "east"));
    EXPECT_EQ(UnitColumns(), (std::vector<int>{9, 1, 1})) << "a shared tag always uses the first portal";
    stage->OnGenerate(Generation("mo_small", "nowhere"));
    const std::vector<int> columns = UnitColumns();
    // This has to stop the test on a mismatch, since the next check indexes the fourth element.
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_TRUE(columns[3] == 1 || columns[3] == 5 || columns[3] == 9) << "an unknown tag takes a random portal";
}

TEST_F(GameStageRunTest, AGenerationWithoutAnyPortalIsLoggedAndDropped) {
    Layout layout;
    layout.ground = {"ggg"};
    ASSERT_NE(SetUpStage(layout), nullptr);
    platform::LogCapture log;
    // With no portal at all there is nothing for the random choice to fall back on, unlike the
    // unknown tag on a stage that has portals.
    stage->OnGenerate(Generation("mo_small", "west"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[GameStage] No monster out location(west)."));
    EXPECT_TRUE(LiveUnits().empty());
}

TEST_F(GameStageRunTest, TheRandomPortalFollowsTheBattleSeed) {
    const auto portals = [this] {
        TearDown();
        SetUp();
        // Seeding comes before the stage is built, so random draws made during set-up are repeated
        // as well as those that pick portals.
        platform::Random::InitState(1234);
        // A fatal assertion returns without a value, which a lambda returning a vector cannot do,
        // so this uses the non-fatal form.
        EXPECT_NE(SetUpPortals(), nullptr);
        // Twelve picks among three portals make a chance match unlikely: with even, independent
        // picks two runs would agree once in 3^12 = 531441 times.
        for (int i = 0; i < 12; ++i) stage->OnGenerate(Generation("mo_small"));
        return UnitColumns();
    };
    const std::vector<int> first = portals();
    EXPECT_EQ(portals(), first);
}

TEST_F(GameStageRunTest, ASealAfterOpeningClosesThePortalAndDiesWhenItRunsOut) {
    RegisterMagicOf<GameMagic>("mg_seal_test");
    ASSERT_NE(SetUpPortals("Protection", 10.0f), nullptr);
    stage->OnStartPlay();
    stage->Process(10.0f);
    // Held by reference, so the later checks see the values that Process and SealingPortal change
    // in place.
    const auto& west = *stage->FindMonsterOutLocation("west");
    auto* gauge = dynamic_cast<stagetest::RecordingGauge*>(west.timeGauge.Get());
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->Shown()) << "hidden once open";
    GameMagic* seal = stage->CreateMagic(false, Point{9, 1}, "mg_seal_test");
    ASSERT_NE(seal, nullptr);
    // Sealing an open portal adds to its full duration rather than replacing it: the opening
    // countdown of 10 plus a seal of 5 gives 15, with 5 still to run.
    stage->SealingPortal(seal, {9, 1}, 5);
    EXPECT_EQ(west.remainTime, 5.0f);
    EXPECT_EQ(west.duration, 15.0f);
    // Of the 5 sealed seconds 3 remain, so the gauge is refreshed with (3, 15) although it stays
    // hidden.
    stage->Process(2.0f);
    EXPECT_FALSE(gauge->Shown()) << "refreshing does not show it";
    EXPECT_EQ(gauge->refreshes.back(), (std::pair<float, float>{3.0f, 15.0f}));
    const size_t units = LiveUnits().size(); // the wave due when the portal opened
    stage->OnGenerate(Generation("mo_small", "west"));
    EXPECT_EQ(LiveUnits().size(), units) << "sealed";
    EXPECT_FALSE(seal->IsDead);
    // This uses up the last 3 seconds exactly. The seal's death, the cleared sealMagic and the
    // reopened portal are all expected in this same frame, without another Process call.
    stage->Process(3.0f);
    EXPECT_TRUE(seal->IsDead) << "the seal dies in the frame its time runs out";
    EXPECT_EQ(west.sealMagic.Get(), nullptr);
    stage->OnGenerate(Generation("mo_small", "west"));
    EXPECT_EQ(LiveUnits().size(), units + 1);
    // Compared against the value just before the call, because (4, 4) holds no portal and the
    // countdown must not change.
    const float remain = west.remainTime;
    stage->SealingPortal(seal, {4, 4}, 5);
    EXPECT_EQ(west.remainTime, remain) << "no portal there: nothing";
}

TEST_F(GameStageRunTest, WavesStandStillWhileStoppedAndAPhaseRewindsWithFreshGauges) {
    ASSERT_NE(SetUpPortals("Protection", 10.0f), nullptr);
    // The same pointer is read again after the phase turns, so the test also relies on the
    // sequence being rewound in place rather than replaced.
    GameMonsterSequence* waves = stage->CurrentMonsterSequence();
    // Two separate switches can hold the waves, one on the stage and one on the manager; each is
    // tried alone, with the other off.
    stage->SetTimelineStopped(true);
    stage->Process(5.0f);
    EXPECT_EQ(waves->Time(), 0.0f);
    stage->SetTimelineStopped(false);
    manager->IsStageTimeStopped = true;
    stage->Process(5.0f);
    EXPECT_EQ(waves->Time(), 0.0f);
    manager->IsStageTimeStopped = false;

    manager->IsPhaseMode = true;
    manager->GameMode = MasterGameModeType::Endless;
    // One second short of the 60 second sequence, so the phase must not turn yet.
    stage->Process(59.0f);
    EXPECT_EQ(manager->PhaseIndex, 0);
    const size_t gauges = ui->gauges.size();
    // A gauge still up when the phase turns (a portal not open yet) goes back, so none piles up.
    for (const auto& out : stage->MonsterOutLocations()) {
        if (IGameTimeGauge* gauge = out->timeGauge.Get()) gauge->GetGameObject().SetActive(true);
    }
    // 59 + 3 = 62 passes the limit of 60, which turns the phase and leaves 2 seconds over.
    stage->Process(3.0f);
    EXPECT_EQ(manager->PhaseIndex, 1);
    for (size_t i = 0; i < gauges; ++i) EXPECT_FALSE(ui->gauges[i]->Shown()) << "gauge " << i;
    EXPECT_FLOAT_EQ(waves->Time(), 2.0f) << "the time beyond the limit carries into the rewound sequence";
    // One new gauge for each of the three portals, appended after the old ones; the loops depend
    // on that order to tell the two groups apart.
    ASSERT_EQ(ui->gauges.size(), gauges + 3);
    for (size_t i = gauges; i < ui->gauges.size(); ++i) {
        EXPECT_TRUE(ui->gauges[i]->Shown());
        // A single refresh at the full countdown: the 2 seconds carried over move the sequence but
        // are not taken off the portals.
        EXPECT_EQ(ui->gauges[i]->refreshes, (std::vector<std::pair<float, float>>{{10.0f, 10.0f}}));
    }
    for (const auto& out : stage->MonsterOutLocations()) EXPECT_EQ(out->remainTime, 10.0f);
}

// A crystal whose calls are logged: its signal, after-signal and charge-complete.
class MainCrystal : public GameMagic {
public:
    // Has to be set before the first callback, since the overrides use it unchecked. The
    // registration callback points it at a vector that belongs to the test.
    std::vector<std::string>* calls = nullptr;
    void OnSignal() override { calls->push_back("signal"); }
    void OnAfterSignal() override { calls->push_back("after"); }
    void OnChargeComplete() override { calls->push_back("charged"); }
};

TEST_F(GameStageRunTest, MissionsCountDownOneFrameLateAndTheMainCrystalsHearTheLastTwice) {
    std::vector<std::string> calls;
    RegisterMagicOf<TurretMagic>("mg_magic_crystal");
    RegisterMagicOf<MainCrystal>("mg_magic_crystal_main", [&calls](MainCrystal& crystal) { crystal.calls = &calls; });
    Layout layout;
    layout.ground = {"gggggg"};
    layout.stage = R"({"type": "Restoration", "planetId": "n01", "locationInfos": [
        {"type": "MagicCrystal", "point": [1, 1]}, {"type": "MagicCrystal", "point": [2, 1]},
        {"type": "MagicCrystalMain", "point": [4, 1]}]})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    auto& mission = stage->RestorationStage;
    // Three locations but two crystals to power: the main crystal is not part of the count.
    ASSERT_EQ(mission.crystals.size(), 2u);
    TurretMagic* first = mission.crystals[0].Get();
    TurretMagic* second = mission.crystals[1].Get();
    struct Frame {
        // Powered just before this frame's Process; null means nothing is powered in this frame.
        TurretMagic* power;
        int remain;
        size_t left;
        bool completed;
        // Running total of logged calls, not the number made in this frame.
        size_t calls;
    };
    // The count trails the list by a frame. In frame 1 the first crystal leaves the list (1 left)
    // while remainCount still says 2, and it drops to 1 in frame 2. Frame 3 empties the list and
    // brings three calls; frame 4 brings the count to 0, completes the mission and brings three
    // more. Frame 5 shows that nothing repeats after that.
    const std::vector<Frame> frames = {
        {nullptr, 2, 2, false, 0}, {first, 2, 1, false, 0}, {nullptr, 1, 1, false, 0},
        {second, 1, 0, false, 3}, {nullptr, 0, 0, true, 6}, {nullptr, 0, 0, true, 6},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        if (frames[i].power != nullptr) frames[i].power->PowerOn();
        stage->Process(0.1f);
        EXPECT_EQ(mission.remainCount, frames[i].remain);
        EXPECT_EQ(mission.crystals.size(), frames[i].left);
        EXPECT_EQ(stage->IsMissionCompleted(), frames[i].completed);
        EXPECT_EQ(calls.size(), frames[i].calls);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"signal", "after", "charged", "signal", "after", "charged"}));
    EXPECT_EQ(effector->completedMarks.size(), 2u);
    EXPECT_EQ(mission.totalCount, 2);
}

TEST_F(GameStageRunTest, ExterminationWaitsForTheLastEnemyAndRepairForEveryTurret) {
    RegisterMagicOf<MonsterCaveMagic>("mg_monster_cave");
    Layout layout;
    layout.ground = {"gggg"};
    layout.stage = R"({"type": "Extermination", "planetId": "n01", "locationInfos": [{"type": "MonsterCave", "point": [2, 1]}]})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    ASSERT_TRUE(stage->ExterminationStage.caves[0]->IsEmpty()) << "a cave without waves is empty from the start";
    // Two frames are needed: the first drops the empty cave from the list, the second lets
    // remainCount follow.
    stage->Process(0.1f);
    stage->Process(0.1f);
    EXPECT_EQ(stage->ExterminationStage.remainCount, 0);
    // remainCount is already 0 here, so only the living enemy can hold back completion.
    GameManagerTestAccess::AddMonster(*manager, 77);
    EXPECT_FALSE(stage->IsMissionCompleted()) << "an enemy is alive";
    GameManagerTestAccess::ClearMonsters(*manager);
    EXPECT_TRUE(stage->IsMissionCompleted());
    std::vector<platform::Ref<GameMagic>> targets;
    stage->GetMissionAlertTargets(targets);
    EXPECT_TRUE(targets.empty()) << "the emptied cave left the list";
}

// A bullet that stays where it was sent until the test lands it.
class LandingBullet final : public GameBullet {
public:
    // Shared by all bullets of this type and not owning them. LandAll empties it, so a test that
    // fires bullets should land them before it ends.
    static inline std::vector<LandingBullet*> flying;
    void Fire(const AttackInfo& record, GameEntity*, platform::Vector2 to, platform::Vector2, bool) override {
        SetUsing(true);
        attackInfo = record;
        // The bullet is placed at its target at once, so the landing handlers find it at the
        // destination.
        GetTransform().SetPosition({to.x, to.y, 0.0f});
        flying.push_back(this);
    }
    // Left empty so that frames neither move nor land the bullet; that is up to LandAll.
    void Process(float) override {}
    static void LandAll() {
        // The list is swapped out before the handlers run, so a bullet fired from a handler goes
        // into a fresh list instead of changing the one being walked.
        for (LandingBullet* bullet : std::exchange(flying, {})) {
            // The handlers run while the bullet is still marked as in use; releasing it comes
            // after.
            bullet->OnBulletDestroy().Invoke(*bullet);
            bullet->SetUsing(false);
        }
    }
};

TEST_F(GameStageRunTest, ADestroyedTrojanHorseClosesItsPortalForGood) {
    GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_test_carry",
                            [](platform::GameObject& root) { root.AddComponent<LandingBullet>(); });
    // Each horse throws its monsters onto its own cell.
    RegisterMagicOf<TrojanHorseMagic>("mg_trojan_horse", [](TrojanHorseMagic& horse) {
        horse.bulletId = "bt_test_carry";
        horse.range = 0;
        horse.rangeMin = 0;
    });
    // The mode has to be set before the stage is built: it puts a horse on each portal even though
    // the stage type is "Protection".
    manager->GameMode = MasterGameModeType::TrojanHorse;
    ASSERT_NE(SetUpPortals(), nullptr);
    auto& horses = stage->TrojanHorseStage;
    ASSERT_EQ(horses.trojanHorses.size(), 3u);
    EXPECT_EQ(horses.totalCount, 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(stage->locationInfos[i]->portal.Get(), horses.trojanHorses[i].Get());
    EXPECT_EQ(horses.trojanHorses[2]->LocationInfo, stage->locationInfos[2]);
    horses.trojanHorses[0]->IsDestroyed = true;
    horses.trojanHorses[2]->IsDestroyed = true;
    // The two destroyed horses take their portals out of the open list in this frame, while
    // remainCount still shows 3 and reaches 1 only in the next.
    stage->Process(0.1f);
    EXPECT_EQ(horses.remainCount, 3);
    ASSERT_EQ(stage->MonsterOutLocations().size(), 1u);
    EXPECT_EQ(stage->MonsterOutLocations()[0]->locationInfo, stage->locationInfos[1]);
    EXPECT_NE(stage->FindMonsterOutLocation("west"), nullptr) << "the tag map keeps it";
    for (int i = 0; i < 4; ++i) stage->OnGenerate(Generation("mo_small"));
    EXPECT_TRUE(UnitColumns().empty()) << "thrown, not yet landed";
    LandingBullet::LandAll();
    EXPECT_EQ(UnitColumns(), (std::vector<int>{5, 5, 5, 5})) << "untagged generations take the horse left";
    stage->Process(0.1f);
    EXPECT_EQ(horses.remainCount, 1);
    EXPECT_FALSE(stage->IsMissionCompleted());
    // Index 0 is now the horse that stood at index 1, since the destroyed ones have left the list.
    horses.trojanHorses[0]->IsDestroyed = true;
    stage->Process(0.1f);
    stage->Process(0.1f);
    EXPECT_EQ(horses.remainCount, 0);
    EXPECT_TRUE(stage->IsMissionCompleted());
}

TEST_F(GameStageRunTest, APurifyStageCountsItsSlimesAndIsUndoneByANewOne) {
    RegisterMagicOf<GameMagic>("mg_polluted_slime");
    RegisterMagicOf<GameMagic>("mg_polluted_slime_small");
    RegisterMagicOf<GameMagic>("mg_other");
    Layout layout;
    layout.ground = {"gggg"};
    layout.stage = R"({"type": "Purify", "planetId": "n01"})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    // With no slime created yet the count is 0, and that already counts as completed.
    EXPECT_TRUE(stage->IsMissionCompleted());
    IGameMagic* slime = manager->CreateMagic(GameEntity::TeamType::Monster, {1.0f, 1.0f, 0.0f}, "mg_polluted_slime");
    // Created on the same team as the slime but under another id, so it must leave the count at 1.
    manager->CreateMagic(GameEntity::TeamType::Monster, {2.0f, 1.0f, 0.0f}, "mg_other");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(stage->PurifyStage.remainCount, 1);
    EXPECT_FALSE(stage->IsMissionCompleted());
    // No Process call is needed here: creating and deactivating slimes changes the count directly,
    // 1 to 0 and later up again.
    slime->Deactivate();
    EXPECT_EQ(stage->PurifyStage.remainCount, 0);
    EXPECT_TRUE(stage->IsMissionCompleted());
    manager->CreateMagic(GameEntity::TeamType::Monster, {3.0f, 1.0f, 0.0f}, "mg_polluted_slime_small");
    EXPECT_FALSE(stage->IsMissionCompleted()) << "a new slime undoes it";
}

TEST_F(GameStageRunTest, TheRevivalChallengeBringsEachUnitBackOnce) {
    Activate({MasterChallengeType::Revival});
    ASSERT_NE(SetUpPortals(), nullptr);
    stage->OnGenerate(Generation("mo_small", "west"));
    ASSERT_EQ(LiveUnits().size(), 1u);
    GameUnit* first = LiveUnits()[0];
    first->Die(false);
    // Read again after the death, because the live unit is now the revived one; the revival
    // happens within Die, with no frame in between.
    std::vector<GameUnit*> units = LiveUnits();
    ASSERT_EQ(units.size(), 1u) << "revived at its location";
    GameUnit* revived = units[0];
    EXPECT_EQ(revived->RevivalCount, 1);
    EXPECT_EQ(revived->LocationInfo, stage->locationInfos[2]);
    revived->Die(false);
    EXPECT_TRUE(LiveUnits().empty()) << "the second death is for good";
}

TEST_F(GameStageRunTest, IsMissionCompletedAnswersByModeAndStageType) {
    struct Case {
        const char* name;
        std::string type;
        MasterGameModeType mode;
        // Changes the counters after set-up. Null leaves them as built, and the loop checks for
        // that because calling an empty std::function throws.
        std::function<void(GameStage&)> set;
        bool completed;
    };
    const std::vector<Case> cases = {
        {"no mission", "Protection", MasterGameModeType::Standard, nullptr, true},
        {"a boss stage has none either", "Boss", MasterGameModeType::Standard, nullptr, true},
        {"search open", "Search", MasterGameModeType::Standard, [](GameStage& s) { s.SearchStage.remainCount = 1; }, false},
        {"search done", "Search", MasterGameModeType::Standard, nullptr, true},
        {"destruction open", "Destruction", MasterGameModeType::Standard, [](GameStage& s) { s.DestructionStage.remainCount = 2; }, false},
        {"the trojan horses decide whatever the type", "Search", MasterGameModeType::TrojanHorse,
         [](GameStage& s) { s.TrojanHorseStage.remainCount = 1; }, false},
        {"space boss after one death", "SpaceBoss", MasterGameModeType::Standard, [](GameStage& s) { s.SpaceBossStage.bossDieCount = 1; }, false},
        {"space boss after two", "SpaceBoss", MasterGameModeType::Standard, [](GameStage& s) { s.SpaceBossStage.bossDieCount = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set before the stage is built, so that the mode is already in force during set-up.
        manager->GameMode = c.mode;
        Layout layout;
        layout.ground = {"gg"};
        layout.stage = R"({"type": ")" + c.type + R"(", "planetId": "n01"})";
        ASSERT_NE(SetUpStage(layout), nullptr);
        if (c.set) c.set(*stage);
        EXPECT_EQ(stage->IsMissionCompleted(), c.completed);
    }
    Layout layout;
    layout.ground = {"gg"};
    // Built without going through the fixture's manager, so the answer is false even though this
    // layout names no mission.
    GameStage* unmanaged = stagetest::BuildStage(layout.Text(), "unmanaged");
    ASSERT_NE(unmanaged, nullptr);
    EXPECT_FALSE(unmanaged->IsMissionCompleted()) << "no battle manager";
}

TEST_F(GameStageRunTest, ABridgeMakesACellWalkableButNotBuildable) {
    Layout layout;
    layout.ground = {"g~g"};
    ASSERT_NE(SetUpStage(layout), nullptr);
    // Points count columns from 1, so (2, 1) is the "~" in the middle of "g~g".
    EXPECT_TRUE(stage->IsCanBuildBridgeTile({2, 1}));
    EXPECT_FALSE(stage->IsGroundTile({2, 1}));
    stage->SetWalkableTile({2, 1});
    // The second call must not add the cell again; the count of 1 below checks that.
    stage->SetWalkableTile({2, 1});
    EXPECT_TRUE(stage->IsGroundTile({2, 1}));
    EXPECT_FALSE(stage->IsBuildableTile({2, 1}));
    EXPECT_EQ(std::count(stage->GroundPoints().begin(), stage->GroundPoints().end(), Point{2, 1}), 1);
    // Far outside the one-row map, so the call must leave no ground behind.
    stage->SetWalkableTile({7, 7});
    EXPECT_FALSE(stage->IsGroundTile({7, 7})) << "no tile there";
}

TEST_F(GameStageRunTest, TheFieldObjectSetListsTheWallObjectsAndTheStageWideMagics) {
    MasterFixture::Load(R"({ FieldObject: [{ Id: "mg_defense_turret", Type: Mission }, { Id: "mg_mine_obj", Type: Danger },
                                           { Id: "mg_crate_obj", Type: Danger }],
                             StageProperty: [{ Id: "s01_sunny", Obj: "mg_crate_obj" }] })");
    Layout layout;
    layout.ground = {"ggg"};
    layout.wall = {"t.."};
    layout.stage = R"({"type": "Protection", "planetId": "n01", "property": "s01_sunny", "fieldMagicId": "mg_mystic_field",
                       "bossMonsterId": "bx_master_chef"})";
    ASSERT_NE(Build(layout), nullptr);
    // "mg_table" comes from the "t" in the wall row, "mg_mystic_field" from fieldMagicId, and
    // "mg_crate_obj" through the Obj of the stage's property. "mg_mine_obj" has the same Danger
    // type as the crate but nothing refers to it, so the type alone does not get an object listed.
    // The comparison also fixes the order.
    EXPECT_EQ(stage->GetFieldObjectSet(), (std::vector<std::string>{"mg_defense_turret", "mg_table", "mg_mystic_field",
                                                                   "mg_mystic_barrier", "mg_crate_obj"}));
}

} // namespace
