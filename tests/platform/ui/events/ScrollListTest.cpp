#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Notes every index it is refreshed with.
class NotingCell : public RecyclingCell {
public:
    explicit NotingCell(std::vector<int>* log) : log_(log) {}
    void RefreshCellView() override {
        RecyclingCell::RefreshCellView();
        log_->push_back(DataIndex());
    }

private:
    std::vector<int>* log_;
};

// An 800 x 600 screen with a 200 x 300 viewport centred on it (screen x 300..500, y 150..450), masked,
// holding a content of 100 cells 50 high under a vertical recycling list.
class ScrollListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(800, 600);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("View", &canvas->GetTransform());
        view->AddComponent<Image>()->SetColor({0, 0, 0, 0});  // takes the pointer for the drag
        view->AddComponent<RectMask2D>();
        RectTransform::Of(*view).SetSizeDelta({200, 300});
        GameObject* content = GameObject::Create("Content", &view->GetTransform());
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(&RectTransform::Of(*content));
        scroll->SetHorizontal(false);
        scroll->SetScrollSensitivity(20.0f);
        list = view->AddComponent<RecyclingList>();
        list->SetScrollRect(scroll);
        list->SetCellLength(50.0f);
        list->SetCellMaker([this](Transform* parent) -> RecyclingCell* {
            GameObject* object = GameObject::Create("Cell", parent);
            object->AddComponent<Image>();
            return object->AddComponent<NotingCell>(&refreshed);
        });
        list->SetCount(100);
    }

    void Frame(float x, float y, bool held, float wheel = 0.0f, float dt = 1.0f / 60.0f) {
        Input::BeginFrame();
        Input::SetMousePosition({x, y});
        Input::SetMouseButton(0, held);
        if (wheel != 0.0f) Input::AddScroll({0, wheel});
        Step(1, dt);
    }
    float ContentY() const { return scroll->Content()->AnchoredPosition().y; }
    std::vector<int> ShownIndexes() const {
        std::vector<int> shown;
        for (const auto& cell : list->Cells())
            if (cell && cell->GetGameObject().ActiveSelf()) shown.push_back(cell->DataIndex());
        return shown;
    }

    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    std::vector<int> refreshed;
};

TEST_F(ScrollListTest, OnlyTheVisibleCellsPlusOneAreMadeAndAScrollRefreshesOnlyTheCellsThatChangeIndex) {
    // 300 / 50 = 6 visible, plus one.
    ASSERT_EQ(list->Cells().size(), 7u);
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    refreshed.clear();
    scroll->Content()->SetAnchoredPosition({0, 120});  // rows 2.4 .. 8.4
    Step();
    EXPECT_EQ(refreshed, (std::vector<int>{7, 8}));
    EXPECT_EQ(list->FirstVisibleIndex(), 2);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{7, 8, 2, 3, 4, 5, 6}));
    // The content is sized for the count: 100 cells of 50.
    EXPECT_FLOAT_EQ(scroll->Content()->GetRect().height, 5000.0f);
    // A shorter list hides the cells past its end and keeps the content inside the viewport.
    list->SetCount(3);
    EXPECT_EQ(ContentY(), 0.0f);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2}));
}

