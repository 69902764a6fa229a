/*
 * Plays the boss side of a stage: the landing, the boss alert, the hand-over to a successor, the
 * final monsters' jump and the finish animations. The fixture loads master data and templates,
 * then builds a disabled manager whose camera, effector and interface are recorders, so a test can
 * read back what the stage asked of them. A test calls MakeStage first and MakeBoss after it,
 * since the boss needs the current stage. Time then moves through Step, at 60 frames a second, or
 * through the manager's own processing called by hand. Tests that loop over cases destroy the
 * stage at the end of each case but keep the manager and the recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameBossAlert.h"
#include "foundation/PoolableSceneObject.h"
#include "battle/stage/GameFinalMonster.h"
#include "battle/stage/GamePlayerAnimator.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageContent.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "foundation/PoolableParticle.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"

// The stage's private tables the boss tests fill.
class GameStageBossesTestAccess {
public:
    // The monster exits of the layout's MonsterOut locations, as set-up records them.
    static void RecordMonsterOuts(GameStage& stage) {
        // A list that is already filled is left alone, so exits are not entered twice. The entries
        // share the layout's location records and keep their order, which is the order in which
        // the final monsters take them.
        if (!stage.monsterOutLocationList.empty()) return;
        for (const GameStage::LocationInfoPtr& location : stage.locationInfos) {
            if (location->type != GameStage::LocationType::MonsterOut) continue;
            auto exit = std::make_shared<GameStage::MonsterOutLocationInfo>();
            exit->locationInfo = location;
            stage.monsterOutLocationList.push_back(exit);
        }
    }
    static void SetBossPosition(GameStage& stage, platform::Vector2 at) { stage.bossPosition = at; }
    static void SetBossMark(GameStage& stage, platform::GameObject* mark) { stage.bossMark = mark; }
    static void SetBossOffset(GameStage& stage, platform::Vector2 offset) { stage.bossOffset = offset; }
};

namespace {

using Point = OrvAsset::Point;
using platform::Vector2;

// Stands in for the battle camera: it has no platform cameras to hand out, but keeps the zoom it
// is given, so code that reads the zoom and then changes it works, and it logs shakes and counts
// cleared animations.
class RecordingCamera : public IGameCamera {
public:
    float zoom = 1.0f;
    std::vector<float> shakes;
    int clearAnimations = 0;

    platform::Camera* BattleCamera() const override { return nullptr; }
    platform::Camera* UiCamera() const override { return nullptr; }
    void CloseAnimation() override {}
    void Shake(float power) override { shakes.push_back(power); }
    float ZoomValue() const override { return zoom; }
    void SetZoom(float value) override { zoom = value; }
    void ClearAnimation() override { ++clearAnimations; }
};

class RecordingEffector : public IGameEffector {
public:
    int portalsClosed = 0;
    void Play(const std::string&, platform::Vector3) override {}
    void PlayResourceMark(MasterUnitType, bool, bool, platform::Vector3, std::function<void(int)>) override {}
    void PlayGoldMark(int, platform::Vector3) override {}
    void ClosePortals() override { ++portalsClosed; }
};

// Overrides just the two block calls, so the rest of GameUIManager runs as it is. Both calls write
// to one list, which lets a test check their order relative to each other as well as their number.
class RecordingUIManager : public GameUIManager {
public:
    std::vector<std::string> blocks;
    void SetScreenScrollBlock(const void*, bool enable) override { blocks.push_back(enable ? "scroll on" : "scroll off"); }
    void SetScreenZoomBlock(const void*, bool enable) override { blocks.push_back(enable ? "zoom on" : "zoom off"); }
};

// Up to three exits on the left (at y = 0, 1, 2), one landing point and a 5 x 5 boss spot at (2, 0).
std::string BossLayout(const std::string& stageType, int exits) {
    // The shared layout is cut just before its stage section and a new section is put in its
    // place. The marker has to be in the text: if find failed, substr would keep the whole layout
    // and the result would not be valid JSON.
    const std::string small = stagetest::SMALL_LAYOUT;
    std::string locations;
    for (int i = 0; i < exits; ++i) {
        // Each exit brings its own trailing comma. The Landing entry that follows is written for
        // any number of exits, so the array stays valid even with none.
        locations += R"({"type": "MonsterOut", "point": [0, )" + std::to_string(i) + R"(], "tag": "e)" + std::to_string(i) + "\"},";
    }
    // The boss spot is written last because MakeBoss and the successor test take it from the back
    // of locationInfos. A location added after it would silently become the boss's place.
    return small.substr(0, small.find("\"stage\":")) + R"("stage": {"type": ")" + stageType +
           R"(", "planetId": "n01", "timeLimit": 60, "locationInfos": [)" + locations +
           R"({"type": "Landing", "point": [1, 1]}, {"type": "MonsterBoss", "point": [2, 0]}]}
})";
}

// A final-monster jumper of an id: a one-second jump, one cell to the left of the boss.
std::string JumperTemplate(const std::string& id) {
    // The object's id ends in the monster's id, which ties a jumper to its monster. Its stop time
    // of 4 s is longer than what is left of the test after the landing, so a landed monster can
    // still be seen held.
    return R"({"kind": "system", "id": "ingame_final_monster_)" + id + R"(", "object": {"name": "jumper", "components": [
        {"class": "GameFinalMonster", "positionOffset": {"x": -1, "y": 0}, "jumpStartShake": 0.5, "jumpEndShake": 2,
         "stopTime": 4, "jumpCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}], "from": 0, "to": 1,
         "duration": 1}}]}})";
}

class GameStageBossesTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        MasterData::ResetForTests();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_boss", Type: Boss, Hp: 100 }, { Id: "mo_next", Type: Boss, Hp: 100 },
                                           { Id: "mo_a", Type: Large, Hp: 10 }, { Id: "mo_b", Type: Large, Hp: 10 },
                                           { Id: "mo_c", Type: Large, Hp: 10 }] })");
        shell = std::make_unique<testsupport::FakeShell>();
        UserData::SetData(std::make_unique<UserData>());
        StageContent::RegisterComponents();
        std::string error;
        ASSERT_TRUE(StageContent::RegisterBundledTemplates(&error)) << error;
        const std::string jumpers = "{\"templates\": [" + JumperTemplate("mo_a") + "," + JumperTemplate("mo_b") + "," +
                                    JumperTemplate("mo_c") + "]}";
        ASSERT_TRUE(GameTemplates::RegisterFromText(jumpers, &error)) << error;
        // This alert holds nothing but the component, with no clip to end it. The landing test
        // ends it by calling OnFinish itself and so decides how long the landing waits.
        GameTemplates::Register(GameTemplates::Kind::GameSystem, "ingame_boss_alert_mo_boss", [](platform::GameObject& root) {
            root.AddComponent<GameBossAlert>();
        });
        // The two bosses form a chain of one step: mo_boss names mo_next and takes a second to
        // die, while mo_next names nobody and has no dead time. Tests that want a boss without a
        // hand-over use mo_next.
        RegisterUnit("mo_boss", "mo_next", 1.0f);
        RegisterUnit("mo_next", "", 0.0f);
        for (const char* id : {"mo_a", "mo_b", "mo_c"}) RegisterUnit(id, "", 0.0f);

        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager component is switched off. The test that needs its per-frame work calls
        // ProcessComponents with a time step of its own.
        manager->SetEnabled(false);
        camera = platform::GameObject::Create("GameCamera")->AddComponent<RecordingCamera>();
        effector = platform::GameObject::Create("GameEffector")->AddComponent<RecordingEffector>();
        ui = platform::GameObject::Create("GameUIManager")->AddComponent<RecordingUIManager>();
        GameManagerTestAccess::SetSystems(*manager, camera, effector);
        GameManagerTestAccess::SetUIManager(*manager, ui);
        GameManager::IsActivate = true;
    }
    void TearDown() override {
        // Manager state, templates, master data and user data are reached through static calls and
        // would otherwise carry over into the next test, a boss recorded as seen among them.
        GameManager::ResetForTests();
        GameTemplates::Clear();
        MasterData::ResetForTests();
        UserData::SetData(nullptr);
        shell.reset();
        StageTest::TearDown();
    }

    // A monster template whose copies name their successor.
    static void RegisterUnit(const std::string& id, const std::string& successor, float deadTime) {
        // The values are captured by copy because the builder is stored and runs later, when the
        // strings passed in may be gone.
        GameTemplates::Register(GameTemplates::Kind::Unit, id, [id, successor, deadTime](platform::GameObject& root) {
            auto* unit = root.AddComponent<GameUnit>();
            unit->idTag = id;
            unit->specialAbility.deadSummonId = successor;
            unit->deadTime = deadTime;
        }, 2);
    }

    GameStage* MakeStage(const std::string& stageType = "Boss", int exits = 3) {
        // The fixture's stage pointer is replaced here, so a test that loops has to destroy the
        // old stage before it asks for the next. A null result means the layout could not be
        // built, which the tests assert on before going on.
        stage = stagetest::BuildStage(BossLayout(stageType, exits));
        if (stage == nullptr) return nullptr;
        stage->RefreshTilemaps();
        stage->Initialize(*manager);
        // The manager learns of the stage after the stage is initialized with it, and the exits
        // are recorded last, when the locations exist.
        manager->Stage = stage;
        GameStageBossesTestAccess::RecordMonsterOuts(*stage);
        return stage;
    }

    // A boss at the stage's boss spot, as set-up leaves it (hidden).
    GameUnit* MakeBoss(const std::string& id = "mo_boss") {
        // Needs a stage from MakeStage. The unit is created at (4, 2), the centre of the 5 x 5
        // spot at (2, 0): 2 + 2 and 0 + 2.
        const GameStage::LocationInfoPtr spot = stage->locationInfos.back();
        GameUnit* boss = manager->CreateUnit(MasterData::GetMonster(id), true, false, {4.0f, 2.0f, 0.0f}, true);
        if (boss == nullptr) return nullptr;
        boss->LocationInfo = spot;
        boss->GetGameObject().SetActive(false);
        stage->Boss = boss;
        // The death handler is attached by hand, as the boss is made here and not by the stage.
        // Without it a death would bring no successor and no phase count.
        stage->SubscribeBossDeath(*boss);
        return boss;
    }

    // Copies of a template carry the suffix (Clone) in their name, so the names asked for here
    // include it.
    static bool HasChild(const GameStage& on, const std::string& name) { return on.GetTransform().Find(name) != nullptr; }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    RecordingCamera* camera = nullptr;
    RecordingEffector* effector = nullptr;
    RecordingUIManager* ui = nullptr;
    GameStage* stage = nullptr;
};

// Runs a land animation on the application's host, as the manager's landing does.
struct Landing {
    bool landed = false;
    OrvAsset::SafeCoroutine routine;
    // Differs from landed: onLand may already have run while the routine still waits for a boss
    // alert.
    bool Done() const { return routine.IsFinished(); }
};

std::unique_ptr<Landing> Land(GameStage& stage, Point point) {
    auto landing = std::make_unique<Landing>();
    // The callback keeps a plain pointer to the heap object. It stays valid when the unique_ptr is
    // returned, but the caller has to hold the result for as long as the landing can still run.
    Landing* state = landing.get();
    landing->routine = ShellServices::Main(stage.LandAnimation(point, [state] { state->landed = true; }));
    return landing;
}

TEST_F(GameStageBossesTest, TheLanderFliesInExceptOnLandmarkAndSpaceshipStages) {
    struct Case {
        const char* type;
        bool animated;
    };
    for (const Case& c : {Case{"Protection", true}, Case{"Landmark", false}, Case{"LandmarkBoss", false}, Case{"Spaceship", false}}) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(MakeStage(c.type), nullptr);
        auto landing = Land(*stage, {1, 1});
        // On a Protection stage landed is still false here, since onLand waits for the flight. The
        // other three types skip the lander and have landed before Land returns.
        EXPECT_EQ(landing->landed, !c.animated) << "without the animation onLand runs at once";
        EXPECT_EQ(HasChild(*stage, "ingame_player_anim(Clone)"), c.animated);
        Step(100);
        EXPECT_TRUE(landing->landed);
        EXPECT_TRUE(landing->Done());
        EXPECT_FALSE(HasChild(*stage, "ingame_player_anim(Clone)")) << "the clip's end destroys the lander";
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

TEST_F(GameStageBossesTest, AnUnseenBossIsRecordedThenAlertsOnceAndASeenBossDoesNot) {
    // A Spaceship stage has no lander animation, so the landing gets to the alert without a frame
    // passing, and the checks below can follow directly.
    ASSERT_NE(MakeStage("Spaceship"), nullptr);
    GameUnit* boss = MakeBoss();
    ASSERT_NE(boss, nullptr);
    auto first = Land(*stage, {1, 1});
    EXPECT_TRUE(first->landed);
    EXPECT_TRUE(UserData::Data()->IsSeenBoss("mo_boss")) << "recorded before the alert plays";
    EXPECT_NE(ui->GetTransform().Find("ingame_boss_alert_mo_boss(Clone)"), nullptr) << "under the battle's interface";
    EXPECT_FALSE(first->Done()) << "the landing waits for the alert";
    ui->GetTransform().Find("ingame_boss_alert_mo_boss(Clone)")->GetGameObject().GetComponent<GameBossAlert>()->OnFinish();
    // The routine notices the finished alert when it is next resumed, hence the frames before Done
    // is checked.
    Step(2);
    EXPECT_TRUE(first->Done());

    // The same user data is still in place, so the boss recorded by the first landing now counts
    // as seen, although neither the stage nor the boss has changed.
    auto second = Land(*stage, {1, 1});
    Step(1);
    EXPECT_TRUE(second->Done()) << "a boss seen before gets no alert";
    EXPECT_EQ(ui->GetTransform().Find("ingame_boss_alert_mo_boss(Clone)"), nullptr);
}

TEST_F(GameStageBossesTest, WithoutABattlePageTheBossShowsWhenTheLandingEnds) {
    ASSERT_NE(MakeStage("Boss"), nullptr);
    GameUnit* boss = MakeBoss();
    ASSERT_NE(boss, nullptr);
    ui->Initialize(*manager);
    ASSERT_EQ(ui->Page(), nullptr);
    // The boss was hidden by MakeBoss. Without a page there is nothing that would uncover it
    // later, so this call has to show it itself.
    ui->OnFinishLand();
    EXPECT_TRUE(boss->GetGameObject().ActiveSelf()) << "no scanner cover is left to close";
    boss->Deactivate();
}

TEST_F(GameStageBossesTest, ShowingTheBossRemovesItsMarkAndShowsIt) {
    for (const char* type : {"Boss", "SpaceBoss"}) {
        SCOPED_TRACE(type);
        ASSERT_NE(MakeStage(type), nullptr);
        GameUnit* boss = MakeBoss();
        platform::GameObject* mark = platform::GameObject::Create("mark", &stage->GetTransform());
        // The two children tell the cases apart: a Boss stage removes the child called Mark and
        // leaves Light, while a SpaceBoss stage removes the parent with both.
        platform::GameObject::Create("Mark", &mark->GetTransform());
        platform::GameObject::Create("Light", &mark->GetTransform());
        GameStageBossesTestAccess::SetBossMark(*stage, mark);
        // Tells after the frame step whether the mark still exists. The plain pointer is followed
        // further down just in the branch where the mark has survived.
        const platform::Ref<platform::GameObject> kept(mark);
        stage->ShowUpBoss();
        Step(1);
        EXPECT_TRUE(boss->GetGameObject().ActiveSelf());
        const bool spaceBoss = std::string(type) == "SpaceBoss";
        EXPECT_EQ(kept.Get() == nullptr, spaceBoss) << "a SpaceBoss mark goes whole";
        if (!spaceBoss) {
            EXPECT_EQ(mark->GetTransform().Find("Mark"), nullptr);
            EXPECT_NE(mark->GetTransform().Find("Light"), nullptr);
        }
        boss->Deactivate();
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

TEST_F(GameStageBossesTest, ADyingBossHandsOverToItsSuccessorAndCountsSpaceBossPhases) {
    ASSERT_NE(MakeStage("SpaceBoss"), nullptr);
    GameUnit* first = MakeBoss();
    ASSERT_NE(first, nullptr);
    GameStageBossesTestAccess::SetBossOffset(*stage, {0.0f, -1.0f});
    // Set before the death, so that the start of the second phase can be recognized by this value
    // below.
    manager->StageTime = 42.0f;
    first->Die(false);
    EXPECT_EQ(stage->Boss.Get(), nullptr) << "none while the dead boss's dead time runs";
    EXPECT_TRUE(stage->SpaceBossStage.isSecondPhaseReady);
    EXPECT_EQ(stage->SpaceBossStage.bossDieCount, 1);
    Step(30);
    EXPECT_EQ(stage->Boss.Get(), nullptr) << "half of the one-second dead time";
    // With the 30 frames before, 70 have passed, about 1.17 s, which is past the one-second dead
    // time. The successor is expected at (4, 2) + (0, -1) = (4, 1).
    Step(40);
    auto* next = dynamic_cast<GameUnit*>(stage->Boss.Get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Id, "mo_next");
    EXPECT_EQ(next->LocationInfo, stage->locationInfos.back()) << "at the dead boss's location";
    EXPECT_TRUE(next->GetGameObject().ActiveSelf()) << "not hidden";
    EXPECT_NEAR(next->GetTransform().Position().x, 4.0f, 0.11f);
    EXPECT_NEAR(next->GetTransform().Position().y, 1.0f, 0.11f) << "with the boss offset";
    EXPECT_FALSE(stage->SpaceBossStage.isSecondPhaseReady);
    EXPECT_TRUE(stage->SpaceBossStage.isSecondPhase);
    EXPECT_EQ(stage->SpaceBossStage.secondPhaseTime, 42.0f);

    next->Die(false);
    EXPECT_EQ(stage->Boss.Get(), next) << "no successor: the dead boss stays";
    // The test subscribed the first boss alone. That the successor's death is counted shows that
    // the stage attached its handler to the new boss too.
    EXPECT_EQ(stage->SpaceBossStage.bossDieCount, 2);
    Step(70);
    EXPECT_EQ(stage->Boss.Get(), next);
}

TEST_F(GameStageBossesTest, ACopyThatWasABossOnceCountsNothingWhenItDiesAsAnotherUnit) {
    ASSERT_NE(MakeStage("SpaceBoss"), nullptr);
    GameUnit* boss = MakeBoss("mo_next");
    GameUnit* other = MakeBoss("mo_a");
    ASSERT_NE(other, nullptr);
    // Both units have been through MakeBoss and carry the death handler, and the second call left
    // mo_a as the stage's boss. Setting the field back gives a unit that dies with a handler but
    // is not the current boss.
    stage->Boss = boss;
    other->Die(false);
    EXPECT_EQ(stage->SpaceBossStage.bossDieCount, 0);
    EXPECT_EQ(stage->Boss.Get(), boss);
}

struct FinalRun {
    bool ended = false;
};

TEST_F(GameStageBossesTest, FinalMonstersJumpFromTheBossToTheExitsInTurn) {
    struct Case {
        const char* name;
        std::vector<std::string> monsters;
        int exits;
        bool withBoss;
        std::vector<Vector2> targets;
    };
    // A monster's exit is its index modulo the number of exits: with two exits the third monster,
    // index 2, goes back to exit 0. With no exit there is nothing to divide by, and the boss's
    // place is used.
    const std::vector<Case> cases = {
        {"three monsters at three exits", {"mo_a", "mo_b", "mo_c"}, 3, true, {{0, 0}, {0, 1}, {0, 2}}},
        {"more monsters than exits take them again", {"mo_a", "mo_b", "mo_c"}, 2, true, {{0, 0}, {0, 1}, {0, 0}}},
        {"no exit: where the boss stands", {"mo_a"}, 0, true, {{4, 2}}},
        {"no boss: the jump starts at its exit", {"mo_a", "mo_b"}, 3, false, {{0, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(MakeStage("Boss", c.exits), nullptr);
        stage->finalMonsters = c.monsters;
        // The recorders outlive a case, so these logs start empty; the block list and the shake
        // count are compared exactly.
        camera->shakes.clear();
        ui->blocks.clear();
        effector->portalsClosed = 0;
        // mo_next names no successor, so when it leaves for the final monsters no new boss comes
        // in.
        GameUnit* boss = c.withBoss ? MakeBoss("mo_next") : nullptr;
        if (boss != nullptr) boss->GetGameObject().SetActive(true);
        // One cell below the boss's real place (4, 2). A monster that landed here in the case
        // without exits would miss its target.
        GameStageBossesTestAccess::SetBossPosition(*stage, {4.0f, 1.0f});
        FinalRun run;
        stage->CreateFinalMonster([&run] { run.ended = true; });
        EXPECT_EQ(ui->blocks, (std::vector<std::string>{"scroll on", "zoom on"}));
        EXPECT_EQ(effector->portalsClosed, 1);
        if (boss != nullptr) {
            // The hold is longer than the 4 s stepped below, so the boss stands still throughout
            // the alert and the jumps.
            EXPECT_NEAR(boss->StopTime, 9.0f, 1e-4f);
        }
        Step(60 * 2);
        EXPECT_FALSE(run.ended) << "the alert lasts 2 s, the jump 1 s";
        // Now 4 s have passed. Three jumps of 1 s one after the other would end at 2 + 3 = 5 s, so
        // a finished run means that they overlap.
        Step(60 * 2);
        ASSERT_TRUE(run.ended);
        EXPECT_NEAR(camera->zoom, 1.3f, 1e-4f) << "the cut-in reaches the alert's zoom";
        if (boss != nullptr) {
            EXPECT_FALSE(boss->IsValid) << "the boss leaves for its final monsters";
        }
        // The created units are in the order of finalMonsters, which lets index i be matched with
        // both its id and its target.
        ASSERT_EQ(stage->FinalMonsterUnits().size(), c.targets.size());
        for (size_t i = 0; i < c.targets.size(); ++i) {
            const GameEntity* monster = stage->FinalMonsterUnits()[i].Get();
            ASSERT_NE(monster, nullptr);
            EXPECT_EQ(monster->Id, c.monsters[i]);
            EXPECT_NEAR(monster->GetTransform().Position().x, c.targets[i].x, 0.11f) << i;
            EXPECT_NEAR(monster->GetTransform().Position().y, c.targets[i].y, 0.11f) << i;
            EXPECT_FALSE(monster->IsTargetExcepted) << "targetable again once all have landed";
            EXPECT_GT(monster->StopTime, 0.0f) << "held still for the jumper's stop time";
        }
        EXPECT_EQ(ui->blocks, (std::vector<std::string>{"scroll on", "zoom on", "scroll off", "zoom off"}));
        // One shake at each start, one at each landing.
        EXPECT_EQ(camera->shakes.size(), 2 * c.targets.size());
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

TEST_F(GameStageBossesTest, AStageWithoutFinalMonstersEndsAtOnceWithoutAnAlert) {
    ASSERT_NE(MakeStage(), nullptr);
    bool ended = false;
    // finalMonsters was left empty. The callback still runs, so a caller waiting for it goes on,
    // but blocks and portals are not touched.
    stage->CreateFinalMonster([&ended] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(ui->blocks.empty());
    EXPECT_EQ(effector->portalsClosed, 0);
    EXPECT_EQ(ui->GetTransform().Find("ingame_final_monster_alert(Clone)"), nullptr);
}

TEST_F(GameStageBossesTest, TheFinishAnimationOfEachResult) {
    struct Case {
        GameResultType result;
        const char* type;
        const char* played;   // the animation left under the stage while it plays
        int framesToEnd;      // at most
        bool inMotherShip;
        int clearAnimations;
    };
    const std::vector<Case> cases = {
        {GameResultType::Surrendered, "Boss", nullptr, 0, false, 0},
        {GameResultType::None, "Boss", nullptr, 0, false, 0},
        {GameResultType::Failed, "Boss", "ingame_failed_anim(Clone)", 70, false, 0},
        {GameResultType::Succeeded, "Boss", "ingame_clear_anim(Clone)", 160, true, 1},
        {GameResultType::Succeeded, "Spaceship", "ingame_clear_anim_space(Clone)", 130, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(static_cast<int>(c.result)));
        ASSERT_NE(MakeStage(c.type), nullptr);
        // The manager and the camera are shared by the cases. Without these resets the second
        // success would pass on the first one's mother ship flag and would count two cleared
        // animations instead of one.
        manager->IsInMotherShip = false;
        camera->clearAnimations = 0;
        bool ended = false;
        stage->FinishAnimation(c.result, [&ended] { ended = true; });
        if (c.played == nullptr) {
            EXPECT_TRUE(ended) << "nothing played: onEnd at once";
        } else {
            EXPECT_FALSE(ended);
            EXPECT_TRUE(HasChild(*stage, c.played));
            // The frame count is an upper bound and not the exact length: the animation has to be
            // over and its object gone by then, but may end earlier.
            Step(c.framesToEnd);
            EXPECT_TRUE(ended);
            EXPECT_FALSE(HasChild(*stage, c.played));
        }
        EXPECT_EQ(manager->IsInMotherShip, c.inMotherShip);
        EXPECT_EQ(camera->clearAnimations, c.clearAnimations) << "the fly moment";
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

TEST_F(GameStageBossesTest, TheClearedBossTurnsIntoItsAfterObjectAtTheCentreOfItsSpot) {
    ASSERT_NE(MakeStage(), nullptr);
    // The stage's boss id differs from the unit's own id, mo_boss. The object found at the end
    // carries this id, so the after object is chosen by the stage's field and not by the unit.
    stage->bossMonsterId = "mo_guardian_shell";
    GameUnit* boss = MakeBoss();
    boss->GetGameObject().SetActive(true);
    stage->PlayBossMonsterClearAnimation();
    EXPECT_TRUE(boss->IsDirecting);
    EXPECT_FALSE(boss->CanBeTarget());
    const float duration = BattleServices::Shell().EntityCommonData().bossAfterDuration;
    // The length is read from the entity data, so the test follows a change there. The cast cuts
    // off a part of a frame, and two more frames make up for that and for rounding.
    const int frames = static_cast<int>(duration * 60.0f) + 2;
    for (int i = 0; i < frames; ++i) GameManagerTestAccess::ProcessComponents(*manager, 1.0f / 60.0f);
    EXPECT_FALSE(boss->IsValid);
    const platform::Transform* after = stage->GetTransform().Find("ingame_boss_after_mo_guardian_shell(Clone)");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Position(), (platform::Vector3{4.0f, 2.0f, 0.0f})) << "the 5 x 5 spot at (2, 0)";
}

// Every bundled animated system object ends by itself and reports its moments to the stage.
TEST_F(GameStageBossesTest, TheBundledAnimationsEndBySelf) {
    using Heard = std::vector<std::string>;
    using Start = std::function<void(platform::GameObject&, Heard&)>;
    // The returned callback writes to the list by reference, so the list has to live until the
    // animation has ended. The text is kept as a pointer, which is fine for the literals passed
    // here.
    const auto note = [](Heard& heard, const char* what) { return [&heard, what] { heard.push_back(what); }; };
    const Start landing = [note](platform::GameObject& o, Heard& h) {
        o.GetComponent<GamePlayerAnimator>()->Landing("", {-10.0f, -5.0f, 20.0f, 10.0f}, {1.0f, 1.0f}, note(h, "end"));
    };
    const Start escape = [note](platform::GameObject& o, Heard& h) {
        o.GetComponent<GamePlayerAnimator>()->Escape("", {1.0f, 1.0f}, {0.0f, 0.0f}, note(h, "end"));
    };
    const Start boom = [note](platform::GameObject& o, Heard& h) { o.GetComponent<GamePlayerAnimator>()->Boom(note(h, "end")); };
    const Start clear = [note](platform::GameObject& o, Heard& h) {
        o.GetComponent<GamePlayerAnimator>()->ClearAnimation(note(h, "boom"), note(h, "fly"), note(h, "end"));
    };
    const Start alert = [note](platform::GameObject& o, Heard& h) { o.GetComponent<GameBossAlert>()->Play(note(h, "end")); };
    // The expected lists are compared in order, so boom has to come before fly and fly before end.
    // The clear animation for space reports no boom.
    const struct {
        const char* id;
        Start start;
        Heard heard;
    } cases[] = {
        {"ingame_player_anim", landing, {"end"}},
        {"ingame_player_anim", escape, {"end"}},
        {"ingame_failed_anim", boom, {"end"}},
        {"ingame_clear_anim", clear, {"boom", "fly", "end"}},
        {"ingame_clear_anim_space", clear, {"fly", "end"}},
        {"ingame_boss_alert_mo_guardian_shell", alert, {"end"}},
        {"ingame_boss_alert_mo_guardian", alert, {"end"}},
        {"ingame_boss_alert_mo_queen", alert, {"end"}},
        {"ingame_final_monster_alert", alert, {"end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        platform::GameObject* object = BattleServices::Shell().LoadGameSystemPrefab(c.id).Instantiate(nullptr);
        ASSERT_NE(object, nullptr);
        const platform::Ref<platform::GameObject> made(object);
        Heard heard;
        c.start(*object, heard);
        // Ten seconds at 60 frames a second, a wide limit, as what matters is that the clips end
        // by themselves and not when.
        Step(600);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(made.Get(), nullptr) << "the end destroys the object";
    }
    // The jumpers are looked at without being started, so nothing ends them and the test destroys
    // them itself.
    for (const char* id : {"mo_brute", "mo_spitter"}) {
        platform::GameObject* jumper =
            BattleServices::Shell().LoadGameSystemPrefab(std::string("ingame_final_monster_") + id).Instantiate(nullptr);
        ASSERT_NE(jumper, nullptr) << id;
        const GameFinalMonster* final = jumper->GetComponent<GameFinalMonster>();
        ASSERT_NE(final, nullptr) << id;
        EXPECT_GT(final->jumpCurve.duration, 0.0f);
        platform::Object::DestroyImmediate(jumper);
    }
}

// The king ibex fuses with effects of its own: the fusion, the partners' clear and the fused monster's loop.
TEST_F(GameStageBossesTest, TheKingIbexFusionVariantHasItsThreeEffects) {
    for (const char* id : {"ingame_fusion_bx_king_ibex", "ingame_fusion_clear_bx_king_ibex"}) {
        platform::GameObject* object = BattleServices::Shell().LoadGameSystemPrefab(id).Instantiate(nullptr);
        ASSERT_NE(object, nullptr) << id;
        EXPECT_NE(object->GetComponent<OrvAsset::PoolableParticle>(), nullptr) << id;
        platform::Object::DestroyImmediate(object);
    }
    // The loop is held by a different component from the two effects above, so it is checked apart
    // from them.
    platform::GameObject* loop =
        BattleServices::Shell().LoadGameSystemPrefab("ingame_fusion_loop_bx_king_ibex").Instantiate(nullptr);
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(loop->GetComponent<PoolableSceneObject>(), nullptr);
    platform::Object::DestroyImmediate(loop);
}

} // namespace
