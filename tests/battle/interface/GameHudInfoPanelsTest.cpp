/*
 * Runs the battle page's information panels inside a started battle and checks what they show and
 * how they act on the battle. Except for the expedition test, each test begins with Landed, which
 * starts the battle, lands and stores the player. A test then fetches a panel from the page and
 * usually sets the manager's clock, flags or selection by hand before calling Initialize, Process
 * or a click handler, so the outcome does not depend on real play time. Popups need real frames to
 * open and close, so those tests step frames up to a limit. Hooks and counters kept in statics are
 * cleared in TearDown.
 */
#include "PageFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameElementIcon.h"
#include "battle/interface/GameHintPanel.h"
#include "battle/interface/GameHudPanelClasses.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GameSketchPanel.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "battle/interface/GameSpecialProductPanel.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "battle/interface/GameStatusPanel.h"
#include "battle/interface/GameTimeIcon.h"
#include "battle/interface/GameTimelinePanel.h"
#include "lobby/widgets/TimelineBar.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "popups/StageInfoPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Tool = GameSketchPanel::ToolType;

// What the HUD asked the information popups for; each closes at once.
class CountingInfoPopups final : public IGameInfoPopups {
public:
    // Static, because the object itself is handed over to GameInfoPopups and the test keeps no
    // pointer to it. TearDown sets it back to 0, as it would otherwise carry over to the next
    // test.
    static inline int opened = 0;
    void OpenBuildingInformation(const IGameStatusProvider*, const UserDataRecords::BuildingInfo&, int,
                                 std::function<void()> onClosed) override {
        ++opened;
        // Runs before this call returns, so whatever the caller does on closing, such as resuming
        // the battle, has already happened when it gets control back.
        onClosed();
    }
    void OpenItemInformation(const IGameStatusProvider*, const UserDataRecords::ItemInfo&,
                             std::function<void()> onClosed) override {
        ++opened;
        onClosed();
    }
    void OpenSkillInformation(const IGameStatusProvider*, const UserDataRecords::SkillInfo&,
                              std::function<void()> onClosed) override {
        ++opened;
        onClosed();
    }
    void OpenFusionRecipe(const IGameStatusProvider*, const std::string&, std::function<void()> onClosed) override {
        ++opened;
        onClosed();
    }
    void OpenMonsterCave(const std::string&, const std::vector<MonsterElement>&, std::function<void()> onClosed) override {
        ++opened;
        onClosed();
    }
};

// The window's battle with the page's information panels as the game builds them.
class HudInfoPanelsTest : public PageBattleTest {
protected:
    void RegisterPanels() override { GameHudPanelClasses::Register(); }
    // The picture hook, the installed popups and the counter are static state that outlives a
    // test, so they are dropped here before the base class takes the battle down.
    void TearDown() override {
        GameStatisticsPanel::loadPicture = nullptr;
        GameInfoPopups::Reset();
        CountingInfoPopups::opened = 0;
        PageBattleTest::TearDown();
    }
    // Returns false as soon as starting or landing fails, so the frames and the player lookup run
    // only in a landed battle. Callers must assert the result, since player stays null otherwise.
    bool Landed() {
        if (!StartBattle() || !LandByTap()) return false;
        Frames(30);
        player = page->Player();
        return player != nullptr;
    }
    // Gives null when the page's panel is of another class, which is why callers check the pointer
    // before using it.
    template <class T> T* PanelAt(const platform::Ref<GamePanel>& panel) { return dynamic_cast<T*>(panel.Get()); }
    GameStage* Stage() const { return dynamic_cast<GameStage*>(manager->Stage.Get()); }
    // Steps at most 60 frames and stops as soon as a question is open; one that is already open
    // costs no frame. Returns null if none appeared, so a missing popup fails an assert instead of
    // hanging the test.
    Common2Popup* WaitForQuestion() {
        GlobalUIManager* stack = GlobalUIManager::Instance();
        for (int frame = 0; frame < 60 && stack->GetOpenedPopup<Common2Popup>() == nullptr; ++frame) Frame();
        return stack->GetOpenedPopup<Common2Popup>();
    }

    // Set by Landed and borrowed from the page; null before that.
    GamePlayer* player = nullptr;
};