// Mixed rows: every fifth index a heading 30 long (kind 1) before four rows 80 long (kind 0); the
// headings 20 and 30 are empty (length 0, no cell).
TEST_F(ScrollListTest, MixedRowsTakeTheirOwnLengthsAndKindsAndRecycleWithinTheirKind) {
    std::vector<int> headings;
    list->SetCellKinds([](int index) { return index % 5 == 0 ? 1 : 0; });
    list->SetCellLengths([](int index) { return index >= 20 && index % 10 == 0 ? 0.0f : index % 5 == 0 ? 30.0f : 80.0f; });
    list->SetCellMaker(1, [&headings](Transform* parent) -> RecyclingCell* {
        GameObject* object = GameObject::Create("Heading", parent);
        object->AddComponent<Image>();
        return object->AddComponent<NotingCell>(&headings);
    });
    const std::size_t before = list->Cells().size();
    refreshed.clear();
    list->SetCount(40);
    // 6 headings of 30 (headings 20 and 30 are empty and take no room) and 32 rows of 80.
    EXPECT_FLOAT_EQ(scroll->Content()->GetRect().height, 6 * 30.0f + 32 * 80.0f);
    // 0..300 shows heading 0, rows 1..3 (30..270) and row 4 (270..350).
    EXPECT_EQ(headings, (std::vector<int>{0}));
    EXPECT_EQ(refreshed, (std::vector<int>{1, 2, 3, 4}));
    // The old uniform cells (kind 0) serve the rows; one heading cell was made.
    EXPECT_EQ(list->Cells().size(), before + 1);
    for (const auto& cell : list->Cells()) {
        if (cell->DataIndex() == 4) {
            EXPECT_FLOAT_EQ(RectTransform::Of(cell->GetGameObject()).AnchoredPosition().y, -270.0f);
        }
        if (cell->DataIndex() == 0) {
            EXPECT_FLOAT_EQ(RectTransform::Of(cell->GetGameObject()).GetRect().height, 30.0f);
        }
    }
    headings.clear();
    refreshed.clear();
    // Heading 5 stands at 350, rows 6..9 at 380..700, heading 10 at 700: 700..1000 shows heading 10 and
    // rows 11..14.
    scroll->Content()->SetAnchoredPosition({0, 700});
    Step();
    EXPECT_EQ(list->FirstVisibleIndex(), 10);
    EXPECT_EQ(headings, (std::vector<int>{10}));
    EXPECT_EQ(refreshed, (std::vector<int>{11, 12, 13, 14}));
    // An empty index is never shown: heading 20 takes no room, row 19 is followed by row 21.
    list->ScrollToIndex(19);
    Step();
    std::vector<int> shown = ShownIndexes();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown.front(), 19);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 20), 0);
    // A steady frame refreshes nothing.
    headings.clear();
    refreshed.clear();
    Step();
    EXPECT_TRUE(headings.empty());
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(ScrollListTest, TheWheelMovesTheContentBySensitivityStepsAndStopsAtBothEnds) {
    Frame(400, 300, false, -3.0f);  // down three steps
    EXPECT_FLOAT_EQ(ContentY(), 60.0f);
    EXPECT_EQ(list->FirstVisibleIndex(), 1);
    Frame(400, 300, false, 10.0f);  // up past the top
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    for (int i = 0; i < 300; ++i) Frame(400, 300, false, -1.0f);
    EXPECT_FLOAT_EQ(ContentY(), 5000.0f - 300.0f);  // the last cell at the viewport's bottom
    EXPECT_EQ(ShownIndexes().size(), 6u);  // 94 .. 99 fill the viewport exactly
    EXPECT_EQ(list->FirstVisibleIndex(), 94);
    // The wheel outside the view scrolls nothing.
    Frame(700, 300, false, 5.0f);
    EXPECT_FLOAT_EQ(ContentY(), 4700.0f);
}

// A list whose background and rows take no pointer, over a backdrop that does (a popup's shade): the
// wheel over a row's bare part still scrolls the list, but not through a panel drawn over it.
TEST_F(ScrollListTest, TheWheelOverARowsBarePartScrollsTheListButNotThroughWhatIsDrawnOverIt) {
    Transform& canvas = *scroll->GetTransform().Parent();
    GameObject* backdrop = GameObject::Create("Backdrop", &canvas);
    backdrop->AddComponent<Image>();
    RectTransform::Of(*backdrop).SetSizeDelta({800, 600});
    backdrop->GetTransform().SetAsFirstSibling();
    scroll->GetComponent<Image>()->SetRaycastTarget(false);
    Frame(0, 0, false);
    for (const auto& cell : list->Cells()) cell->GetComponent<Image>()->SetRaycastTarget(false);

    Frame(400, 300, false, -3.0f);
    EXPECT_FLOAT_EQ(ContentY(), 60.0f);
    Frame(700, 300, false, -3.0f);  // the backdrop beside the list
    EXPECT_FLOAT_EQ(ContentY(), 60.0f);

    GameObject* cover = GameObject::Create("Cover", &canvas);
    cover->AddComponent<Image>();
    RectTransform::Of(*cover).SetAnchoredPosition({0, 100});  // screen y 350..450, the list's top
    RectTransform::Of(*cover).SetSizeDelta({200, 100});
    Frame(400, 420, false, -3.0f);
    EXPECT_FLOAT_EQ(ContentY(), 60.0f);
    Frame(400, 200, false, -3.0f);
    EXPECT_FLOAT_EQ(ContentY(), 120.0f);
}

