/*
 * Drives the stage panels by hand instead of through a running battle. A fixture test has a
 * disabled manager, a stage and a bare page; it makes a panel from its bundled asset with Ready,
 * writes the manager's and the stage's fields directly, then calls Process or an event method such
 * as OnStartNextPhase and looks at the widgets. Process is the panel's own refresh, while Step
 * runs the engine frames that banners and transitions need, so state must be set before the call
 * that is meant to show it. The plain tests at the top check the text and time-sharing functions
 * without a panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameLandmarkStagePanel.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GamePhaseStagePanels.h"
#include "battle/interface/GameSpaceBossStagePanel.h"
#include "battle/interface/GameSpaceshipStagePanel.h"
#include "battle/interface/GameStageTimeGauge.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GameStage.h"
#include "foundation/FakeShell.h"
#include "foundation/ImageNumberText.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ShellClasses.h"
#include "shell/battle/BattleTemplateSource.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The value and the percentage are each signed and each left out when zero; only when both are
// zero does a single dash stand for the whole.
TEST(PhaseStatStringTest, ABonusShowsItsValueAndItsPercentage) {
    struct Case {
        int value;
        float ratio;
        const char* shown;
    };
    // 1e-45 is so close to 0 that it counts as 0 and gives the dash, while 1e-9 does not and gives
    // a rounded +0%. For the halves, 0.125 is 12.5 %, which goes to the even 12 and not to 13.
    const Case cases[] = {
        {120, 0.25f, "+120+25%"}, {0, -0.1f, "-10%"}, {0, 0.0f, "-"},       {-5, 0.0f, "-5"},
        {1, 0.0f, "+1"},          {3, -0.2f, "+3-20%"}, {0, 0.05f, "+5%"}, {0, 1e-45f, "-"},
        // A ratio off 0 by more than float equality still shows, rounded.
        {0, 1e-9f, "+0%"},
        // Halves round to even.
        {0, 0.125f, "+12%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameEndlessStagePanel::GetStatString(c.value, c.ratio), c.shown) << c.value << ", " << c.ratio;
        // Both panels have their own GetStatString, and they must agree on every case.
        EXPECT_EQ(GameStrongholdDefenseStagePanel::GetStatString(c.value, c.ratio), c.shown);
    }
}

// A segment is the whole-number quotient of limit and landmarks, and the seconds left over go to
// the first phase. A phase ends at the limit less one segment for each phase after it.
TEST(LandmarkPhaseShareTest, TheStageTimeIsSharedOutInWholeSecondsPerLandmark) {
    struct Case {
        int timeLimit, landmarks, phase;
        float stageTime;
        bool shared;
        float remaining, segment;
    };
    // With 100 s and 3 landmarks a segment is 33 s. Phase 1 ends at 100 - 2 * 33 = 34, so 24 s
    // remain at 10 s; phase 2 ends at 67, so 17 s remain at 50 s; phase 3 ends at 100, so 90 s
    // remain at 10 s. The remaining time can therefore be longer than the segment.
    const Case cases[] = {
        {100, 3, 1, 10.0f, true, 24.0f, 33.0f},
        {100, 3, 2, 50.0f, true, 17.0f, 33.0f},
        {100, 3, 3, 10.0f, true, 90.0f, 33.0f},
        {100, 1, 1, 10.0f, true, 90.0f, 100.0f},
        // Nothing to share: no landmark, or less than a second each.
        {100, 0, 1, 10.0f, false, 0.0f, 0.0f},
        {2, 3, 1, 0.0f, false, 0.0f, 0.0f},
        {0, 3, 1, 0.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeLimit << " s, " << c.landmarks << " landmarks, phase " << c.phase);
        GameLandmarkStagePanel::PhaseShare share;
        ASSERT_EQ(GameLandmarkStagePanel::SharePhase(c.timeLimit, c.landmarks, c.phase, c.stageTime, share), c.shared);
        // When nothing is shared the function's result is the whole answer, so the contents of
        // share are not looked at.
        if (!c.shared) continue;
        EXPECT_FLOAT_EQ(share.remaining, c.remaining);
        EXPECT_FLOAT_EQ(share.segment, c.segment);
    }
}

// A bundled stage panel made from its asset, on a manager and stage outside a battle and a bare page.
class PhasePanelTest : public testsupport::ShellTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }

    // The classes are registered and the template source is set before any panel is made, since
    // Ready looks its template up and instantiates it from there.
    void SetUp() override {
        ShellTest::SetUp();
        ShellClasses::Register();
        GameInterfaceClasses::Register();
        GlobalResourceManager::SetTemplateSource(BattleTemplateSource::Make());
        manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
        // Never started: with no battle to start, its start would reset the records the tests set.
        manager->SetEnabled(false);
        stage = platform::GameObject::Create("Stage")->AddComponent<GameStage>();
        // The qualified name calls the base class's version directly, so an override in GameStage
        // would not run; the stage only gets tied to the manager.
        stage->GameComponent::Initialize(*manager);
        // Most expected numbers below follow from this limit: 60 s shows as 600, because the time
        // number counts tenths of a second.
        stage->timeLimit = 60;
        manager->Stage = stage;
        page = platform::GameObject::Create("Page")->AddComponent<GamePage>();
        page->Initialize(*manager);
    }
    void TearDown() override {
        // The source is global and would otherwise outlive this test.
        GlobalResourceManager::SetTemplateSource({});
        ShellTest::TearDown();
    }

    // As the page makes it: set up twice.
    template <class T> T* Ready(const std::string& suffix) {
        // Gives null when the template is missing, when no copy is made or when the panel on the
        // copy is not a T, so each test asserts the result before using it.
        const auto made = GameTemplates::Find(GameTemplates::Kind::GameSystem, "ingame_stage_panel_" + suffix);
        if (!made) return nullptr;
        platform::GameObject* copy = made.Instantiate(nullptr);
        T* panel = copy != nullptr ? dynamic_cast<T*>(copy->GetComponent<GameStagePanel>()) : nullptr;
        if (panel == nullptr) return nullptr;
        panel->Initialize(*manager, page);
        // The second set-up must leave the panel as the first did; handlers or counters that
        // doubled here would show in the tests below.
        panel->Initialize(*manager, page);
        return panel;
    }
    static std::string Shown(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "(none)"; }
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }
    // A missing widget reads as -1, which no test here expects as a number, so a lost binding
    // fails instead of passing for a 0.
    static int Number(const platform::Ref<OrvAsset::ImageNumberText>& text) { return text ? text->Value() : -1; }
    static bool Active(const platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    // A banner on its way out still counts as shown to the transition component, so the hiding
    // state has to be ruled out as well.
    static bool BannerUp(const platform::Ref<OrvAsset::UITransitionComponent>& banner) {
        return banner && banner->IsShown() && !banner->IsHiding();
    }

    GameManager* manager = nullptr;
    GameStage* stage = nullptr;
    GamePage* page = nullptr;
};

// The widgets are bound by the asset, not by code here, so a part renamed or dropped in an asset
// shows up as an empty reference in this test.
TEST_F(PhasePanelTest, EveryPhasePanelAssetIsItsKindWithItsParts) {
    auto* endless = Ready<GameEndlessStagePanel>("endless");
    ASSERT_NE(endless, nullptr);
    EXPECT_TRUE(endless->textPhase && endless->phasePanel && endless->textTotalTime && endless->textNewPhase &&
                endless->toggleHp && endless->toggleDef && endless->toggleAtt && endless->toggleMove &&
                endless->toggleResist && endless->textHp && endless->textDef && endless->textAtt && endless->textMove &&
                endless->textResist && endless->textTotalHp && endless->textTotalDef && endless->textTotalAtt &&
                endless->textTotalMove && endless->textTotalResist && endless->indicator && endless->textTime);
    auto* stronghold = Ready<GameStrongholdDefenseStagePanel>("strongholddefense");
    ASSERT_NE(stronghold, nullptr);
    EXPECT_TRUE(stronghold->textPhase && stronghold->phasePanel && stronghold->textNewPhase && stronghold->toggleHp &&
                stronghold->toggleShield && stronghold->toggleAtt && stronghold->toggleResist && stronghold->textHp &&
                stronghold->textShield && stronghold->textAtt && stronghold->textResist && stronghold->textResource &&
                stronghold->textTotalHp && stronghold->textTotalShield && stronghold->textTotalAtt &&
                stronghold->textTotalResist);
    // Both assets pass as a GameLandmarkStagePanel, because the cast in Ready also accepts a
    // derived class. The check after the loop asks for the boss kind itself.
    for (const char* kind : {"landmark", "landmarkboss"}) {
        auto* landmark = Ready<GameLandmarkStagePanel>(kind);
        ASSERT_NE(landmark, nullptr) << kind;
        EXPECT_TRUE(landmark->textPhase && landmark->nextIndicator && landmark->nextIndicator->text) << kind;
    }
    EXPECT_NE(Ready<GameLandmarkBossStagePanel>("landmarkboss"), nullptr);
    auto* boss = Ready<GameSpaceBossStagePanel>("spaceboss");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->textTime && boss->sliderTime && boss->toggleBossImmortal && boss->indicator && boss->timeGauge);
    // Two gauges mean two bosses can be shown in one stage; a later test counts on exactly this
    // number.
    ASSERT_EQ(boss->gauges.size(), 2u);
    for (const auto& gauge : boss->gauges) EXPECT_TRUE(gauge.panel && gauge.gauges.size() == 1u && gauge.gauges[0]);
    auto* ship = Ready<GameSpaceshipStagePanel>("spaceship");
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->panel && ship->toggleFullCharge && ship->gauges.size() == 1u);
    // One indicator for each side, upper first and lower second.
    ASSERT_EQ(ship->pirateShipIndicators.size(), 2u);
    EXPECT_TRUE(ship->pirateShipIndicators[0] && ship->pirateShipIndicators[1]);
    // A charge time of 0 would count as full at once, so the bundled parameter has to be above it.
    EXPECT_GT(ship->chargeTime.FloatValue(), 0.0f);
}

TEST_F(PhasePanelTest, ThePhaseTimeNumberStopsAtZeroAndStaysUp) {
    manager->IsPhaseMode = true;
    auto* panel = Ready<GameEndlessStagePanel>("endless");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Number(panel->textTime), 600);
    // The set-up already fills the time number, but the phase label stays empty until the first
    // Process.
    EXPECT_EQ(Shown(panel->textPhase), "");
    struct Step {
        float phaseTime;
        int shown;
        float slider;
    };
    // At 59.95 s only half a tenth is left and the number still shows 1, so it rounds up and
    // reaches 0 only when the time is really spent. The slider is the plain quotient and is not
    // capped: 75 / 60 = 1.25.
    const Step steps[] = {{0.0f, 600, 0.0f}, {59.95f, 1, 0.99917f}, {60.0f, 0, 1.0f}, {75.0f, 0, 1.25f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.phaseTime);
        manager->PhaseTime = step.phaseTime;
        manager->StageTime = step.phaseTime;
        panel->Process(0.1f);
        EXPECT_EQ(Number(panel->textTime), step.shown);
        // A phase panel keeps its number visible at 0, unlike the timed count that a landmark
        // panel falls back to.
        EXPECT_TRUE(Active(panel->textTime.Get()));
        EXPECT_NEAR(panel->sliderValue, step.slider, 1e-4f);
    }
    // PhaseIndex starts at 0 and the label shows it plus one.
    EXPECT_EQ(Shown(panel->textPhase), "PHASE-1");
    // Neither the time gauge nor the monster count is the phase panel's to refresh.
    EXPECT_FALSE(panel->timeGauge->alert);

    // A time limit of 0 or less has no time to spend: the slider is full.
    stage->timeLimit = 0;
    manager->PhaseTime = 0.0f;
    panel->Process(0.1f);
    EXPECT_EQ(Number(panel->textTime), 0);
    EXPECT_FLOAT_EQ(panel->sliderValue, 1.0f);
}

TEST_F(PhasePanelTest, TheEndlessPanelShowsTheTimeSurvivedToTheHundredth) {
    auto* panel = Ready<GameEndlessStagePanel>("endless");
    ASSERT_NE(panel, nullptr);
    // 75.5 s is one minute, 15 s and 50 hundredths; the hundredths stand in a smaller size. The
    // record function takes milliseconds, hence 75500, and must give the same text so that a
    // running time and a stored record look alike.
    manager->LiveTime = 75.5f;
    panel->Process(0.1f);
    EXPECT_EQ(Shown(panel->textTotalTime), "1:15.<size=26>50</size>");
    EXPECT_EQ(Shown(panel->textTotalTime), Common::GetEndlessModeRecordString(75500, 26));
    // Below a minute the minutes are left out, and the extra 4 ms do not reach the hundredths.
    manager->LiveTime = 9.004f;
    panel->Process(0.1f);
    EXPECT_EQ(Shown(panel->textTotalTime), "9.<size=26>00</size>");
}

TEST_F(PhasePanelTest, ANewEndlessPhaseShowsItsStepForThreeRealSecondsAndTheTotals) {
    manager->GameMode = MasterGameModeType::Endless;
    manager->IsPhaseMode = true;
    auto* panel = Ready<GameEndlessStagePanel>("endless");
    ASSERT_NE(panel, nullptr);
    // Nothing has been added up before the first new phase, so the total is the dash.
    EXPECT_EQ(Shown(panel->textTotalHp), "-");
    EXPECT_FALSE(BannerUp(panel->phasePanel));

    // Phase 2: the first row of the bundled settings (hp 10 and 5 %, def 0, att 1 and 3 %, no move, no resist).
    manager->StartNextPhase();
    // The manager has to move on first: the panel is handed no phase and shows the one the manager
    // has reached.
    panel->OnStartNextPhase();
    EXPECT_EQ(Shown(panel->textNewPhase), "PHASE 2");
    EXPECT_EQ(Shown(panel->textHp), "+10+5%");
    EXPECT_EQ(Shown(panel->textDef), "-");
    EXPECT_EQ(Shown(panel->textAtt), "+1+3%");
    EXPECT_EQ(Shown(panel->textMove), "-");
    // The toggles for defence and movement are on although their texts are dashes. Only resist is
    // switched off when the row has none.
    EXPECT_TRUE(On(panel->toggleHp) && On(panel->toggleDef) && On(panel->toggleAtt) && On(panel->toggleMove));
    EXPECT_FALSE(On(panel->toggleResist));
    // After a single step the total equals that step.
    EXPECT_EQ(Shown(panel->textTotalHp), "+10+5%");
    panel->Process(0.1f);
    EXPECT_EQ(Shown(panel->textPhase), "PHASE-2");

    // The banner keeps to real time: a paused battle does not hold it up.
    platform::Time::SetTimeScale(0.0f);
    Step(1);
    EXPECT_TRUE(BannerUp(panel->phasePanel));
    // 150 frames of 1/60 s are 2.5 s, still short of the banner's three seconds.
    Step(150, 1.0f / 60.0f);
    EXPECT_TRUE(BannerUp(panel->phasePanel));

    // A phase that starts while the banner is up overlaps it; the first routine hides it at its own end.
    manager->StartNextPhase();
    panel->OnStartNextPhase();
    EXPECT_EQ(Shown(panel->textNewPhase), "PHASE 3");
    // The totals add up over the phases: 10 + 10 and 5 % + 5 %.
    EXPECT_EQ(Shown(panel->textTotalHp), "+20+10%");
    // Another 40 frames bring the first banner to about 3.2 s, past its end, while the second
    // phase's banner is less than a second old. The banner is down all the same, which shows that
    // the older routine was not cancelled or extended.
    Step(40, 1.0f / 60.0f);
    EXPECT_FALSE(BannerUp(panel->phasePanel));

    // The third row carries a resist of 5: the banner shows it.
    for (int phase = 4; phase <= 7; ++phase) {
        manager->StartNextPhase();
        panel->OnStartNextPhase();
    }
    // The index counts rows from 0, so 2 is the third row.
    EXPECT_EQ(manager->EndlessMode().statIndex, 2);
    EXPECT_TRUE(On(panel->toggleResist));
    EXPECT_EQ(Shown(panel->textResist), "+5%");
}

TEST_F(PhasePanelTest, TheStrongholdPanelShowsThePhaseResourceAndItsRows) {
    auto* panel = Ready<GameStrongholdDefenseStagePanel>("strongholddefense");
    ASSERT_NE(panel, nullptr);
    // Read from the master data instead of written out, so a changed setting does not break the
    // test.
    EXPECT_EQ(Shown(panel->textResource),
              "+" + std::to_string(MasterData::StrongholdDefenseModeSetting().PhaseResource()));
    EXPECT_EQ(Shown(panel->textTotalShield), "-");
    EXPECT_FALSE(BannerUp(panel->phasePanel));
    // Called directly, without a phase start. The last flag is false and the resist toggle stays
    // off.
    panel->ShowNewPhasePanel(true, true, true, false);
    EXPECT_EQ(Shown(panel->textNewPhase), "PHASE 1");
    EXPECT_EQ(Shown(panel->textHp), "+10+5%");
    EXPECT_FALSE(On(panel->toggleResist));
    Step(1);
    EXPECT_TRUE(BannerUp(panel->phasePanel));
    // Enough frames for the banner to run out and finish hiding.
    Step(200);
    EXPECT_FALSE(BannerUp(panel->phasePanel));
}

// Landmarks ----------------------------------------------------------------------------------------

class LandmarkPanelTest : public PhasePanelTest {
protected:
    void SetUp() override {
        PhasePanelTest::SetUp();
        // 100 s over three landmarks gives segments of 33 s, as in the table of the sharing test.
        stage->timeLimit = 100;
        for (int i = 0; i < 3; ++i) {
            auto* landmark =
                platform::GameObject::Create("Landmark" + std::to_string(i + 1))->AddComponent<GameBuilding>();
            // The position in this list is the landmark's order; the panel takes the number of
            // phases from its size.
            manager->Landmarks.emplace_back(landmark);
        }
    }
    // The index starts at 0 although the names start at 1, so Landmark(1) is the object called
    // Landmark2.
    platform::GameObject* Landmark(size_t index) const { return &manager->Landmarks[index]->GetGameObject(); }
};

TEST_F(LandmarkPanelTest, EachPhaseCountsItsShareOfTheStageTime) {
    auto* panel = Ready<GameLandmarkStagePanel>("landmark");
    ASSERT_NE(panel, nullptr);
    manager->StageTime = 10.0f;
    panel->Process(0.1f);
    // 24 s of phase 1 remain, shown as 240 tenths. The slider fills with the time used, 1 - 24 /
    // 33, or about 0.27.
    EXPECT_EQ(Number(panel->textTime), 240);
    EXPECT_NEAR(panel->sliderValue, 1.0f - 24.0f / 33.0f, 1e-5f);
    EXPECT_EQ(Shown(panel->textPhase), "PHASE-1/3");
    manager->PhaseIndex = 2;
    // One second past the end of the last phase the remaining time is -1 s; the number is held at
    // 0 and stays visible.
    manager->StageTime = 101.0f;
    panel->Process(0.1f);
    EXPECT_EQ(Number(panel->textTime), 0);
    EXPECT_TRUE(Active(panel->textTime.Get()));
    EXPECT_EQ(Shown(panel->textPhase), "PHASE-3/3");
}

TEST_F(LandmarkPanelTest, WithoutAShareToCountTheWholeStageTimeCountsDown) {
    // Shares of 0 s (2 s over 3 landmarks), then no landmark.
    for (const int limit : {2, 100}) {
        SCOPED_TRACE(limit);
        stage->timeLimit = limit;
        // 100 s could be shared among three landmarks, so this round needs an empty list to reach
        // the fallback.
        if (limit == 100) manager->Landmarks.clear();
        auto* panel = Ready<GameLandmarkStagePanel>("landmark");
        ASSERT_NE(panel, nullptr);
        manager->StageTime = 1.0f;
        panel->Process(0.1f);
        // After 1 s the limits leave 1 s and 99 s, shown as 10 and 990. The slider is the used
        // part of the whole limit, 0.5 and 0.01.
        EXPECT_EQ(Number(panel->textTime), (limit - 1) * 10);
        EXPECT_NEAR(panel->sliderValue, 1.0f / static_cast<float>(limit), 1e-5f);
        // As on a timed stage the number goes once the time is over.
        manager->StageTime = static_cast<float>(limit) + 1.0f;
        panel->Process(0.1f);
        EXPECT_FALSE(Active(panel->textTime.Get()));
        // The next round's panel is set up with the time back at 0.
        manager->StageTime = 0.0f;
    }
}

TEST_F(LandmarkPanelTest, TheNextLandmarkIsMarkedUntilTheLastPhase) {
    auto* panel = Ready<GameLandmarkStagePanel>("landmark");
    ASSERT_NE(panel, nullptr);
    GameTargetIndicator* next = panel->nextIndicator.Get();
    panel->SetTargetIndicator();
    EXPECT_EQ(next->Target(), nullptr) << "not live yet";
    // Before the battle is live no landmark is marked, and the same call made again afterwards
    // sets the target.
    manager->IsLive = true;
    panel->SetTargetIndicator();
    // In phase index 0 the landmark to come is at index 1, and the text gives its place counted
    // from 1.
    EXPECT_EQ(next->Target(), Landmark(1));
    EXPECT_EQ(Shown(next->text), "2");
    manager->PhaseIndex = 1;
    panel->OnStartNextPhase();
    EXPECT_EQ(next->Target(), Landmark(2));
    EXPECT_EQ(Shown(next->text), "3");
    manager->PhaseIndex = 2;
    panel->OnStartNextPhase();
    // Index 3 lies past the three landmarks, so the target is cleared instead of read out of
    // range. The text is still written as 4, but marks nothing.
    EXPECT_EQ(next->Target(), nullptr);
    EXPECT_EQ(Shown(next->text), "4");
}

// Space bosses -------------------------------------------------------------------------------------

class SpaceBossPanelTest : public PhasePanelTest {
protected:
    // A unit with just the fields the panel looks at. The maximum is 100, so a ratio of 0.5
    // becomes 50 health and a half-filled gauge.
    GameUnit* Boss(const std::string& name, float hpRatio) {
        auto* boss = platform::GameObject::Create(name)->AddComponent<GameUnit>();
        boss->IsValid = true;
        boss->baseProperty.hp = 100;
        boss->property.hpMax = 100;
        boss->property.hp = static_cast<int>(hpRatio * 100.0f);
        return boss;
    }
    void Die(GameUnit& boss) {
        boss.IsDead = true;
        // The event goes out while the stage still points at the boss; the pointer is cleared only
        // after the handlers have run.
        boss.OnDieEntity().Invoke(boss);
        stage->Boss = nullptr;
    }
    static bool Up(const GameSpaceBossStagePanel::GaugeInfo& gauge) {
        return gauge.panel && gauge.panel->IsShown() && !gauge.panel->IsHiding();
    }
};

TEST_F(SpaceBossPanelTest, EachBossTakesTheNextGaugeUntilNoneIsLeft) {
    auto* panel = Ready<GameSpaceBossStagePanel>("spaceboss");
    ASSERT_NE(panel, nullptr);
    // -1 means no gauge has been taken yet. The index moves on by one for each boss and never goes
    // back.
    EXPECT_EQ(panel->gaugeIndex, -1);
    EXPECT_FALSE(Up(panel->gauges[0]) || Up(panel->gauges[1]));

    GameUnit* first = Boss("Boss1", 0.5f);
    stage->Boss = first;
    panel->Process(0.1f);
    // The gauge is assigned at once, within the Process that first sees the boss; its panel needs
    // the frames after it to come up.
    ASSERT_EQ(panel->CurrentGauge(), &panel->gauges[0]);
    Step(60);
    EXPECT_TRUE(Up(panel->gauges[0]));
    panel->Process(0.1f);
    EXPECT_FLOAT_EQ(panel->gauges[0].gauges[0]->FillAmount(), 0.5f);
    EXPECT_FALSE(On(panel->toggleBossImmortal));
    first->property.isImmortal = true;
    panel->Process(0.1f);
    EXPECT_TRUE(On(panel->toggleBossImmortal));

    Die(*first);
    // The death handler lets go of the gauge without waiting for a Process, while the gauge's
    // panel takes some frames to hide.
    EXPECT_EQ(panel->CurrentGauge(), nullptr);
    Step(60);
    EXPECT_FALSE(Up(panel->gauges[0]));

    GameUnit* second = Boss("Boss2", 1.0f);
    stage->Boss = second;
    panel->Process(0.1f);
    // The second boss gets the second gauge although the first is free again: a used gauge is not
    // handed out twice.
    EXPECT_EQ(panel->CurrentGauge(), &panel->gauges[1]);
    Die(*second);

    // The third boss finds no gauge left.
    stage->Boss = Boss("Boss3", 1.0f);
    // Several frames, because a boss without a gauge is looked at again each time, and the index
    // must not creep past the last gauge.
    for (int frame = 0; frame < 3; ++frame) panel->Process(0.1f);
    EXPECT_EQ(panel->CurrentGauge(), nullptr);
    EXPECT_EQ(panel->gaugeIndex, 1);
}

TEST_F(SpaceBossPanelTest, AGoneOrDeadBossTakesNoGaugeAndAGonePanelLeavesNoHandler) {
    auto* panel = Ready<GameSpaceBossStagePanel>("spaceboss");
    ASSERT_NE(panel, nullptr);
    GameUnit* dead = Boss("Dead", 0.0f);
    // A boss that is already dead when the panel first sees it would never raise its death event
    // again, so it must not use up a gauge.
    dead->IsDead = true;
    stage->Boss = dead;
    panel->Process(0.1f);
    EXPECT_EQ(panel->gaugeIndex, -1);

    GameUnit* boss = Boss("Boss", 1.0f);
    stage->Boss = boss;
    panel->Process(0.1f);
    ASSERT_NE(panel->CurrentGauge(), nullptr);
    // Counted after the panel has subscribed. Comparing with one less leaves room for handlers
    // that are not the panel's.
    const size_t handlers = boss->OnDieEntity().Count();
    platform::Object::DestroyImmediate(&panel->GetGameObject());
    // The panel is gone: its death handler went with it.
    EXPECT_EQ(boss->OnDieEntity().Count(), handlers - 1);
    boss->IsDead = true;
    // Raising the event now would run into the destroyed panel if its handler were still there.
    boss->OnDieEntity().Invoke(*boss);
}

TEST_F(SpaceBossPanelTest, TheSecondPhaseCountsItsOwnTimeAndNothingWhileItGetsReady) {
    auto* panel = Ready<GameSpaceBossStagePanel>("spaceboss");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Number(panel->textTime), 600);
    manager->StageTime = 20.0f;
    panel->Process(0.1f);
    EXPECT_EQ(Number(panel->textTime), 400);
    EXPECT_NEAR(panel->sliderValue, 20.0f / 60.0f, 1e-5f);

    // While the second phase gets ready the display stands still: at 30 s the number would be 300,
    // but it keeps the 400 from 20 s.
    stage->SpaceBossStage.isSecondPhaseReady = true;
    manager->StageTime = 30.0f;
    panel->Process(0.1f);
    EXPECT_EQ(Number(panel->textTime), 400);
    EXPECT_NEAR(panel->sliderValue, 20.0f / 60.0f, 1e-5f);

    stage->SpaceBossStage.isSecondPhaseReady = false;
    stage->SpaceBossStage.isSecondPhase = true;
    // The second phase starts its own count at 30 s and has the whole limit again. At 45 s it has
    // used 15 s, so 45 s are left, shown as 450, and the slider stands at a quarter.
    stage->SpaceBossStage.secondPhaseTime = 30.0f;
    manager->StageTime = 45.0f;
    panel->Process(0.1f);
    EXPECT_EQ(Number(panel->textTime), 450);
    EXPECT_NEAR(panel->sliderValue, 15.0f / 60.0f, 1e-5f);

    // 61 s into a second phase of 60 s the time is over and the number goes away.
    manager->StageTime = 91.0f;
    panel->Process(0.1f);
    EXPECT_FALSE(Active(panel->textTime.Get()));
}

// Spaceships ---------------------------------------------------------------------------------------

TEST_F(PhasePanelTest, TheChargeFillsOnceLandedAndASignalSpendsItOnlyWhenFull) {
    auto* panel = Ready<GameSpaceshipStagePanel>("spaceship");
    ASSERT_NE(panel, nullptr);
    const float full = panel->chargeTime.FloatValue();
    // Process adds the time it is given to the charge, but only once the lander is down and the
    // battle is live.
    panel->Process(1.0f);
    EXPECT_FLOAT_EQ(panel->charge, 0.0f) << "not landed";
    manager->IsLand = true;
    manager->IsLive = true;
    panel->Process(full / 2.0f);
    EXPECT_FLOAT_EQ(panel->gauges[0]->FillAmount(), 0.5f);
    EXPECT_FALSE(On(panel->toggleFullCharge));
    panel->OnSignalLandmark();
    EXPECT_FLOAT_EQ(panel->charge, full / 2.0f) << "a signal before full keeps the charge";
    panel->Process(full);
    EXPECT_TRUE(On(panel->toggleFullCharge));
    // Half a charge plus a full one. The surplus stays in the field, so code that reads the charge
    // must not take chargeTime as its upper bound.
    EXPECT_FLOAT_EQ(panel->charge, full * 1.5f) << "not capped";

    // A charge time of 0 or less counts as full from the start.
    for (const char* id : {"no_such_parameter", "mg_artifact_charge_time"}) {
        SCOPED_TRACE(id);
        panel->chargeTime = Parameter(id);
        panel->charge = 0.0f;
        // A step of 0 s refreshes the widgets without adding charge. With the same empty charge,
        // the missing parameter must read as full and the bundled one as empty.
        panel->Process(0.0f);
        const bool none = std::string(id) == "no_such_parameter";
        EXPECT_EQ(On(panel->toggleFullCharge), none);
        EXPECT_FLOAT_EQ(panel->ChargeRatio(), none ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(panel->gauges[0]->FillAmount(), none ? 1.0f : 0.0f);
    }
}

TEST_F(PhasePanelTest, TheChargePanelGoesWithTheLiveBattle) {
    auto* panel = Ready<GameSpaceshipStagePanel>("spaceship");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->panel->IsShown());
    manager->IsLand = true;
    manager->IsLive = true;
    // The charge panel comes up through this call, and the battle must already be live by then.
    panel->OnShowEnd();
    Step(60);
    EXPECT_TRUE(panel->isLive);
    EXPECT_TRUE(panel->panel->IsShown());
    manager->IsLive = false;
    // The panel keeps its own isLive and compares it with the manager's in Process; that is where
    // the end of the battle is noticed and the hiding starts.
    panel->Process(0.1f);
    Step(60);
    EXPECT_FALSE(panel->isLive);
    EXPECT_FALSE(panel->panel->IsShown());
}

TEST_F(PhasePanelTest, PirateShipsAreMarkedOnTheirSideWhileThere) {
    auto* panel = Ready<GameSpaceshipStagePanel>("spaceship");
    ASSERT_NE(panel, nullptr);
    // The panel starts listening to the stage's ship events here, so ships that appear earlier
    // would not be marked.
    panel->OnFinishLand();
    auto* upper = platform::GameObject::Create("Upper")->AddComponent<GamePirateShip>();
    auto* lower = platform::GameObject::Create("Lower")->AddComponent<GamePirateShip>();
    GameStage::SpaceshipStageInfo::PirateShipInfo up;
    up.isUpside = true;
    up.ship = upper;
    GameStage::SpaceshipStageInfo::PirateShipInfo down;
    // The side is left at its default, which is the lower one and so the second indicator.
    down.ship = lower;
    stage->onPirateShipAppear.Invoke(up);
    stage->onPirateShipAppear.Invoke(down);
    EXPECT_EQ(panel->pirateShipIndicators[0]->Target(), &upper->GetGameObject());
    EXPECT_EQ(panel->pirateShipIndicators[1]->Target(), &lower->GetGameObject());
    // Only the indicator on the destroyed ship's side is cleared.
    stage->onPirateShipDestroy.Invoke(up);
    EXPECT_EQ(panel->pirateShipIndicators[0]->Target(), nullptr);
    EXPECT_EQ(panel->pirateShipIndicators[1]->Target(), &lower->GetGameObject());

    // A second landing does not listen twice, and a panel that is gone leaves no handler on the stage's events.
    panel->OnFinishLand();
    EXPECT_EQ(stage->onPirateShipAppear.Count(), 1u);
    EXPECT_EQ(stage->onPirateShipDestroy.Count(), 1u);
    platform::Object::DestroyImmediate(&panel->GetGameObject());
    EXPECT_EQ(stage->onPirateShipAppear.Count(), 0u);
    EXPECT_EQ(stage->onPirateShipDestroy.Count(), 0u);
    // With both handlers gone these calls must do nothing; one left behind would reach the
    // destroyed panel.
    stage->onPirateShipAppear.Invoke(up);
    stage->onPirateShipDestroy.Invoke(down);
}

} // namespace