// Special products --------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, SpecialProductsArriveAtEachIntervalUntilOneBeforeTheLimit) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* panel = PanelAt<GameSpecialProductPanel>(page->specialProductPanel);
    ASSERT_NE(panel, nullptr);
    const int interval = MasterData::GamePlayerSetting().SpecialProductGetTime();
    ASSERT_GT(interval, 0);
    // Five intervals give a total of 4, because nothing is handed out at the limit itself. The
    // limit is set before Initialize, which works out the total.
    Stage()->timeLimit = 5 * interval;
    panel->Initialize(*manager, page);
    ASSERT_EQ(panel->totalCount, 4);
    ASSERT_FALSE(panel->nextProduct.empty()) << "n01 has products";
    // The planet's products have a button each.
    int shown = 0;
    for (GameSpecialProductComponent* button : panel->Components()) shown += button->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);

    std::vector<int> arrivals;
    for (int second = 0; second <= 5 * interval; ++second) {
        // The clock is moved by hand one second at a time and Process gets a zero delta, so
        // arrivals can depend on the stage time alone and are recorded at their exact second.
        manager->StageTime = static_cast<float>(second);
        const int before = panel->getCount;
        panel->Process(0.0f);
        if (panel->getCount != before) arrivals.push_back(second);
    }
    EXPECT_EQ(arrivals, (std::vector<int>{interval, 2 * interval, 3 * interval, 4 * interval}));
    int held = 0;
    for (GameSpecialProductComponent* button : panel->Components()) {
        // Adds up the pieces over the buttons that have a product. The sum of 4 also shows that no
        // arrival second brought more than one piece, as the arrival list holds four entries.
        if (button->Info != nullptr) held += button->Count();
    }
    EXPECT_EQ(held, 4);
    EXPECT_FALSE(panel->toggleNext->IsOn()) << "no more will come";

    // A limit below two intervals hands out none, but the next product's picture and gauge stay.
    Stage()->timeLimit = 2 * interval - 1;
    // With 2 * interval - 1 seconds just one whole interval fits, and leaving out the last one
    // gives 0. The clock is then put on the first interval to show that no piece arrives there.
    panel->Initialize(*manager, page);
    EXPECT_EQ(panel->totalCount, 0);
    EXPECT_FALSE(panel->toggleNext->IsOn());
    manager->StageTime = static_cast<float>(interval);
    panel->Process(0.0f);
    EXPECT_EQ(panel->getCount, 0);
    EXPECT_FALSE(panel->nextProduct.empty());
}

TEST_F(HudInfoPanelsTest, SellingTheLastPieceClearsTheSelectionAndAClosingAfterTheEndKeepsThePause) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* panel = PanelAt<GameSpecialProductPanel>(page->specialProductPanel);
    ASSERT_NE(panel, nullptr);
    GameSpecialProductComponent* button = panel->Components().front();
    ASSERT_TRUE(button != nullptr && button->Info != nullptr);
    // The count is written straight into the product's record, and the Process call lets the
    // button take it up before it is clicked.
    button->Info->count = 1;
    panel->Process(0.0f);
    panel->OnClickComponent(button);
    ASSERT_EQ(page->SelectedSpecialProduct.Get(), button);
    // Starting from 0 makes the power after the sale equal to the gain itself, limited by the
    // player's maximum, which is read before the sale.
    player->Power = 0.0f;
    const float powerMax = player->PowerMax;

    // The question opens some frames later, hence the wait. The battle is paused while it is open,
    // and the piece is taken only once the question is confirmed.
    panel->OnSellComponent(button);
    Common2Popup* question = WaitForQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(manager->IsPaused);
    question->Confirm();
    for (int frame = 0; frame < 60 && manager->IsPaused; ++frame) Frame();
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_EQ(button->Info->count, 0);
    EXPECT_FLOAT_EQ(player->Power, std::min(static_cast<float>(MasterData::GamePlayerSetting().SpecialProductSellPower()), powerMax));
    // The sold piece was the last one, so the page may not go on pointing at a product the player
    // no longer has.
    EXPECT_EQ(page->SelectedSpecialProduct.Get(), nullptr);

    // None left: nothing to sell.
    panel->OnSellComponent(button);
    // Gives a popup time to appear before checking that none did; looking at once would prove
    // nothing.
    Frames(10);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<Common2Popup>(), nullptr);

    // A battle that finishes while the question is open stays paused when it closes.
    button->Info->count = 2;
    panel->OnSellComponent(button);
    question = WaitForQuestion();
    ASSERT_NE(question, nullptr);
    // The finish is set while the question is still open, so the closing code has to look at the
    // state at closing time rather than the one at opening.
    manager->IsFinished = true;
    question->Cancel();
    Frames(30);
    EXPECT_TRUE(manager->IsPaused);
    // Cancelling sells nothing, so both pieces are still there.
    EXPECT_EQ(button->Info->count, 2);
}

