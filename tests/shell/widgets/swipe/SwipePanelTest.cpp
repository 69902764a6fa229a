/*
 * Moves a swipe panel by calls, wheel events and simulated pointer frames, then checks its
 * position, its start index and what each view shows. MakePanel, Shown and the tests share the
 * views list, so a test that builds several panels empties it before each one. A move sets
 * startIndex to its target at once, while position follows as the routine runs. Targets are
 * therefore checked straight after the call, and positions mostly after UntilSettled has stepped
 * the frames.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/ScrollRect.h"
#include "shell/widgets/SwipeListener.h"
#include "shell/widgets/SwipePanel.h"
#include "SwipeFixture.h"

namespace {

using platform::Vector2;
using swipetest::IndexView;

class SwipePanelTest : public swipetest::GestureTest {
protected:
    // A full-screen panel of count views; linear one-second moves so that the frames are easy to follow.
    SwipePanel* MakePanel(int count, float spacing, OrvAsset::MinMaxInt range, bool loop, int start = 0) {
        // The object is activated last, when the views and every field are in place, so whatever
        // the panel does on activation finds the finished setup.
        platform::GameObject* object = MakeElement("Panel", {800, 600});
        SwipePanel* made = object->AddComponent<SwipePanel>();
        for (int i = 0; i < count; ++i) {
            platform::GameObject* view = MakeElement("View" + std::to_string(i), {80, 80}, false, object);
            view->SetActive(true);
            views.push_back(view->AddComponent<IndexView>());
            made->components.emplace_back(views.back());
        }
        made->spacing = spacing;
        made->indexRange = range;
        made->isLoop = loop;
        made->startIndex = start;
        made->curve = OrvAsset::FromToCurve::DefaultLinear();
        object->SetActive(true);
        return made;
    }
    // The index each view shows, by where it stands.
    std::map<float, int> Shown() const {
        // The key is the x position, so views standing at the same place would collapse into one
        // entry.
        std::map<float, int> shown;
        for (IndexView* view : views) shown[view->GetRectTransform()->AnchoredPosition().x] = view->shown;
        return shown;
    }
    // Steps until the move ends. The tests run at 60 steps per second, so 600 steps are ten times
    // a one-second move; a routine that never ends fails the expectations that follow instead of
    // hanging the run.
    void UntilSettled(SwipePanel& panel) {
        for (int i = 0; i < 600 && !panel.routine.IsDone(); ++i) Step();
    }

    std::vector<IndexView*> views;
};

TEST_F(SwipePanelTest, ALoopingPanelStepsPastEitherEndFromTheOtherEndsCopyWithoutAJump) {
    struct Case {
        int from;
        bool next;
        float shifted;  // the position the move starts from
        int to;
    };
    // The loop is five indexes of 100, so it repeats every 500. Going on from index 4 takes 500
    // off position 400 and moves from -100 to 0; going back from index 0 adds 500 and moves from
    // 500 to 400. The step from 2 to 3 crosses no end and starts where it stands.
    for (const Case c : {Case{4, true, -100.0f, 0}, Case{0, false, 500.0f, 4}, Case{2, true, 200.0f, 3}}) {
        SCOPED_TRACE(c.from);
        // The earlier case's views went with its panel, so their pointers must leave the list
        // before Shown reads it.
        views.clear();
        SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, true, c.from);
        // Taken before the move, because the shift by a whole loop happens inside the call and has
        // to be compared with the picture just before it.
        const std::map<float, int> before = Shown();
        c.next ? panel->MoveToNext(false) : panel->MoveToPrevious(false);
        EXPECT_FLOAT_EQ(panel->position, c.shifted);
        EXPECT_EQ(Shown(), before);  // the same index at the same place: the shift is not seen
        EXPECT_EQ(panel->startIndex, c.to);
        UntilSettled(*panel);
        EXPECT_FLOAT_EQ(panel->position, 100.0f * c.to);
        EXPECT_EQ(panel->Index(), c.to);
        // Removed within the case, so that no earlier panel keeps running beside the next one.
        platform::Object::DestroyImmediate(&panel->GetGameObject());
    }
}

TEST_F(SwipePanelTest, MovesClampOutsideALoopAndASingleIndexRangeGoesToZeroAtOnce) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false, 2);
    // The target -3 is clamped to index 0. The panel starts at index 2, so there is still a way to
    // go and the slide sound plays.
    panel->MoveTo(-3, false);
    EXPECT_EQ(shell->sounds, (std::vector<std::string>{"ui/sfx_small_slide"}));
    EXPECT_EQ(panel->startIndex, 0);
    // Thirty steps are half a second: from 200 to 0 the position should be near 100. One frame
    // covers 200 / 60, about 3.3, so the tolerance of 4 allows for being one frame off.
    Step(30);
    EXPECT_NEAR(panel->position, 100.0f, 4.0f);  // half-way along the linear second
    UntilSettled(*panel);
    EXPECT_FLOAT_EQ(panel->position, 0.0f);

    // With one index there is nowhere to swipe to: the target is position 0 and start index 0, not
    // 300 and 3, and no routine is started even though the move was not asked to be immediate.
    panel->indexRange = {3, 3};
    panel->position = 250.0f;
    panel->MoveTo(3, false);
    EXPECT_FLOAT_EQ(panel->position, 0.0f);
    EXPECT_EQ(panel->startIndex, 0);
    EXPECT_TRUE(panel->routine.IsDone());
}

TEST_F(SwipePanelTest, TheSlideSoundPlaysOnceForAnAnimatedMoveThatGoesSomewhere) {
    struct Case {
        const char* what;
        int index;
        bool immediately;
        bool whileMoving;
        std::string sfx;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"animated", 3, false, false, "", {"ui/sfx_small_slide"}},
        {"authored sound", 3, false, false, "ui/sfx_page", {"ui/sfx_page"}},
        {"immediate", 3, true, false, "", {}},
        {"already there", 1, false, false, "", {}},
        {"while a move runs", 2, false, true, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        views.clear();
        SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false, 1);
        panel->sfxSlide = c.sfx;
        if (c.whileMoving) panel->MoveTo(4, false);
        // Drops the sound of the first move, so that only what the second MoveTo plays is
        // compared.
        shell->sounds.clear();
        // One frame puts the first move under way without finishing it; the second call then
        // changes the target in silence.
        if (c.whileMoving) Step();
        panel->MoveTo(c.index, c.immediately);
        EXPECT_EQ(shell->sounds, c.heard);
        platform::Object::DestroyImmediate(&panel->GetGameObject());
    }
}

TEST_F(SwipePanelTest, PositionsRoundHalfToEvenAndWrapIntoTheRangeWhenLooping) {
    // No views are needed, since the index follows from position, spacing and range alone.
    SwipePanel* panel = MakePanel(0, 100.0f, {0, 4}, false);
    // A position is divided by the spacing and rounded, with halves going to the even neighbour:
    // 50 is 0.5 and gives 0, while 150 and 250 are 1.5 and 2.5 and both give 2. Negative positions
    // mirror this, and 700 gives 7 although the range ends at 4.
    const std::vector<std::pair<float, int>> unclamped{{50, 0}, {150, 2}, {250, 2}, {149.9f, 1},
                                                       {-50, 0}, {-150, -2}, {-250, -2}, {700, 7}};
    for (auto [p, index] : unclamped) EXPECT_EQ(panel->GetIndexUnclamped(p), index) << p;
    // GetIndexClamped wraps rather than stopping at the ends, even while isLoop is off. With five
    // indexes, -600 is index -6, which wraps to 4, and 700 is index 7, which wraps to 2.
    const std::vector<std::pair<float, int>> clamped{{-100, 4}, {-600, 4}, {-500, 0}, {700, 2}, {400, 4}};
    for (auto [p, index] : clamped) EXPECT_EQ(panel->GetIndexClamped(p), index) << p;
    panel->isLoop = true;
    EXPECT_EQ(panel->GetIndex(-100), 4);
    // Without a spacing no index can be worked out from a position, so any distance has to give 0.
    panel->spacing = 0.0f;
    EXPECT_EQ(panel->GetIndex(12345.0f), 0);
}

TEST_F(SwipePanelTest, ThreeViewsAt250WrapTheFirstViewToTheFarSide) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 9}, false);
    // 250 / 100 is 2.5, which rounds to 2, so the three views cover indexes 1 to 3. A view stands
    // at index times spacing minus position. View 0 would be at -250 with index 0; it moves on by
    // three spacings to 50 and shows index 3.
    panel->position = 250.0f;
    int raised = 0;
    auto subscription = panel->OnRefresh().Subscribe([&](SwipePanel&) { ++raised; });
    panel->Refresh();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(views[0]->GetRectTransform()->AnchoredPosition().x, 50.0f);
    EXPECT_EQ(views[0]->shown, 3);
    EXPECT_FLOAT_EQ(views[1]->GetRectTransform()->AnchoredPosition().x, -150.0f);
    EXPECT_EQ(views[1]->shown, 1);
    EXPECT_FLOAT_EQ(views[2]->GetRectTransform()->AnchoredPosition().x, -50.0f);
    EXPECT_EQ(views[2]->shown, 2);
}

TEST_F(SwipePanelTest, ASpacingOfZeroStandsEveryViewAtZeroWithoutDividingByIt) {
    SwipePanel* panel = MakePanel(3, 0.0f, {0, 4}, false);
    // The views neither follow the position to -40 nor take different indexes, as both would need
    // a spacing.
    panel->position = 40.0f;  // a drag still moves the position
    panel->Refresh();
    for (IndexView* view : views) {
        EXPECT_FLOAT_EQ(view->GetRectTransform()->AnchoredPosition().x, 0.0f);
        EXPECT_EQ(view->shown, 0);
    }
}

TEST_F(SwipePanelTest, AReleaseFlicksOneIndexAgainstTheLastDeltaOrSnapsToTheNearest) {
    struct Case {
        const char* what;
        float lastDelta;
        float dt;
        int index;
    };
    // The finger goes 120 px left: the position goes 60 forward, nearest index 1.
    const std::vector<Case> cases{
        {"flick left", -20.0f, 1.0f / 60.0f, 2},
        {"flick right", 20.0f, 1.0f / 60.0f, 0},
        {"still", 0.0f, 1.0f / 60.0f, 1},
        {"slower than half the threshold per second", -0.05f, 1.0f / 60.0f, 1},
        {"still over a frame of no time", 0.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        views.clear();
        SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false);
        // The panel follows at half the finger's distance. At a sixtieth of a second per frame, a
        // last delta of -20 is 1200 px per second and flicks, while -0.05 is only 3 and snaps. The
        // last case has a frame time of zero and must still settle on the nearest index.
        Drag({{-40, 0}, {-80, 0}, {-120, 0}}, {c.lastDelta, 0}, c.dt);
        // The flick counts from the nearest index, 1, and not from index 0 where the drag began:
        // left gives 2, right gives 0.
        EXPECT_EQ(panel->startIndex, c.index);
        UntilSettled(*panel);
        EXPECT_FLOAT_EQ(panel->position, 100.0f * c.index);
        platform::Object::DestroyImmediate(&panel->GetGameObject());
    }
}

TEST_F(SwipePanelTest, AnAlongAxisDragSwitchesTheScrollViewsOffAndACrossAxisOneIsIgnoredWhenAsked) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false);
    platform::ScrollRect* list = MakeElement("List", {10, 10}, false)->AddComponent<platform::ScrollRect>();
    // The null entry stands for a scroll view that is not there; the panel has to pass over it
    // when it switches the list off and on.
    panel->scrollRects = {list, nullptr};
    panel->doNotWorkOtherDirection = true;

    // The finger goes 120 px straight up on a panel that swipes sideways. The drag is judged
    // invalid, so the list keeps working, and the release starts no move.
    Frame({400, 300}, true);
    Frame({400, 360}, true);
    Frame({400, 420}, true);
    EXPECT_FALSE(panel->isValid);
    EXPECT_TRUE(list->Enabled());
    Frame({400, 420}, false);
    EXPECT_FLOAT_EQ(panel->position, 0.0f);
    EXPECT_TRUE(panel->routine.IsDone());

    // A new press is judged afresh. 100 px to the left move the position by 50, and the list stays
    // off until the finger is lifted.
    Frame({400, 300}, true);
    Frame({300, 300}, true);
    EXPECT_TRUE(panel->isValid);
    EXPECT_FALSE(list->Enabled());
    EXPECT_FLOAT_EQ(panel->position, 50.0f);
    Frame({300, 300}, false);
    EXPECT_TRUE(list->Enabled());
}

TEST_F(SwipePanelTest, BeyondTheEndsTheDragIsResisted) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 2}, false);
    // The factor is the exponent applied to the distance beyond an end: 100 to the power 0.5 is
    // 10.
    panel->restrictFactor = 0.5f;
    Frame({400, 300}, true);
    Frame({600, 300}, true);  // 100 before the first index: shown 10 before it
    EXPECT_FLOAT_EQ(panel->dragPosition, -100.0f);
    EXPECT_FLOAT_EQ(panel->position, -10.0f);
    // The finger moves 400 px left, which adds 200 to the unresisted dragPosition of -100 and
    // gives 100. Counting from the shown -10 would give 190, so the raw value has to be kept apart
    // from the shown one.
    Frame({200, 300}, true);  // back inside the range: followed as it is
    EXPECT_FLOAT_EQ(panel->position, 100.0f);
    // Another 300 px left bring the raw position to 250, 50 past the last index at 200, and the
    // square root of 50 is about 7.07.
    Frame({-100, 300}, true);  // 50 past the last index: shown about 7 past it
    EXPECT_FLOAT_EQ(panel->position, 200.0f + std::sqrt(50.0f));
}

TEST_F(SwipePanelTest, ListenersDriveThePanelAndEachKindOfDragCountsOncePerFrame) {
    platform::GameObject* relay = MakeElement("Relay", {800, 600});
    SwipeListener* listener = relay->AddComponent<SwipeListener>();
    platform::GameObject* object = MakeElement("Panel", {100, 100});
    SwipePanel* panel = object->AddComponent<SwipePanel>();
    panel->spacing = 100.0f;
    panel->indexRange = {0, 4};
    // Set before the panel is activated; the null entry must not keep the real listener from being
    // heard.
    panel->listeners = {listener, nullptr};
    object->SetActive(true);
    relay->SetActive(true);
    relay->GetTransform().SetAsLastSibling();  // on top: it takes the pointer

    Frame({400, 300}, true);
    Frame({300, 300}, true);
    EXPECT_FLOAT_EQ(panel->position, 50.0f);

    platform::PointerEventData data;
    data.delta = {-100, 0};
    Frame({300, 300}, true);  // a frame without movement: the event system sends no drag
    // The first delivery adds 50 and brings the position to 100. The second comes through the
    // panel's own handler in the same frame and must not bring it to 150.
    listener->OnDrag(data);
    panel->OnDrag(data);  // the same drag, delivered twice in one frame
    EXPECT_FLOAT_EQ(panel->position, 100.0f);
}

TEST_F(SwipePanelTest, TheWheelStepsAndANonInteractablePanelIgnoresEveryGesture) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false, 2);
    platform::PointerEventData wheel;
    // Scrolling down goes to the next index, scrolling up to the previous one.
    wheel.scrollDelta = {0, -1};
    panel->OnScroll(wheel);
    EXPECT_EQ(panel->startIndex, 3);
    // No frame has run since the first step, so the position is still 200. Stepping back from
    // there gives index 1; counting from startIndex 3 would give 2.
    wheel.scrollDelta = {0, 1};
    panel->OnScroll(wheel);  // from where the running move stands, still index 2
    EXPECT_EQ(panel->startIndex, 1);
    UntilSettled(*panel);

    // Both gestures would otherwise move the panel off index 1, so the unchanged index and
    // position show that neither got through.
    panel->SetIsInteractable(false);
    panel->OnScroll(wheel);
    Drag({{-100, 0}, {-200, 0}}, {-20, 0});
    EXPECT_EQ(panel->startIndex, 1);
    EXPECT_FLOAT_EQ(panel->position, 100.0f);
}

TEST_F(SwipePanelTest, TheSpacingIsAtLeastTheTargetsSizeAndTheMoveRunsOnRealTime) {
    SwipePanel* panel = MakePanel(3, 100.0f, {0, 4}, false);
    platform::GameObject* target = MakeElement("Page", {240, 50}, false);
    // Only the size along the swipe direction counts: sideways the width of 240 exceeds the
    // authored 100, while vertically the height of 50 does not.
    panel->spacingSizeTarget = &platform::RectTransform::Of(*target);
    EXPECT_FLOAT_EQ(panel->Spacing(), 240.0f);
    panel->direction = SwipePanel::DirectionType::Vertical;
    EXPECT_FLOAT_EQ(panel->Spacing(), 100.0f);

    // At a time scale of zero, scaled time stands still, so the move can only finish if it counts
    // unscaled time.
    platform::Time::SetTimeScale(0.0f);
    panel->MoveTo(1, false);
    UntilSettled(*panel);
    EXPECT_TRUE(panel->routine.IsDone());
    EXPECT_FLOAT_EQ(panel->position, 100.0f);
    // View 0 shows index 0 and stands at 0 - 100 on the vertical axis; the other axis stays at
    // zero.
    EXPECT_FLOAT_EQ(views[0]->GetRectTransform()->AnchoredPosition().y, -100.0f);
    EXPECT_FLOAT_EQ(views[0]->GetRectTransform()->AnchoredPosition().x, 0.0f);
}

}  // namespace
