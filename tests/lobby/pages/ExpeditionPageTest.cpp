/*
 * Drives the expedition page, its area carousel, level buttons and operation cards over a small
 * master table, and checks what they show and what they store in the user record. A request for a
 * stage popup opens nothing: the fixture puts in an opener that notes the type and area in a list,
 * which the tests compare. Carousel, card and level buttons are built by hand on bare game
 * objects, while tests that need the page's own layout open the whole page and step frames.
 * Records are installed with UseRecord, and installing another one changes what a later click is
 * allowed to do.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/expedition/ExpeditionAreaPanel.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "shell/pages/CommonPopup.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Contents = UserData::ContentsType;

// Three areas: the first two on open planets' rows (the area planet is the third stage's), the third on
// a planet never opened.
constexpr const char* kExpeditions = R"(
    Planet: [{ Id: "n01", TotalStageCount: 1, ContentsType: Main }, { Id: "n02", TotalStageCount: 1, ContentsType: Main },
             { Id: "n03", TotalStageCount: 1, ContentsType: Main }],
    Level: [{ Level: 1, NextExp: 10 }],
    Expedition: [{ Area: 1, Level: 1, Planet3: "n01" }, { Area: 1, Level: 2, Planet3: "n01" },
                 { Area: 2, Level: 1, Planet3: "n02" }, { Area: 3, Level: 1, Planet3: "n03" }])";

// Catches stage popup requests as (type, area) pairs for the length of one test. The opener is
// static on ExpeditionPage, so set-up and tear-down have to stay a pair.
class ExpeditionTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kExpeditions);
        ExpeditionPage::SetStagePopupOpener([this](MasterOperationContentsType type, int area) {
            opened.emplace_back(static_cast<int>(type), area);
        });
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it has to go before the fixture does; a
        // click in a later test would otherwise write to a dead object.
        ExpeditionPage::SetStagePopupOpener({});
        LobbyPagesTest::TearDown();
    }

    // Wires the panel by hand with two arrows, the lock and the area views, but no swipe panel.
    // Nothing moves the carousel by itself, so tests call Show in its place.
    ExpeditionAreaPanel& MakeAreas() {
        platform::GameObject* root = platform::GameObject::Create("Areas");
        auto* panel = root->AddComponent<ExpeditionAreaPanel>();
        panel->leftArrow = platform::GameObject::Create("Left", &root->GetTransform())->AddComponent<ToggleUIComponent>();
        panel->rightArrow = platform::GameObject::Create("Right", &root->GetTransform())->AddComponent<ToggleUIComponent>();
        panel->lockedPanel = platform::GameObject::Create("Locked", &root->GetTransform())->AddComponent<OrvAsset::UITransitionComponent>();
        // One view for each area of kExpeditions. Show indexes exactly three, so the two counts
        // must change together.
        for (int i = 0; i < 3; ++i)
            panel->components.emplace_back(platform::GameObject::Create("Area", &root->GetTransform())->AddComponent<ExpeditionAreaComponent>());
        return *panel;
    }
    // What a carousel does when the panel moves to an index: each view shows its index, then the panel.
    static void Show(ExpeditionAreaPanel& panel, int index) {
        for (int i = 0; i < 3; ++i) panel.components[static_cast<std::size_t>(i)]->Refresh(i);
        // Not forced: showing the index that is already current raises nothing.
        panel.Refresh(index, false);
    }

    std::vector<std::pair<int, int>> opened;
};

// Bit 64 is what lets the click work. With it, Sub turns to Main, and both Main and None turn to
// Sub; without it Main stays Main.
TEST_F(ExpeditionTest, DimensionTravelFlipsTheChapterKindOnlyWhenUnlocked) {
    struct Case {
        std::int32_t unlocked;
        MasterPlayContentsType from;
        MasterPlayContentsType to;
    };
    for (const Case c : {Case{0, MasterPlayContentsType::Main, MasterPlayContentsType::Main},
                         Case{64, MasterPlayContentsType::None, MasterPlayContentsType::Sub},
                         Case{64, MasterPlayContentsType::Sub, MasterPlayContentsType::Main},
                         Case{64, MasterPlayContentsType::Main, MasterPlayContentsType::Sub}}) {
        // A fresh record for each case keeps the kind flipped by one case from becoming the start
        // of the next.
        UserData& user = UseRecord(R"({"unlockedContents": )" + std::to_string(c.unlocked) + "}");
        user.SetPlayContents(c.from);
        platform::GameObject* object = platform::GameObject::Create("Page");
        object->AddComponent<ExpeditionPage>()->OnClickDimensionTravel();
        EXPECT_EQ(user.PlayContents(), c.to) << c.unlocked << " " << static_cast<int>(c.from);
    }
}

// The same page takes all three clicks while the record changes under it, so the lock and the
// stored area are read at the click and not when the page is made.
TEST_F(ExpeditionTest, TheExpeditionPopupOpensOnTheLastAreaShownOnceExpeditionsAreOpen) {
    platform::GameObject* object = platform::GameObject::Create("Page");
    ExpeditionPage* page = object->AddComponent<ExpeditionPage>();
    UseRecord(R"({"unlockedContents": 0})");
    page->OnClickExpedition();
    EXPECT_TRUE(opened.empty());
    UseRecord(R"({"unlockedContents": 16})");
    page->OnClickExpedition();
    UseRecord(R"({"unlockedContents": 16, "playContentsInfos": [{"type": 3, "planetIndex": 2}]})");
    page->OnClickExpedition();
    // The click without bit 16 adds nothing. The second finds no stored area and asks for area 1;
    // the third finds planetIndex 2 and asks for area 3, because areas count from one and indices
    // from zero.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}}));
}

TEST_F(ExpeditionTest, AnOperationCardOpensItsStagePopupOnlyOnceExpeditionsAreOpen) {
    auto* card = platform::GameObject::Create("Card")->AddComponent<OperationComponent>();
    // The card gets its index before any record with the unlock is in place, so the click itself
    // has to look at the lock.
    card->Refresh(1);
    UseRecord(R"({"unlockedContents": 16384})");  // the Operation bit alone does not open them
    card->OnClickButton();
    EXPECT_TRUE(opened.empty());
    UseRecord(R"({"unlockedContents": 16})");
    card->OnClickButton();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(ExpeditionTest, TheAreaCarouselStoresTheAreaLightsTheArrowsAndLocksClosedPlanets) {
    UserData& user = UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}, {"id": "n02", "ul": true}]})");
    ExpeditionAreaPanel& panel = MakeAreas();
    std::vector<int> raised;
    // Subscribed before Set, so a notice raised by Set would be counted too.
    const platform::Subscription sub = panel.OnRefresh().Subscribe([&raised](ExpeditionAreaPanel* p) { raised.push_back(p->AreaNumber()); });
    // Set takes an area number and Show an index, so Set(1) and Show(0) name the same area and
    // raise it once between them.
    panel.Set(1);
    Show(panel, 0);
    EXPECT_FALSE(panel.leftArrow->IsOn());
    EXPECT_TRUE(panel.rightArrow->IsOn());
    EXPECT_FALSE(panel.lockedPanel->IsShown());
    Show(panel, 2);
    EXPECT_TRUE(panel.leftArrow->IsOn());
    EXPECT_FALSE(panel.rightArrow->IsOn());
    // No frame is stepped after the move, so the lock may still be on its way in; both states
    // count as locked. Area 3 is locked because n03 is not in the record's planetInfos.
    EXPECT_TRUE(panel.lockedPanel->IsShown() || panel.lockedPanel->IsShowing());
    EXPECT_EQ(user.GetPlayContentsInfo(MasterPlayContentsType::Expedition).planetIndex, 2);
    Show(panel, 2);  // unchanged: nothing raised
    // The stored index is changed behind the panel's back, so finding 2 again proves that the
    // forced refresh wrote it, although the panel's own index had not changed.
    user.SetPlayContentsPlanetIndex(MasterPlayContentsType::Expedition, 0);
    panel.Refresh(2, true);  // forced: stored and raised again
    EXPECT_EQ(user.GetPlayContentsInfo(MasterPlayContentsType::Expedition).planetIndex, 2);
    // Area 1 once, area 3 for the move, nothing for the repeat, and area 3 again for the forced
    // refresh.
    EXPECT_EQ(raised, (std::vector<int>{1, 3, 3}));
}

// Playable and cleared are separate answers: a closed planet stops play on both levels, yet level
// 1 still counts as cleared.
TEST_F(ExpeditionTest, ALevelPlaysOnceThePlanetIsOpenAndTheLevelBeforeItIsCleared) {
    const auto rows = *MasterData::FindAllExpedition([](const MasterExpedition& row) { return row.Area() == 1; });
    // The rows are indexed below, and the first is taken as level 1 because the table lists it
    // first.
    ASSERT_EQ(rows.size(), 2u);
    platform::GameObject* root = platform::GameObject::Create("Levels");
    auto* level1 = platform::GameObject::Create("L1", &root->GetTransform())->AddComponent<ExpeditionStageComponent>();
    auto* level2 = platform::GameObject::Create("L2", &root->GetTransform())->AddComponent<ExpeditionStageComponent>();
    struct Case {
        bool open;
        std::int32_t cl;
        bool play1, cleared1, play2;
    };
    for (const Case c : {Case{true, 0, true, false, false}, Case{true, 1, true, true, true}, Case{false, 1, false, true, false}}) {
        UserDataRecords::PlanetInfo planet;
        planet.ul = c.open;
        UserDataRecords::ExpeditionInfo info;
        info.no = 1;
        // The highest level cleared in the area. With 0 only level 1 can be played; with 1 level 1
        // is cleared and level 2 opens.
        info.cl = c.cl;
        level1->Set(rows[0], planet, info);
        level2->Set(rows[1], planet, info);
        EXPECT_EQ(level1->IsPlayable(), c.play1) << c.cl;
        EXPECT_EQ(level1->IsCleared(), c.cleared1) << c.cl;
        EXPECT_EQ(level2->IsPlayable(), c.play2) << c.cl;
    }
}

// Repeated openings must not pile up carousel dots: after ten rounds of open and close, the
// eleventh page still has three.
TEST_F(ExpeditionTest, ThePageOpensTodaysOperationWithItsLocksAndTenOpeningsKeepThreeDots) {
    UseRecord(R"({"unlockedContents": 16, "playContents": 1})");
    ExpeditionPage* page = nullptr;
    for (int opening = 0; opening < 10; ++opening) {
        page = Open<ExpeditionPage>();
        ASSERT_NE(page, nullptr);
        GlobalUIManager::Instance()->ClosePageImmediately(page);
        Step(2);
    }
    page = Open<ExpeditionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->operationPanel.Get(), nullptr);
    EXPECT_EQ(page->operationPanel->Dots().size(), 3u);
    // The operation shown depends on the day, so it is compared with the same lookup and not with
    // a constant.
    EXPECT_EQ(page->operationPanel->ContentsType(), UserData::GetTodayOperation());
    ASSERT_NE(page->lockExpedition.Get(), nullptr);
    // A toggle that is on means locked. The record holds bit 16 but not 64, so expeditions are
    // open and dimension travel is closed.
    EXPECT_FALSE(page->lockExpedition->Toggle()->IsOn());
    EXPECT_TRUE(page->lockDimensionTravel->Toggle()->IsOn());
    EXPECT_TRUE(Record().CheckElement("new_contents_expedition"));
    EXPECT_TRUE(page->BackKey());
}

// The operations carousel by keys as on the command page: Left and Right step it through its arrows, and
// Return repeats the arrow the pointer pressed last.
TEST_F(ExpeditionTest, TheOperationsStepByTheArrowKeysAndReturnRepeatsAClickedArrow) {
    ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
    UseRecord(R"({"unlockedContents": 16})");
    ExpeditionPage* page = Open<ExpeditionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->operationPanel.Get(), nullptr);
    OperationPanel& panel = *page->operationPanel.Get();
    // Waits out the swipe before reading the index; the first call below uses it for the wait
    // alone.
    const auto shown = [&panel] {
        Step(60);
        return panel.swipePanel->Index();
    };
    // The start depends on the day. Two steps left reach index 0 from any of the three operations:
    // 2 goes to 1 and then 0, and a start at 0 stays there.
    Key(platform::KeyCode::LeftArrow);
    shown();
    Key(platform::KeyCode::LeftArrow);
    EXPECT_EQ(shown(), 0) << "from today's operation to the first";
    Key(platform::KeyCode::RightArrow);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(panel.Index(), 1);

    platform::GameObject& next = page->GetTransform().Find("Operations/Next")->GetGameObject();
    Click(next);
    EXPECT_EQ(shown(), 2);
    Click(page->GetTransform().Find("Operations/Previous")->GetGameObject());
    EXPECT_EQ(shown(), 1);
    Key(platform::KeyCode::Return);
    EXPECT_EQ(shown(), 0) << "Return presses the selected arrow again";
    Key(platform::KeyCode::Return);
    EXPECT_EQ(shown(), 0) << "and stops at the end";
}

// While expeditions are closed their lock covers the operations: a drag across the cover still swipes
// them, as one across an open carousel does.
TEST_F(ExpeditionTest, ADragAcrossTheOperationsLockSwipesThem) {
    UseRecord(R"({"unlockedContents": 0})");
    ExpeditionPage* page = Open<ExpeditionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->lockOperation->Toggle()->IsOn());
    OperationPanel& panel = *page->operationPanel.Get();
    platform::GameObject& cover = page->GetTransform().Find("Operations/Lock/Toggle/Cover")->GetGameObject();
    const int from = panel.swipePanel->Index();
    // Picks a neighbour that exists whatever today's operation is: 0 goes to 1, 1 to 2, and 2 back
    // to 1.
    const int to = from < 2 ? from + 1 : from - 1;
    // Dragging left, with a negative distance, brings the next index; dragging right brings the
    // one before.
    Drag(cover, to > from ? -300.0f : 300.0f);
    Step(60);
    EXPECT_EQ(panel.swipePanel->Index(), to);
    EXPECT_EQ(panel.Index(), to);
}

} // namespace