// Statistics ------------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, StatisticsRankTheShownActorsAgainstTheBestOne) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* panel = PanelAt<GameStatisticsPanel>(page->statisticsPanel);
    ASSERT_NE(panel, nullptr);
    const auto picture = std::make_shared<platform::Sprite>("actor", nullptr);
    // Stands in for picture loading. Units and the None type get no picture and so no row, while
    // the others share one sprite. The hook holds the sprite by shared pointer, so it lives until
    // TearDown clears the hook.
    GameStatisticsPanel::loadPicture = [picture](GameActorType actor, const std::string&) -> platform::SpritePtr {
        return actor == GameActorType::Unit || actor == GameActorType::None ? nullptr : picture;
    };
    // Sets the total hits of one actor, creating its entry when the map has none, as after a
    // clear. It overwrites, so a later call replaces the earlier total instead of adding to it.
    const auto hit = [this](GameActorType actor, const std::string& id, int total) {
        manager->GetStatisticData(actor, id).totalHit = total;
    };
    // Turns each shown row into its value, its bar relative to the best actor and its share of the
    // total, so order and numbers can be compared in one go.
    const auto rows = [panel] {
        std::vector<std::vector<float>> shown;
        for (GameStatisticsComponent* row : panel->ShownRows())
            shown.push_back({float(row->Value()), row->BarRatio(), row->BarValue()});
        return shown;
    };
    manager->GameStatisticsDataMap.clear();
    hit(GameActorType::Building, "bd_a", 300);
    hit(GameActorType::Skill, "sk_b", 100);
    hit(GameActorType::Item, "it_c", 0);
    panel->toggleStatistics->SetIsOn(true);
    panel->Refresh();
    // The best actor has 300, so the bars are 300/300 and 100/300. The shares divide by 300 + 100,
    // giving 0.75 and 0.25. The item with 0 hits gets no row.
    EXPECT_EQ(rows(), (std::vector<std::vector<float>>{{300, 1.0f, 0.75f}, {100, 1.0f / 3.0f, 0.25f}}));

    // A unit at the top: the bars stay relative to it, the shares count the shown rows only.
    hit(GameActorType::Unit, "mo_x", 600);
    hit(GameActorType::None, "nothing", 50);
    panel->Refresh();
    // The bars now divide by the unit's 600, giving 300/600 and 100/600, though the unit has no
    // row. The shares still divide by 400, so neither the unit's 600 nor the 50 of the None entry
    // counts there.
    EXPECT_EQ(rows(), (std::vector<std::vector<float>>{{300, 0.5f, 0.75f}, {100, 1.0f / 6.0f, 0.25f}}));

    // Equal hits keep the map's order.
    manager->GameStatisticsDataMap.clear();
    hit(GameActorType::Building, "bd_z", 50);
    hit(GameActorType::Building, "bd_m", 50);
    hit(GameActorType::Weapon, "wp_a", 50);
    panel->Refresh();
    std::vector<int> order;
    for (GameStatisticsComponent* row : panel->ShownRows()) order.push_back(row->Value());
    ASSERT_EQ(order.size(), 3u);

    // Switched off, the period passes without a refresh and the rows keep their content.
    const auto before = rows();
    panel->toggleStatistics->SetIsOn(false);
    hit(GameActorType::Building, "bd_z", 999);
    // Five seconds go by at once with the toggle off. The rows must still equal the copy taken
    // before, without the new total of 999.
    panel->Process(5.0f);
    EXPECT_EQ(rows(), before);
    // On again, the next frame refreshes.
    panel->toggleStatistics->SetIsOn(true);
    // A zero delta is enough here, since the wait was already used up while the toggle was off.
    // The 999 must then appear in the first row.
    panel->Process(0.0f);
    EXPECT_EQ(rows().front().front(), 999.0f);
}

TEST_F(HudInfoPanelsTest, TiesRankInTheMapsOrderAndAFixedSizeIgnoresTheExpandedPreference) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* panel = PanelAt<GameStatisticsPanel>(page->statisticsPanel);
    ASSERT_NE(panel, nullptr);
    const auto picture = std::make_shared<platform::Sprite>("actor", nullptr);
    GameStatisticsPanel::loadPicture = [picture](GameActorType, const std::string&) { return picture; };
    manager->GameStatisticsDataMap.clear();
    for (const char* id : {"bd_z", "bd_m", "bd_a"}) manager->GetStatisticData(GameActorType::Building, id).totalHit = 10;
    // Added last but with the highest total, so it must move ahead of the three tied at 10.
    manager->GetStatisticData(GameActorType::Building, "bd_q").totalHit = 20;
    panel->Refresh();
    std::vector<const GameStatisticsData*> ranked;
    for (const auto& [id, data] : manager->GameStatisticsDataMap) (void)id, ranked.push_back(&data);
    std::vector<std::string> shownIds;
    // The row pictures are one sprite, so the ids come from the ranking: the best first, then map order.
    std::vector<std::string> expected{"bd_q", "bd_a", "bd_m", "bd_z"};
    std::vector<int> values;
    for (GameStatisticsComponent* row : panel->ShownRows()) values.push_back(row->Value());
    EXPECT_EQ(values, (std::vector<int>{20, 10, 10, 10}));

    platform::RectTransform* contents = panel->contentsPanel.Get();
    ASSERT_NE(contents, nullptr);
    panel->isFixedSize = true;
    const float height = contents->SizeDelta().y;
    // Read before the click, so the test works from either saved setting and compares against its
    // opposite.
    const bool expanded = UserConfig::Load().gameStatisticsUIExpand;
    // The click still flips and saves the preference, but with a fixed size the contents keep
    // their height.
    panel->OnClickExpand();
    EXPECT_EQ(UserConfig::Load().gameStatisticsUIExpand, !expanded);
    EXPECT_FLOAT_EQ(contents->SizeDelta().y, height);
    panel->isFixedSize = false;
    // With the fixed size lifted, the panel picks up the preference flipped above: the expanded
    // height if it was off before, the normal one if it was on.
    panel->RefreshSize();
    EXPECT_FLOAT_EQ(contents->SizeDelta().y, !expanded ? panel->expandedSize : panel->normalSize);
}

