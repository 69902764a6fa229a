/*
 * Builds the battle page's stage panels from their bundled templates and checks their authored
 * parts, what they show as time and counts change, and when they report a finished mission. The
 * tests play the battle's part: they write the manager's and stage's fields directly, call
 * Process, Refresh or a hook, and then read the widgets. A finished mission travels from the
 * stage's counts through the panel to the page, which relays it to a listening panel that counts
 * the reports. Stage type, counts and time limit have to be in place before a panel is
 * initialized, because its first texts are taken from them. A second fixture adds a time gauge of
 * its own on the same manager and stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GamePlayerTestData.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameMissionStagePanels.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameProtectionStagePanel.h"
#include "battle/interface/GameStageMissionPanel.h"
#include "battle/interface/GameStagePanelAssets.h"
#include "battle/interface/GameStageTimeGauge.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameStage.h"
#include "foundation/FakeShell.h"
#include "foundation/ToggleComponent.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ShellClasses.h"
#include "shell/battle/BattleTemplateSource.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Text colours for a mission still open and for one that is done. They repeat values the panels
// use, so a colour changed there has to change here too.
constexpr platform::Color kMission{1.0f, 0.92f, 0.45f, 1.0f};
constexpr platform::Color kCompleted{0.45f, 1.0f, 0.6f, 1.0f};

// A player whose core the target marker can follow; its made-up build names the skin the marker shows.
class CorePlayer final : public GamePlayer {
public:
    CorePlayer() { build.skinId = "ps_default"; }
    // Hands out a reference to the member below, so it is valid only as long as this component
    // exists.
    const IGameStatusProvider& StatusProvider() const override { return build; }
    GamePlayerTestData build;
    // Constant, so in the marker test "live" varies through the manager's flag alone.
    bool IsLive() const override { return true; }
};

// Hears what the page relays to its panels.
class HeardPanel final : public GamePanel {
public:
    // Counts each call rather than setting a flag, so a second report of the same mission shows up
    // as 2.
    void OnMissionComplete() override { ++reports; }
    int reports = 0;
};

// A bundled stage panel made from its asset, on a manager and stage outside a battle, with a bare page
// that relays mission reports to one listening panel.
class StagePanelTest : public testsupport::ShellTest {
protected:
    // Runs once per suite, not per test, and the gauge fixture inherits it, so each of the two
    // suites loads the master data and resets it at its end. Tests in a suite share the data and
    // must leave it unchanged.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }

    void SetUp() override {
        ShellTest::SetUp();
        ShellClasses::Register();
        GameInterfaceClasses::Register();
        // GameTemplates::Find in Make relies on this source. It is global state, which is why
        // TearDown clears it again.
        GlobalResourceManager::SetTemplateSource(BattleTemplateSource::Make());
        manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
        // Only its records are read: a frame must not start a battle that replaces the stage.
        manager->GetGameObject().SetActive(false);
        stage = platform::GameObject::Create("Stage")->AddComponent<GameStage>();
        // The qualified name switches off virtual dispatch: the base set-up runs and links the
        // stage to the manager, and no override in GameStage is called.
        stage->GameComponent::Initialize(*manager);
        // The expected numbers below rest on this limit: 100 s reads as 1000 tenths, and a stage
        // time of 50 gives a slider value of 0.5.
        stage->timeLimit = 100;
        manager->Stage = stage;
        manager->GameMode = MasterGameModeType::Standard;
        page = platform::GameObject::Create("Page")->AddComponent<GamePage>();
        page->Initialize(*manager);
        heard = platform::GameObject::Create("Heard")->AddComponent<HeardPanel>();
        // Put straight into the page's list, which is how it hears the relay. It is gone once the
        // page's own Ready runs, since that leaves just the HUD panels and the stage panel.
        page->gamePanels.emplace_back(heard);
    }
    void TearDown() override {
        // Cleared while the shell still exists, before the base class takes it down, so the next
        // test starts without this source.
        GlobalResourceManager::SetTemplateSource({});
        ShellTest::TearDown();
    }

    // Returns a new panel that is not initialized, or null when the template is missing, the copy
    // fails or the panel is not a T. The component is looked up by its base class and then cast,
    // so T may be any class between the base and the real kind. Callers assert on null before use.
    template <class T = GameStagePanel> T* Make(const std::string& name) {
        const auto made = GameTemplates::Find(GameTemplates::Kind::GameSystem, name);
        if (!made) return nullptr;
        platform::GameObject* copy = made.Instantiate(nullptr);
        return copy != nullptr ? dynamic_cast<T*>(copy->GetComponent<GameStagePanel>()) : nullptr;
    }
    // As the page does it: once when it makes the panel, once with its other panels.
    template <class T> T* Ready(const std::string& name, MasterStageType type) {
        manager->StageType = type;
        stage->type = type;
        T* panel = Make<T>(name);
        if (panel == nullptr) return nullptr;
        panel->Initialize(*manager, page);
        panel->Initialize(*manager, page);
        return panel;
    }
    // A missing text gives a string that matches no expected value, so the test fails with a
    // readable message instead of a crash.
    static std::string Shown(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "(none)"; }
    // False for a missing toggle as well as for one that is off. A check for false therefore does
    // not prove that the toggle exists; the test of the authored parts covers that.
    static bool On(const platform::Ref<ToggleComponent>& toggle) { return toggle && toggle->IsOn(); }
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }

    // Set afresh in SetUp for each test. These are plain pointers to components on platform
    // objects, and the fixture does not delete them.
    GameManager* manager = nullptr;
    GameStage* stage = nullptr;
    GamePage* page = nullptr;
    HeardPanel* heard = nullptr;
};

// Standard, Challenge and Expedition take the name from the stage type, while Endless,
// StrongholdDefense and TrojanHorse put their own name first: Endless with a Search stage gives
// "endless", not "search".
TEST_F(StagePanelTest, TheNameComesFromTheModeOrTheStageType) {
    struct Case {
        MasterGameModeType mode;
        MasterStageType type;
        const char* name;
    };
    const Case cases[] = {
        {MasterGameModeType::Standard, MasterStageType::Protection, "ingame_stage_panel_protection"},
        {MasterGameModeType::Challenge, MasterStageType::LandmarkBoss, "ingame_stage_panel_landmarkboss"},
        {MasterGameModeType::Expedition, MasterStageType::SpaceBoss, "ingame_stage_panel_spaceboss"},
        {MasterGameModeType::Endless, MasterStageType::Search, "ingame_stage_panel_endless"},
        {MasterGameModeType::StrongholdDefense, MasterStageType::Protection, "ingame_stage_panel_strongholddefense"},
        {MasterGameModeType::TrojanHorse, MasterStageType::Protection, "ingame_stage_panel_trojanhorse"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStagePanelAssets::Name(c.mode, c.type), c.name);
    const std::vector<std::string> names = GameStagePanelAssets::Names();
    EXPECT_EQ(names.size(), 18u);
    // A set drops duplicates, so equal sizes mean that no name is listed twice. A new panel asset
    // also changes the 18 above.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

// Panels are made but not initialized here, so the checks see what the template itself links up,
// before any code of the panel's set-up could fill a gap.
TEST_F(StagePanelTest, EveryAuthoredPanelIsItsKindWithEveryPart) {
    using Is = std::function<bool(GameStagePanel*)>;
    // Builds a test for one panel class. The argument is a typed null pointer that is never read;
    // it only lets the compiler deduce T. As the test is a dynamic_cast, a class derived from T
    // passes too.
    const auto kind = []<class T>(T*) -> Is { return [](GameStagePanel* p) { return dynamic_cast<T*>(p) != nullptr; }; };
    struct Case {
        const char* suffix;
        Is is;
        // Whether the panel is a GameMissionCountStagePanel, with a count text and a completion
        // toggle.
        bool counts;
    };
    const Case cases[] = {
        {"protection", kind((GameProtectionStagePanel*)nullptr), false},
        {"boss", kind((GameBossStagePanel*)nullptr), false},
        {"transformation", kind((GameTransformStagePanel*)nullptr), false},
        {"search", kind((GameSearchStagePanel*)nullptr), true},
        {"restoration", kind((GameRestorationStagePanel*)nullptr), true},
        {"purify", kind((GamePurifyStagePanel*)nullptr), true},
        {"extermination", kind((GameExterminationStagePanel*)nullptr), true},
        {"repair", kind((GameRepairStagePanel*)nullptr), true},
        {"construction", kind((GameConstructionStagePanel*)nullptr), true},
        {"altar", kind((GameAltarStagePanel*)nullptr), true},
        {"destruction", kind((GameDestructionStagePanel*)nullptr), true},
        {"trojanhorse", kind((GameTrojanHorseStagePanel*)nullptr), true},
    };
    // Starts before the first panel is made, so that errors logged while any of the templates is
    // instantiated are counted at the end.
    platform::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        // One type serves for all rows because each kind listed derives from the protection panel;
        // one that did not would come back null and stop the test here.
        auto* panel = Make<GameProtectionStagePanel>(std::string("ingame_stage_panel_") + c.suffix);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.is(panel));
        EXPECT_TRUE(panel->mainPanel && panel->timeGauge && panel->missionPanel && panel->textTime &&
                    panel->sliderTime && panel->indicator);
        EXPECT_FALSE(panel->timeGauge->alertGraphics.empty());
        // Tenths of a second: the dot stands before the last digit.
        EXPECT_EQ(panel->textTime->FloatingPoint(), 1);
        EXPECT_TRUE(panel->missionPanel->toggleMonsterRemain && panel->missionPanel->toggleMonsterRemainAlert &&
                    panel->missionPanel->textMonsterRemain);
        // The delay must be above zero for the panel to wait before it shows itself after landing,
        // as a later test checks.
        EXPECT_GT(panel->data->showDelay, 0.0f);
        if (auto* counting = dynamic_cast<GameMissionCountStagePanel*>(panel)) {
            EXPECT_TRUE(c.counts);
            EXPECT_TRUE(counting->textRemainCount && counting->toggleComplete);
            // The purify panel counts down and has no total.
            EXPECT_EQ(bool(counting->textTotalCount), std::string(c.suffix) != "purify");
        } else {
            EXPECT_FALSE(c.counts);
        }
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// Calls the page's Ready twice on the same page, first with a stage type that has a panel and then
// with one that has none.
TEST_F(StagePanelTest, ThePageMakesThePanelLastOrLogsTheStageTypeWithoutOne) {
    platform::LogCapture log;
    manager->StageType = MasterStageType::Protection;
    stage->type = MasterStageType::Protection;
    page->Ready(*manager);
    ASSERT_TRUE(page->stagePanel);
    EXPECT_EQ(page->stagePanel->GetGameObject().Name(), "ingame_stage_panel_protection");
    EXPECT_NE(dynamic_cast<GameProtectionStagePanel*>(page->stagePanel.Get()), nullptr);
    // Sixteen HUD panels plus the stage panel, which comes last. The listening panel added in
    // SetUp is not among them.
    ASSERT_EQ(page->gamePanels.size(), 17u);
    EXPECT_EQ(page->gamePanels.back(), page->stagePanel);

    // A stage type with no asset: logged with the stage type, and the list stays at the sixteen HUD panels.
    manager->StageType = MasterStageType::None;
    // Ready has to rebuild the list and drop the earlier stage panel; adding to the old 17 entries
    // would leave far more than 16. Only the manager's type was changed, so the "(None)" in the
    // message comes from the manager and not from the stage, which still says Protection.
    page->Ready(*manager);
    EXPECT_FALSE(page->stagePanel);
    EXPECT_EQ(page->gamePanels.size(), 16u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Can't found stage panel for (None)."));
}

// Covers a count that already stands at zero while the panel is being set up, which must not pass
// for a mission the player has just finished.
TEST_F(StagePanelTest, ACountDoneBeforeTheBattleIsLiveIsNotReportedAndTheSecondSetUpClearsIt) {
    struct Case {
        const char* name;
        MasterStageType type;
        std::function<void(GameStage&)> zero;
        const char* shown;
    };
    const Case cases[] = {
        {"ingame_stage_panel_altar", MasterStageType::Altar, [](GameStage& s) { s.AltarStage = {}; }, "0"},
        {"ingame_stage_panel_purify", MasterStageType::Purify, [](GameStage& s) { s.PurifyStage = {}; }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning an empty value puts the stage's record back to its defaults, which the checks
        // below expect to read as a finished count.
        c.zero(*stage);
        // Needed in each round, because the round before leaves the manager live.
        manager->IsLive = false;
        manager->StageType = c.type;
        stage->type = c.type;
        // Uses Make instead of Ready, since the state between the two Initialize calls has to be
        // looked at.
        auto* panel = Make<GameMissionCountStagePanel>(c.name);
        ASSERT_NE(panel, nullptr);
        panel->Initialize(*manager, page);
        EXPECT_TRUE(On(panel->toggleComplete));
        EXPECT_EQ(Shown(panel->textRemainCount), c.shown);
        EXPECT_EQ(panel->textRemainCount->GetColor(), kCompleted);
        // The second set-up switches off the toggle that the first one switched on, although the
        // count is still zero.
        panel->Initialize(*manager, page);
        EXPECT_FALSE(On(panel->toggleComplete));
        manager->IsLive = true;
        // Five live frames with the count unchanged at zero must neither switch the toggle back on
        // nor send a report.
        for (int frame = 0; frame < 5; ++frame) panel->Process(0.1f);
        EXPECT_FALSE(On(panel->toggleComplete));
        EXPECT_EQ(heard->reports, 0);
    }
}

// Separates what follows the count from what latches: the number and its colour go back when the
// count does, while the toggle and the report happen once.
TEST_F(StagePanelTest, ACountIsReportedOnceEvenWhenItDropsBack) {
    manager->IsLive = true;
    stage->SearchStage.totalCount = 3;
    stage->SearchStage.remainCount = 3;
    auto* panel = Ready<GameSearchStagePanel>("ingame_stage_panel_search", MasterStageType::Search);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel->textRemainCount), "0");
    EXPECT_EQ(Shown(panel->textTotalCount), "/3");
    EXPECT_EQ(panel->textRemainCount->GetColor(), kMission);

    struct Step {
        int remain;
        const char* shown;
        bool completedColour;
        int reports;
    };
    // The number shown is total minus remaining, so with a total of 3 a remain of 1 shows "2" and
    // 0 shows "3". Reports are a running total: the second time the count reaches 0 it stays at 1.
    const Step steps[] = {{1, "2", false, 0}, {0, "3", true, 1}, {1, "2", false, 1}, {0, "3", true, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.remain);
        stage->SearchStage.remainCount = step.remain;
        panel->Process(0.1f);
        EXPECT_EQ(Shown(panel->textRemainCount), step.shown);
        EXPECT_EQ(panel->textRemainCount->GetColor(), step.completedColour ? kCompleted : kMission);
        EXPECT_EQ(heard->reports, step.reports);
        // Once done, the toggle stays on whatever the count does.
        EXPECT_EQ(On(panel->toggleComplete), step.reports > 0);
    }
}

// On this stage a finished count is not enough. The toggle and the colour change at once, but the
// report waits until no monster is left.
TEST_F(StagePanelTest, ExterminationReportsOnTheFirstFrameWithNoEnemyLeft) {
    manager->IsLive = true;
    stage->ExterminationStage.totalCount = 2;
    stage->ExterminationStage.remainCount = 2;
    GameManagerTestAccess::AddMonster(*manager, 1);
    auto* panel = Ready<GameExterminationStagePanel>("ingame_stage_panel_extermination", MasterStageType::Extermination);
    ASSERT_NE(panel, nullptr);
    // The monster count shows from the start on these stages.
    EXPECT_TRUE(On(panel->missionPanel->toggleMonsterRemain));

    // The count is done while one monster is still there, so the alert is on and nothing is
    // reported yet.
    stage->ExterminationStage.remainCount = 0;
    panel->Process(0.1f);
    EXPECT_TRUE(On(panel->toggleComplete));
    EXPECT_EQ(panel->textRemainCount->GetColor(), kCompleted);
    EXPECT_EQ(Shown(panel->missionPanel->textMonsterRemain), "1");
    EXPECT_TRUE(On(panel->missionPanel->toggleMonsterRemainAlert));
    EXPECT_EQ(heard->reports, 0);

    GameManagerTestAccess::ClearMonsters(*manager);
    panel->Process(0.1f);
    // The extra frame shows that the report is not sent again: the total after both frames is 1.
    panel->Process(0.1f);
    EXPECT_EQ(heard->reports, 1);
    EXPECT_TRUE(panel->isCompleteAll);
    EXPECT_EQ(Shown(panel->missionPanel->textMonsterRemain), "0");
    EXPECT_EQ(panel->missionPanel->textMonsterRemain->GetColor(), kCompleted);
    EXPECT_FALSE(On(panel->missionPanel->toggleMonsterRemainAlert));
}

// Both rounds use the same manager and stage, so clocks, limit and monsters are reset at the top.
// Without the clearing, the second round would begin with the two monsters of the first.
TEST_F(StagePanelTest, TheMonsterCountShowsOnceTheTimeIsOverExceptInPhaseMode) {
    for (const bool phaseMode : {false, true}) {
        SCOPED_TRACE(phaseMode ? "phase mode" : "plain");
        manager->IsPhaseMode = phaseMode;
        manager->StageTime = 0.0f;
        manager->PhaseTime = 0.0f;
        stage->timeLimit = 10;
        GameManagerTestAccess::ClearMonsters(*manager);
        GameManagerTestAccess::AddMonster(*manager, 7);
        // The second argument is not a quantity: the two calls, with 7 and 8, give a count of 2.
        GameManagerTestAccess::AddMonster(*manager, 8);
        auto* panel = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
        ASSERT_NE(panel, nullptr);
        GameStageMissionPanel* mission = panel->missionPanel.Get();
        // In phase mode the whole mission panel is inactive, before and after the time runs out.
        EXPECT_EQ(mission->GetGameObject().ActiveSelf(), !phaseMode);
        panel->Process(0.1f);
        EXPECT_FALSE(On(mission->toggleMonsterRemain));

        // Both clocks are moved to the limit of 10, so the time is over by either one and only the
        // mode can make the difference.
        manager->StageTime = 10.0f;
        manager->PhaseTime = 10.0f;
        panel->Process(0.1f);
        EXPECT_EQ(mission->GetGameObject().ActiveSelf(), !phaseMode);
        EXPECT_EQ(On(mission->toggleMonsterRemain), !phaseMode);
        // In phase mode the text stays at "0" although two monsters are present.
        EXPECT_EQ(Shown(mission->textMonsterRemain), phaseMode ? "0" : "2");
        if (!phaseMode) {
            EXPECT_EQ(mission->textMonsterRemain->GetColor(), kMission);
        }
    }
}

TEST_F(StagePanelTest, TheTimeNumberGoesForGoodOnceTheTimeIsOverAndTheSliderIsNotClamped) {
    auto* panel = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
    ASSERT_NE(panel, nullptr);
    OrvAsset::ImageNumberText* number = panel->textTime.Get();
    // The number holds tenths of a second as an integer: 100 s left is 1000, displayed with one
    // decimal.
    EXPECT_EQ(number->Value(), 1000);
    EXPECT_TRUE(number->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->sliderValue, 0.0f);

    struct Step {
        float stageTime;
        int limit;
        int shown;
        bool active;
        float slider;
    };
    // At 99.95 s, 0.05 s remain, which is half a tenth and shows as 1 rather than 0. At exactly
    // 100 the number is 0 but still visible; it disappears only past the limit. Raising the limit
    // to 200 at 101 s leaves 99 s, yet the number stays hidden, while the slider falls back to 101
    // / 200 = 0.505.
    const Step steps[] = {
        {50.0f, 100, 500, true, 0.5f},   {99.95f, 100, 1, true, 0.9995f}, {100.0f, 100, 0, true, 1.0f},
        {100.5f, 100, 0, false, 1.005f}, {101.0f, 200, 0, false, 0.505f}, {150.0f, 100, 0, false, 1.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stageTime);
        manager->StageTime = step.stageTime;
        stage->timeLimit = step.limit;
        // Past the slider's 0.1 s wait, so each step writes it.
        panel->Process(0.1f);
        EXPECT_EQ(number->GetGameObject().ActiveSelf(), step.active);
        if (step.active) {
            EXPECT_EQ(number->Value(), step.shown);
        }
        EXPECT_FLOAT_EQ(panel->sliderValue, step.slider);
    }
    // The panel's own value ends at 1.5, but the slider widget reads 1, so the limiting shows in
    // the widget and not in sliderValue.
    EXPECT_EQ(panel->sliderTime->Value(), 1.0f);
}

// The first frame writes the slider at once: 10 / 100 = 0.1 after only 0.05 s. The next write is
// due 0.1 s later, so the frame after it keeps the old value and the third, at 0.05 + 0.05, writes
// 20 / 100 = 0.2.
TEST_F(StagePanelTest, TheSliderWaitsATenthOfASecondAndANonPositiveLimitFillsIt) {
    auto* panel = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
    ASSERT_NE(panel, nullptr);
    manager->StageTime = 10.0f;
    panel->Process(0.05f);
    EXPECT_FLOAT_EQ(panel->sliderValue, 0.1f);
    manager->StageTime = 20.0f;
    panel->Process(0.05f);
    EXPECT_FLOAT_EQ(panel->sliderValue, 0.1f);
    panel->Process(0.05f);
    EXPECT_FLOAT_EQ(panel->sliderValue, 0.2f);

    // Zero and negative limits give no usable fraction of time, so the panel takes the slider as
    // full and the number as 0. The limit is set before Ready because the number is checked before
    // any frame runs.
    for (const int limit : {0, -5}) {
        SCOPED_TRACE(limit);
        stage->timeLimit = limit;
        auto* limited = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
        EXPECT_EQ(limited->textTime->Value(), 0);
        limited->Process(0.1f);
        EXPECT_EQ(limited->sliderValue, 1.0f);
    }
}

// The marker is moved by two hooks, at the end of landing and at the start of a phase, and both
// have to obey the same conditions.
TEST_F(StagePanelTest, TheTargetMarkerFollowsTheCoreOnlyWhileLiveAndPresent) {
    GamePlayer* me = platform::GameObject::Create("Player")->AddComponent<CorePlayer>();
    GameBuilding* core = platform::GameObject::Create("Core")->AddComponent<GameBuilding>();
    me->Entity = core;
    manager->Player = me;
    // A target that is not the core. A hook that does nothing leaves it in place, so "not moved"
    // can be told from "moved to the core".
    platform::GameObject* elsewhere = platform::GameObject::Create("Elsewhere");
    struct Case {
        bool live;
        bool indicator;
        bool follows;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "live " << c.live << ", indicator " << c.indicator);
        manager->IsLive = c.live;
        auto* panel = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
        ASSERT_NE(panel, nullptr);
        GameTargetIndicator* marker = panel->indicator.Get();
        ASSERT_NE(marker, nullptr);
        // Only the panel's link is cut. The marker pointer taken above still reaches the object,
        // so the test can see that it was left alone and that the hooks cope with a null
        // indicator.
        if (!c.indicator) panel->indicator = nullptr;
        const std::function<void()> hooks[] = {[&] { panel->OnFinishLand(); }, [&] { panel->OnStartNextPhase(); }};
        for (const auto& hook : hooks) {
            // Reset before each hook, or the second would pass on the strength of what the first
            // had set.
            marker->SetTarget(elsewhere);
            hook();
            EXPECT_EQ(marker->Target(), c.follows ? &core->GetGameObject() : elsewhere);
        }
    }
}

// Frames run here through the shell's Step, unlike in the tests that call Process themselves; the
// inactive manager object keeps them from starting a battle.
TEST_F(StagePanelTest, ThePanelShowsItselfAfterItsDelayUnlessTheStageSaysNot) {
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "disabled" : "automatic");
        stage->DisablePanelAutoShow = disabled;
        auto* panel = Ready<GameProtectionStagePanel>("ingame_stage_panel_protection", MasterStageType::Protection);
        ASSERT_NE(panel, nullptr);
        panel->OnFinishLand();
        // Counts 60 frames to a second and stops three short of the delay: for a delay of 1 s that
        // is 57 frames, with the panel not yet even opening. The 60 frames after that leave time
        // for the rest of the delay and for the opening itself.
        Step(int(panel->data->showDelay * 60.0f) - 3);
        EXPECT_FALSE(panel->mainPanel->IsShowing() || panel->IsShown());
        Step(60);
        EXPECT_EQ(panel->IsShown(), !disabled);
    }
}

// The stage time gauge on its own, with two painted graphics.
class StageTimeGaugeTest : public StagePanelTest {
protected:
    // The base set-up comes first, since the gauge needs its manager and stage. The graphics,
    // colours and times are filled in before Initialize, after which the graphics already have the
    // default colour.
    void SetUp() override {
        StagePanelTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("Gauge");
        gauge = object->AddComponent<GameStageTimeGauge>();
        for (const char* name : {"A", "B"}) {
            platform::GameObject* child = platform::GameObject::Create(name);
            child->GetTransform().SetParent(&object->GetTransform());
            gauge->alertGraphics.emplace_back(child->AddComponent<platform::Image>());
        }
        gauge->defaultColor = platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
        gauge->alertTime = 10.0f;
        gauge->gradientDuration = 1.0f;
        // Runs from red at 0 to blue at 1 with full alpha throughout, so the red and blue channels
        // show how far along the gradient a colour lies.
        gauge->gradient.SetKeys({{platform::Color{1, 0, 0, 1}, 0.0f}, {platform::Color{0, 0, 1, 1}, 1.0f}},
                                {{1.0f, 0.0f}, {1.0f, 1.0f}});
        // A stage whose mission is open.
        stage->type = MasterStageType::Search;
        stage->SearchStage.remainCount = 1;
        gauge->Initialize(*manager);
    }
    // Counts the alert sounds since the test began, so the expected values in a test add up
    // instead of starting again at each step.
    int Alerts() const {
        int count = 0;
        for (const std::string& key : shell->sounds) count += key == "ui/sfx_game_time_alert";
        return count;
    }
    // Reads the first graphic only; the second is checked separately where the alert ends.
    platform::Color Painted() const { return gauge->alertGraphics[0]->GetColor(); }

    GameStageTimeGauge* gauge = nullptr;
};

TEST_F(StageTimeGaugeTest, TheAlertSoundsOncePerEntryAndEndsWithTheMission) {
    EXPECT_EQ(Painted(), gauge->defaultColor);
    struct Step {
        float remain;
        bool alert;
        int sounds;
    };
    // The alert is on from 10 s left down to 0, both ends included, and off at -0.5. The sound
    // belongs to the change from off to on: 10, 5 and 0 in a row sound once, and going back up to
    // 20 and then down to 9 makes it two.
    const Step steps[] = {
        {30.0f, false, 0}, {10.0f, true, 1}, {5.0f, true, 1}, {0.0f, true, 1},
        // More time given, then running out again.
        {20.0f, false, 1}, {9.0f, true, 2},
        // Past the end.
        {-0.5f, false, 2}, {3.0f, true, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.remain);
        gauge->Refresh(step.remain);
        EXPECT_EQ(gauge->alert, step.alert);
        EXPECT_EQ(Alerts(), step.sounds);
        if (!step.alert) {
            EXPECT_EQ(Painted(), gauge->defaultColor);
        }
    }
    // With 3 s left the time alone would keep the alert on, so it is the finished mission that
    // ends it. Both graphics return to the default colour and no further sound is played.
    stage->SearchStage.remainCount = 0;
    gauge->Refresh(3.0f);
    EXPECT_FALSE(gauge->alert);
    EXPECT_EQ(Painted(), gauge->defaultColor);
    EXPECT_EQ(gauge->alertGraphics[1]->GetColor(), gauge->defaultColor);
    EXPECT_EQ(Alerts(), 3);
}

TEST_F(StageTimeGaugeTest, TheGradientRunsInSecondsOfTheCycleAndStandsAtItsStartWithoutOne) {
    struct Case {
        float duration;
        float remain;
        float at;
    };
    // t = alertTime - remain, repeated over the duration.
    const Case cases[] = {{1.0f, 9.75f, 0.25f}, {1.0f, 7.5f, 0.5f}, {2.0f, 6.5f, 1.5f}, {0.0f, 7.5f, 0.0f}, {-1.0f, 7.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.remain << " left");
        gauge->gradientDuration = c.duration;
        gauge->Refresh(c.remain);
        // The expected colour comes from the same gradient, so the test checks the position picked
        // and not how the gradient blends. Green is 0 at both keys, so comparing red and blue is
        // enough.
        const platform::Color expected = gauge->gradient.Evaluate(c.at);
        EXPECT_NEAR(Painted().r, expected.r, 1e-5f);
        EXPECT_NEAR(Painted().b, expected.b, 1e-5f);
    }
}

} // namespace