TEST_F(ScrollListTest, ADragMovesTheContentWithThePointerAndTheReleaseLeavesItGlidingUntilItSlowsToAStop) {
    Frame(400, 200, true);
    float y = 200;
    for (int i = 0; i < 10; ++i) Frame(400, y += 20, true);  // up 200 pixels, 20 a frame
    EXPECT_NEAR(ContentY(), 200.0f, 0.01f);
    EXPECT_TRUE(scroll->IsDragging());
    Frame(400, y, false);
    const float released = ContentY();
    EXPECT_GT(scroll->Velocity().y, 300.0f);
    for (int i = 0; i < 30; ++i) Frame(700, 10, false);
    EXPECT_GT(ContentY(), released + 100.0f);  // kept going
    for (int i = 0; i < 600; ++i) Frame(700, 10, false);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float rested = ContentY();
    Frame(700, 10, false);
    EXPECT_EQ(ContentY(), rested);
    // A new drag stops a glide: the content then keeps to the held pointer.
    scroll->SetVelocity({0, 500});
    Frame(400, 300, true);
    Frame(400, 320, true);
    const float held = ContentY();
    Frame(400, 320, true);
    Frame(400, 320, true);
    EXPECT_EQ(ContentY(), held);
}

TEST_F(ScrollListTest, AGlideThatMeetsAnEndStopsThere) {
    scroll->SetVelocity({0, -2000});
    scroll->Content()->SetAnchoredPosition({0, 50});
    for (int i = 0; i < 60; ++i) Frame(700, 10, false);
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollListTest, CellsOutsideTheViewportTakeNoClicksAndADragIsNoClick) {
    // The cell at index 6 stands at rows 300..350 of the content: below the viewport's bottom.
    GameObject* cell = &list->Cells()[6]->GetGameObject();
    auto* button = cell->AddComponent<Button>();
    int clicks = 0;
    Subscription s = button->OnClick().Subscribe([&clicks] { ++clicks; });
    Frame(400, 130, true);  // 20 pixels below the viewport
    Frame(400, 130, false);
    EXPECT_EQ(clicks, 0);
    scroll->Content()->SetAnchoredPosition({0, 100});  // index 6 now at screen y 200..250
    Step();
    Frame(400, 225, true);
    Frame(400, 225, false);
    EXPECT_EQ(clicks, 1);
    Frame(400, 210, true);
    Frame(400, 230, true);
    Frame(400, 245, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, TheRightButtonRaisesTheSecondaryClickOnlyWhileInteractable) {
    auto* button = list->Cells()[0]->GetGameObject().AddComponent<Button>();  // screen y 400..450
    std::vector<std::string> heard;
    Subscription a = button->OnClick().Subscribe([&heard] { heard.push_back("click"); });
    Subscription b = button->OnSecondaryClick().Subscribe([&heard] { heard.push_back("secondary"); });
    const auto press = [this](int which) {
        for (bool held : {true, false}) {
            Input::BeginFrame();
            Input::SetMousePosition({400, 420});
            Input::SetMouseButton(which, held);
            Step();
        }
    };
    press(1);
    press(0);
    button->SetInteractable(false);
    press(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"secondary", "click"}));
}

}  // namespace