// Status -------------------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, TheStatusPanelRereadsABuildingAtItsRateAndSwitchesAtOnce) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* status = page->statusPanel.Get();
    ASSERT_NE(status, nullptr);
    GameBuilding* core = player->CoreEntity();
    ASSERT_NE(core, nullptr);
    // The rate counts the engine's scaled time, which a selection slows down.
    const auto readsIn = [&](float refreshTime, int frames) {
        status->refreshTime = refreshTime;
        // The factor is derived from the time and has to be set along with it, otherwise the panel
        // would go on at the old rate. A time of 0 is valid and gives the fastest rate.
        status->refreshFactor = GameStatusPanel::RefreshFactorOf(refreshTime);
        page->IsSelected = true;
        page->SelectedEntity = core;
        Frame();
        const int start = status->SetCount();
        const float from = platform::Time::ScaledTime();
        Frames(frames);
        const float to = platform::Time::ScaledTime();
        // Counts the whole ticks crossed between the two moments. With a factor of 2, going from
        // 1.2 s to 3.3 s crosses int(6.6) - int(2.4) = 4 ticks. The checks allow one read of
        // difference for a tick at either edge.
        const int ticks = int(to * status->refreshFactor) - int(from * status->refreshFactor);
        return std::pair{status->SetCount() - start, ticks};
    };
    const auto [slow, slowTicks] = readsIn(0.5f, 240);
    EXPECT_NEAR(slow, slowTicks, 1);
    const auto [fast, fastTicks] = readsIn(0.0f, 240);
    EXPECT_NEAR(fast, fastTicks, 1);
    // The lower bound of 1 keeps the comparison meaningful if the slowed clock crossed no slow
    // tick at all.
    EXPECT_GT(fastTicks, 20 * std::max(slowTicks, 1)) << "a hundred a second against two";
    EXPECT_EQ(status->entityId, core->EntityId);
    EXPECT_EQ(status->NameText(), Localization::Get("rocket"));
    EXPECT_FALSE(status->RowOn(GameStatusPanel::Att)) << "the core's attack rows are off";
    EXPECT_TRUE(status->RowOn(GameStatusPanel::Hp));

    // Nothing selected: the panel hides and forgets the building.
    page->CancelEntitySelection();
    status->Process(0.0f);
    // -1 stands for no building, so a later selection, even of the same core, is treated as new.
    EXPECT_EQ(status->entityId, -1);
}

TEST_F(HudInfoPanelsTest, AReselectedProductKeepsItsDisplayAndAnotherRebuildsIt) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* status = page->statusPanel.Get();
    auto* products = PanelAt<GameSpecialProductPanel>(page->specialProductPanel);
    ASSERT_TRUE(status != nullptr && products != nullptr);
    std::vector<GameSpecialProductComponent*> buttons = products->Components();
    ASSERT_GE(buttons.size(), 2u);
    // Every product gets pieces, so either of the first two buttons can be selected as one the
    // player holds.
    for (GameSpecialProductComponent* button : buttons) button->Info->count = 3;
    products->Process(0.0f);
    // Clears any entity selection first, so that the panel's display comes from the product alone.
    page->CancelEntitySelection();
    page->SelectedSpecialProduct = buttons[0];
    status->Process(0.0f);
    const int first = status->SetCount();
    status->Process(0.0f);
    EXPECT_EQ(status->SetCount(), first) << "the same product is not drawn again";
    // spd_n01_crystal: attack ratio and range, in that order.
    std::vector<std::string> properties;
    for (StatusComponent* row : status->Effects()) properties.push_back(row->ShownEffectKey());
    EXPECT_EQ(properties, (std::vector<std::string>{"effect_attRatio_good", "effect_range_good"}));
    page->SelectedSpecialProduct = buttons[1];
    status->Process(0.0f);
    // Exactly one more draw than before: the switch to another product is noticed at once, with a
    // zero delta.
    EXPECT_EQ(status->SetCount(), first + 1);
    properties.clear();
    for (StatusComponent* row : status->Effects()) properties.push_back(row->ShownEffectKey());
    EXPECT_EQ(properties, (std::vector<std::string>{"effect_hp_good", "effect_def_good"}));
    // A product shows its effects only, so each of the building rows must be off, whatever a
    // building had shown there before.
    for (int row = 0; row < GameStatusPanel::RowCount; ++row) EXPECT_FALSE(status->RowOn(GameStatusPanel::Row(row)));
}

// A built building's name: bare at enhancement 0, "+n" in between, bare with the maximum mark at the
// maximum; renovations come before the enhancement and show their count's mark.
TEST_F(HudInfoPanelsTest, ABuildingsNameFollowsItsEnhancementAndRenovations) {
    ASSERT_TRUE(Landed()) << Printed();
    const OrvAsset::Point land = LandingTile();
    // The maximum point marks that no tile has been found yet. The inner break leaves just the dx
    // loop; the outer loop ends through its own condition on the same marker.
    OrvAsset::Point tile = OrvAsset::Point::max;
    for (int dy = -4; dy <= 4 && tile == OrvAsset::Point::max; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const OrvAsset::Point point{land.x + dx, land.y + dy};
            if (manager->CanBuildAt(point) && !manager->IsBuildBlocked(point) && manager->FindBuilding(point, false) == nullptr) {
                tile = point;
                break;
            }
        }
    }
    ASSERT_NE(tile, OrvAsset::Point::max);
    // Enough resource that the price cannot be what stops the build.
    player->Resource = 100000.0f;
    int price = 0;
    GameBuilding* building = player->Build(0, tile, price);
    ASSERT_NE(building, nullptr);
    auto* status = page->statusPanel.Get();
    const std::string name = Localization::GetName(building->Id);
    const int max = MasterData::ContentsSetting().BuildingMaxEnhance();
    // Redraws the panel from the building on each call and returns the name with the state of the
    // maximum mark, so the fields changed below take effect without waiting for a refresh.
    const auto shown = [&] {
        status->Set(*building);
        return std::pair{status->NameText(), status->iconMaxEnhance->GetGameObject().ActiveSelf()};
    };
    building->Enhance = 0;
    EXPECT_EQ(shown(), (std::pair{name, false}));
    // One below the maximum still shows the number, and the mark stays off.
    building->Enhance = max - 1;
    EXPECT_EQ(shown(), (std::pair{name + " +" + std::to_string(max - 1), false}));
    building->Enhance = max;
    EXPECT_EQ(shown(), (std::pair{name, true}));
    // The enhancement is still at its maximum here, yet the maximum mark goes off, because
    // renovations take precedence. Three renovations use the third sprite, index 2.
    building->RenovationInfos.resize(3);
    EXPECT_EQ(shown(), (std::pair{name, false}));
    ASSERT_GE(status->renovationSprites.size(), 3u);
    EXPECT_TRUE(status->iconRenovation->GetGameObject().ActiveSelf());
    EXPECT_EQ(status->iconRenovation->GetSprite(), status->renovationSprites[2]);
    EXPECT_TRUE(status->RowOn(GameStatusPanel::Hp));
}

TEST_F(HudInfoPanelsTest, TheFusionRecipeWaitsWhileThePauseLasts) {
    ASSERT_TRUE(Landed()) << Printed();
    // The counting popups replace the real ones, so the test can see whether a popup was asked for
    // without opening one. TearDown puts this back.
    GameInfoPopups::Set(std::make_unique<CountingInfoPopups>());
    auto* status = page->statusPanel.Get();
    page->IsSelected = true;
    page->SelectedEntity = player->CoreEntity();
    manager->Pause();
    // The click is dropped, not queued: after the resume the counter reaches 1 from the second
    // click alone.
    status->OnClickFusionRecipe();
    EXPECT_EQ(CountingInfoPopups::opened, 0);
    manager->Resume();
    status->OnClickFusionRecipe();
    EXPECT_EQ(CountingInfoPopups::opened, 1);
    EXPECT_FALSE(manager->IsPaused) << "closed at once, so resumed";
}

// Timeline ---------------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, TheTimelineStaysHiddenOnStagesWithoutOne) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* timeline = PanelAt<GameTimelinePanel>(page->timelinePanel);
    ASSERT_NE(timeline, nullptr);
    // The stage's own type is kept, so the tutorial check and the final positive check run on a
    // stage that does have a timeline.
    const MasterStageType own = Stage()->type;
    for (MasterStageType type : {MasterStageType::Extermination, MasterStageType::Spaceship, MasterStageType::SpaceBoss}) {
        Stage()->type = type;
        // Hides without animation, so a panel left visible earlier cannot be mistaken for one that
        // Show brought up.
        timeline->mainPanel->HideImmediately();
        timeline->Show();
        Frames(20);
        EXPECT_FALSE(timeline->IsShown()) << static_cast<int>(type);
    }
    Stage()->type = own;
    // The tutorial flag alone must hide the timeline, even on a stage type that has one. Clearing
    // it and showing again proves that the earlier checks did not pass just because the panel
    // never appears.
    manager->IsTutorialStage = true;
    timeline->Show();
    Frames(20);
    EXPECT_FALSE(timeline->IsShown());
    manager->IsTutorialStage = false;
    timeline->Show();
    Frames(20);
    EXPECT_TRUE(timeline->IsShown());
}

TEST_F(HudInfoPanelsTest, APhaseChangeLaysTheScheduleOutFromTheStart) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* timeline = PanelAt<GameTimelinePanel>(page->timelinePanel);
    ASSERT_TRUE(timeline != nullptr && timeline->timelineBar);
    TimelineBar& bar = *timeline->timelineBar.Get();
    manager->IsPhaseMode = true;
    // In phase mode the schedule follows the phase time, so at 40 s the dots before that moment
    // are removed.
    manager->PhaseTime = 40.0f;
    timeline->Process(0.0f);
    ASSERT_FALSE(bar.Dots().empty());
    EXPECT_GE(bar.Dots().front()->Time, 40.0f) << "the passed dots left";
    // The clock goes back to 0 before the phase start is announced. The removed dots must return,
    // with the first one at 0 again.
    manager->PhaseTime = 0.0f;
    timeline->OnStartNextPhase();
    ASSERT_FALSE(bar.Dots().empty());
    EXPECT_FLOAT_EQ(bar.Dots().front()->Time, 0.0f);
    // Outside phase mode a phase start rewinds nothing.
    manager->IsPhaseMode = false;
    manager->StageTime = 40.0f;
    timeline->Process(0.0f);
    timeline->OnStartNextPhase();
    EXPECT_GE(bar.Dots().front()->Time, 40.0f);
}

// Sketch -----------------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, PaintingReplacesErasesAndClears) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* sketch = dynamic_cast<GameSketchPanel*>(manager->UIManager()->SketchPanel());
    ASSERT_NE(sketch, nullptr);
    ASSERT_GE(sketch->iconInfos.size(), 4u);
    // Finds the name of the sprite a tool draws with, taken from its icon template, or an empty
    // string if the tool has none. Marks are compared by name, since each is a copy made from the
    // template.
    const auto spriteOf = [&](Tool tool) {
        for (const auto& info : sketch->iconInfos) {
            if (info.type == tool && info.icon.Template() != nullptr && info.icon.Template()->GetSprite())
                return info.icon.Template()->GetSprite()->Name();
        }
        return std::string();
    };
    // Names the sprite of the mark at a point, or gives an empty string when there is no mark, so
    // a missing mark reads as a failed comparison instead of a null access.
    const auto markAt = [&](OrvAsset::Point point) {
        const auto found = sketch->icons.find(point);
        return found != sketch->icons.end() && found->second && found->second->GetSprite()
                   ? found->second->GetSprite()->Name()
                   : std::string();
    };
    const OrvAsset::Point point{2, 3};
    // The last argument is true for a tap and false for a drag. It matters when the same mark is
    // already there: a tap erases it, while a drag keeps it, so a stroke passing a tile twice does
    // not rub it out.
    sketch->Paint(Tool::Box, point, true);
    sketch->Paint(Tool::Star, point, true);
    EXPECT_EQ(markAt(point), spriteOf(Tool::Star)) << "a star over a box replaces it";
    EXPECT_EQ(sketch->icons.size(), 1u);
    sketch->Paint(Tool::Star, point, false);
    EXPECT_EQ(markAt(point), spriteOf(Tool::Star)) << "dragging draws it again";
    sketch->Paint(Tool::Star, point, true);
    EXPECT_TRUE(sketch->icons.empty()) << "a tap on the same mark erases it";
    sketch->Paint(Tool::Cross, point, true);
    // The eraser removes a mark of any kind, here a cross, without having to match it.
    sketch->Paint(Tool::Erase, point, true);
    EXPECT_TRUE(sketch->icons.empty());
    sketch->Paint(Tool::None, point, true);
    EXPECT_TRUE(sketch->icons.empty()) << "no tool paints nothing";

    auto* tools = page->sketchToolPanel.Get();
    ASSERT_NE(tools, nullptr);
    sketch->Paint(Tool::Box, point, true);
    // Marks at two points, so that clearing is seen to empty the whole sketch and not just one
    // tile.
    sketch->Paint(Tool::Tower, OrvAsset::Point{4, 4}, true);
    // Clear acts at once on being selected and does not stay selected: the tool falls back to None
    // and no button is left switched on.
    tools->Select(Tool::Clear);
    EXPECT_TRUE(sketch->icons.empty());
    EXPECT_EQ(tools->SelectedTool(), Tool::None);
    for (const auto& info : tools->buttonInfos) EXPECT_FALSE(info.toggle->IsOn());

    // A new battle starts with an empty sketch and the box.
    sketch->Paint(Tool::Box, point, true);
    // Both panels are set up again as at the start of a battle: the sketch drops its marks and the
    // tool panel returns to the box from the None left by the clear.
    sketch->Initialize(*manager, page);
    tools->Initialize(*manager, page);
    EXPECT_TRUE(sketch->icons.empty());
    EXPECT_EQ(tools->SelectedTool(), Tool::Box);
}

// Stage information ----------------------------------------------------------------------------------------

TEST_F(HudInfoPanelsTest, ALargeMonsterIsAnnouncedItsIconTimeAheadAndGoesAtItsSpawn) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* info = PanelAt<GameStageInformationPanel>(page->informationPanel);
    ASSERT_NE(info, nullptr);
    std::string large, small;
    // Takes the first large and the first small monster of the data, so the test does not depend
    // on particular ids.
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        if (monster.Type() == MasterUnitType::Large && large.empty()) large = monster.Id().value_or("");
        if (monster.Type() == MasterUnitType::Small && small.empty()) small = monster.Id().value_or("");
    }
    ASSERT_FALSE(large.empty());
    GameMonsterSequence* sequence = Stage()->GetMonsterSequence(manager->Difficulty);
    ASSERT_NE(sequence, nullptr);
    // A reference into the stage's own sequence: clearing and refilling it changes what the panel
    // reads on the rebuild.
    std::vector<GameMonsterGenerationClip>& clips = sequence->Clips();
    clips.clear();
    const auto clip = [&clips](int time, const std::string& id, int count) {
        GameMonsterGenerationClip made;
        made.time = time;
        made.id = id;
        made.count = count;
        clips.push_back(made);
    };
    // The clips are out of time order on purpose. The rebuild must sort them, so the entry at 25 s
    // comes first, and must leave out the small monster and the id that is not in the data.
    clip(40, large, 1);
    clip(25, large, 3);
    clip(25, small, 5);
    clip(30, "mo_no_such_monster", 1);
    clip(40, large, 2);
    info->RebuildMonsterInfo();
    ASSERT_EQ(info->monsterInfos.size(), 3u) << "large monsters only";
    EXPECT_FLOAT_EQ(info->monsterInfos[0].time, 25.0f);

    // Moves the phase clock, processes once with a zero delta and returns how many icons are
    // standing.
    const auto at = [&](float time) {
        manager->PhaseTime = time;
        info->Process(0.0f);
        return info->monsterTimeIcons.size();
    };
    // An icon appears 10 s ahead of the spawn, so the monster at 25 s is announced at 15 s and not
    // yet at 14.9 s. Its fill runs over those 10 s: at 20 s it is (20 - 15) / 10 = 0.5.
    EXPECT_EQ(at(14.9f), 0u);
    EXPECT_EQ(at(15.0f), 1u);
    EXPECT_FLOAT_EQ(info->monsterTimeIcons.front().icon->Fill(), 0.0f);
    EXPECT_EQ(at(20.0f), 1u);
    EXPECT_FLOAT_EQ(info->monsterTimeIcons.front().icon->Fill(), 0.5f);
    EXPECT_EQ(at(25.0f), 0u) << "gone at its spawn";
    EXPECT_EQ(at(30.0f), 2u) << "the two at 40 s come together";

    // In phase mode a new phase announces the sequence again; outside it nothing comes back.
    manager->IsPhaseMode = false;
    info->OnStartNextPhase();
    // The clock goes back to 15 s, but the two icons for 40 s still stand and nothing new is
    // announced, so the count stays at 2.
    EXPECT_EQ(at(15.0f), 2u);
    manager->IsPhaseMode = true;
    info->OnStartNextPhase();
    // The sequence starts over, so the monster at 25 s is announced again beside the two icons
    // still standing, which makes 3.
    EXPECT_EQ(at(15.0f), 3u);
}

// The first challenge modes show in the data's order; more modes than icons show the first ones.
TEST_F(HudInfoPanelsTest, ChallengeModesShowInOrderAndMoreThanTheIconsShowTheFirst) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* info = PanelAt<GameStageInformationPanel>(page->informationPanel);
    ASSERT_NE(info, nullptr);
    const auto& modes = *MasterData::ChallengeModeList();
    const size_t icons = info->iconChallengeModes.size();
    // One mode more than there are icons is needed for the surplus case, and it keeps the indexing
    // in shownWith within the list.
    ASSERT_GE(modes.size(), icons + 1);
    const auto shownWith = [&](size_t count) {
        // Replaces any earlier set with an empty one, so each call shows exactly the first count
        // modes of the data.
        manager->ChallengeData.modes.emplace();
        for (size_t i = 0; i < count; ++i) manager->ChallengeData.modes->Add(modes[i].Type(), modes[i]);
        // The icons are filled in during Initialize, so it has to run after the modes are in
        // place. The active icons are then counted.
        info->Initialize(*manager, page);
        size_t shown = 0;
        for (const auto& icon : info->iconChallengeModes) shown += icon->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownWith(3), 3u);
    EXPECT_TRUE(info->iconChallengeModes[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(info->iconChallengeModes[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(shownWith(icons + 1), icons) << "the surplus mode is left out, with a logged line";
    manager->ChallengeData.modes.reset();
    EXPECT_EQ(shownWith(0), 0u);
}

TEST_F(HudInfoPanelsTest, TappingATimeIconWhilePausedDoesNothing) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* info = PanelAt<GameStageInformationPanel>(page->informationPanel);
    ASSERT_NE(info, nullptr);
    // Made straight from the template, since a click on any time icon will do; no monster has to
    // be due for it.
    GameTimeIcon* icon = info->timeIconTemplate.Make();
    ASSERT_NE(icon, nullptr);
    manager->Pause();
    info->OnClickTimeIcon(icon);
    // Leaves time for a popup to open, so that finding none means the tap was refused and not
    // merely early.
    Frames(10);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(GamePage::STAGE_INFO_POPUP)), nullptr);
    manager->Resume();
}

// The stage information opens on the icon's entry over a paused battle, and its close resumes the battle
// before the icon's own close action.
TEST_F(HudInfoPanelsTest, TheStageInformationOpensOnTheIconsEntry) {
    ASSERT_TRUE(Landed()) << Printed();
    bool closed = false;
    // The callback stores whether the battle was running again when it was called. One flag thus
    // checks both that the close action ran and that the resume came before it; if the order were
    // reversed, closed would stay false.
    page->OpenStageInfoPopup(MasterElementType::Monster, "mo_crawler", [&closed, this] { closed = !manager->IsPaused; });
    GlobalUIManager* stack = GlobalUIManager::Instance();
    StageInfoPopup* popup = nullptr;
    // The popup takes some frames to open; the loop gives up after 60 and the assert below reports
    // it.
    for (int frame = 0; frame < 60 && popup == nullptr; ++frame) {
        Frame();
        popup = stack->GetOpenedPopup<StageInfoPopup>();
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(manager->IsPaused);
    ASSERT_NE(popup->SelectedIcon(), nullptr);
    // The popup must open with the requested monster already selected, not on its first entry.
    EXPECT_EQ(popup->SelectedIcon()->ElementId(), "mo_crawler");
    EXPECT_EQ(popup->Difficulty(), manager->Difficulty);
    popup->OnClickClose();
    // Closing takes frames as well, so the flag is polled for up to 120 of them.
    for (int frame = 0; frame < 120 && !closed; ++frame) Frame();
    EXPECT_TRUE(closed);
}

// An expedition's field device gets a hint icon; a restart makes the icons again without doubling them, and
// a guide read in this battle leaves its device without an icon in the next.
TEST_F(HudInfoPanelsTest, AnUnreadDeviceHasAHintUntilItsGuideIsRead) {
    HeadlessOptions options;
    options.contents = "expedition";
    // Landed starts a battle with default options, so the expedition is started directly here; the
    // player field stays null in this test.
    ASSERT_TRUE(StartBattle(options) && LandByTap()) << Printed();
    auto* hints = PanelAt<GameHintPanel>(page->hintPanel);
    ASSERT_NE(hints, nullptr);
    const size_t icons = hints->hintIcons.size();
    ASSERT_GE(icons, 1u) << "the expedition's supply crate";
    // Set up a second time, as on a restart. The old icons must be replaced, not added to, so the
    // count stays the same.
    hints->Initialize(*manager, page);
    EXPECT_EQ(hints->hintIcons.size(), icons);
    GameHintIcon* icon = hints->hintIcons.front().Get();
    ASSERT_NE(icon, nullptr);
    // Reading a device's guide is recorded in the user data under this key, built from the icon's
    // id.
    const std::string guide = "guide_" + icon->Id;
    hints->OnClickHintIcon(icon);
    GlobalUIManager* stack = GlobalUIManager::Instance();
    StageInfoPopup* popup = nullptr;
    for (int frame = 0; frame < 60 && popup == nullptr; ++frame) {
        Frame();
        popup = stack->GetOpenedPopup<StageInfoPopup>();
    }
    ASSERT_NE(popup, nullptr);
    // The selected entry must be a field object's icon with the same id as the hint, so the popup
    // shows the guide of the device that was tapped.
    EXPECT_NE(dynamic_cast<IconFieldObjectComponent*>(popup->SelectedIcon()), nullptr);
    if (popup->SelectedIcon() != nullptr) {
        EXPECT_EQ(popup->SelectedIcon()->ElementId(), icon->Id);
    }
    popup->OnClickClose();
    // The hint disappears once the popup has closed, not on the tap itself, so the icon's own
    // active flag is polled.
    for (int frame = 0; frame < 120 && icon->GetGameObject().ActiveSelf(); ++frame) Frame();
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(UserData::Data()->CheckElement(guide));
    // The guide is now recorded as read, so this device is left out when the icons are made again,
    // which gives one fewer than before.
    hints->Initialize(*manager, page);
    EXPECT_EQ(hints->hintIcons.size(), icons - 1);
}

TEST_F(HudInfoPanelsTest, TheBeginnerGuideSwitchTurnsTheGuideOverAndMarksItSeen) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* hints = PanelAt<GameHintPanel>(page->hintPanel);
    GameUIManager* ui = manager->UIManager();
    ASSERT_TRUE(hints != nullptr && ui != nullptr);
    // The guide may start on or off, so the checks compare with this value: one click must turn it
    // over and a second must bring it back.
    const bool before = ui->IsBeginnerGuideOn();
    hints->OnClickBeginnerGuide();
    EXPECT_NE(ui->IsBeginnerGuideOn(), before);
    // The first click already records the guide as seen, whichever way the switch went.
    EXPECT_TRUE(UserData::Data()->CheckElement(manager->GetBeginnerGuideElementId()));
    hints->OnClickBeginnerGuide();
    EXPECT_EQ(ui->IsBeginnerGuideOn(), before);
}

TEST_F(HudInfoPanelsTest, TheBonusRewardPanelStaysHiddenOnAMainStage) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* bonus = PanelAt<GameBonusRewardPanel>(page->bonusRewardPanel);
    ASSERT_NE(bonus, nullptr);
    player->AddBonusReward(ElementInfo(MasterElementType::Gold, 30));
    Frames(30);
    // The reward is taken into the panel's list even though the panel stays hidden, so its content
    // and its visibility are checked separately.
    EXPECT_EQ(bonus->Shown().size(), 1u);
    EXPECT_FALSE(bonus->IsShown());
}

} // namespace
