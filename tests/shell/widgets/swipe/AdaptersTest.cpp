/*
 * Tries small components that sit beside a standard UI element and adjust it: hit testing during a
 * drag, tiling and scrolling of an image, locking of a list, the drag threshold and wheel events.
 * The tests set a component's fields while its object is inactive and then activate it, because
 * several of these adjustments are made on waking. After that, synthetic input and stepped frames
 * drive the component, and the result is read from the neighbouring element or from the global
 * input settings.
 */
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/DragOffComponent.h"
#include "shell/widgets/EventSystemConfigurator.h"
#include "shell/widgets/RawImageScrollComponent.h"
#include "shell/widgets/ScrollListener.h"
#include "shell/widgets/ScrollRectConfigure.h"
#include "shell/widgets/SwipePanel.h"
#include "SwipeFixture.h"

namespace {

using platform::Vector2;

class AdaptersTest : public swipetest::GestureTest {};

TEST_F(AdaptersTest, ButtonsOnADraggedElementTakeNoHitsWhileADragAlongItsAxisRuns) {
    platform::GameObject* object = MakeElement("Panel", {800, 600});
    object->AddComponent<SwipePanel>()->spacing = 100.0f;
    DragOffComponent* dragOff = object->AddComponent<DragOffComponent>();
    platform::GameObject* button = MakeElement("Button", {200, 200}, true, object);
    // Active in itself but still under an inactive parent, so it wakes together with the panel
    // further down.
    button->SetActive(true);
    auto* image = button->GetComponent<platform::Image>();
    // The null entry stands for an unset target, which has to be passed over.
    dragOff->targets = {image, nullptr};
    object->SetActive(true);

    Frame({400, 300}, true);
    // A move of 60 pixels to the left runs along the default axis, so the image stops taking hits.
    // It takes them again on the release frame, not when the pointer comes to rest.
    Frame({340, 300}, true);
    EXPECT_FALSE(image->RaycastTarget());
    Frame({300, 300}, true);
    Frame({300, 300}, false);
    EXPECT_TRUE(image->RaycastTarget());

    Frame({400, 300}, true);
    Frame({400, 360}, true);  // nothing along the axis
    EXPECT_TRUE(image->RaycastTarget());
    Frame({400, 360}, false);

    // Changed after waking, so the direction must be read during the drag. With the value 2, the
    // leftward move that blocked hits before leaves them on.
    dragOff->direction = static_cast<DragOffComponent::DirectionType>(2);
    Frame({400, 300}, true);
    Frame({340, 300}, true);
    EXPECT_TRUE(image->RaycastTarget());
    Frame({340, 300}, false);
}

TEST_F(AdaptersTest, TheRawImageTilesAtOneTexelPerUnitAndScrollsInGameTime) {
    platform::GameObject* object = MakeElement("Background", {200, 100}, false);
    auto* raw = object->AddComponent<platform::RawImage>();
    raw->SetTexture(std::make_shared<platform::Texture>("bg", 50, 25));
    auto* scroll = object->AddComponent<RawImageScrollComponent>();
    scroll->setUpTiles = true;
    scroll->SetScrollSpeed({1.0f, 2.0f, 0.0f, -0.5f});
    object->SetActive(true);
    // The tile count is the element's size over the texture's: 200 / 50 = 4 across and 100 / 25 =
    // 4 down.
    EXPECT_EQ(raw->UvRect(), (platform::Rect{0, 0, 4, 4}));
    EXPECT_EQ(scroll->Image(), raw);

    // At half time scale, 60 steps are 0.5 s of game time. The speed's four parts are added to x,
    // y, width and height, so the height goes from 4 to 4 - 0.5 * 0.5 = 3.75.
    platform::Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_NEAR(raw->UvRect().x, 0.5f, 1e-4f);
    EXPECT_NEAR(raw->UvRect().y, 1.0f, 1e-4f);
    EXPECT_NEAR(raw->UvRect().width, 4.0f, 1e-4f);
    EXPECT_NEAR(raw->UvRect().height, 3.75f, 1e-4f);
}

class ScrollRectConfigureTest : public swipetest::GestureTest {
protected:
    // A vertical list of a 200 x 200 view over content of the given height.
    platform::ScrollRect* MakeList(float contentHeight, float contentY = 0.0f) {
        platform::GameObject* object = MakeElement("List", {200, 200}, false);
        auto* list = object->AddComponent<platform::ScrollRect>();
        list->SetHorizontal(false);
        platform::GameObject* content = MakeElement("Content", {200, contentHeight}, false, object);
        content->SetActive(true);
        platform::RectTransform::Of(*content).SetAnchoredPosition({0, contentY});
        list->SetContent(&platform::RectTransform::Of(*content));
        // Added last and woken with the list, so it finds the content already sized and placed.
        object->AddComponent<ScrollRectConfigure>();
        object->SetActive(true);
        return list;
    }
};

TEST_F(ScrollRectConfigureTest, AListWhoseContentFitsLocksOneFrameLaterAndUnlocksWhenItGrows) {
    platform::ScrollRect* list = MakeList(100.0f);
    // A leftover velocity shows that locking also stops the list, which would otherwise still hold
    // its speed when unlocked.
    list->SetVelocity({0, 30});
    Step();
    EXPECT_TRUE(list->Enabled());
    Step();
    EXPECT_FALSE(list->Enabled());
    EXPECT_EQ(list->Velocity(), Vector2{});

    list->Content()->SetSizeDelta({200, 500});
    Step();
    EXPECT_TRUE(list->Enabled());
    // Further frames make sure the list does not lock again while its content of 500 exceeds the
    // view of 200.
    Step(3);
    EXPECT_TRUE(list->Enabled());
}

TEST_F(ScrollRectConfigureTest, AListOpenedFarOutsideItsEndsStartsAtZeroAndTakesTheGlobalWheelSensitivity) {
    GlobalUIManager::Instance()->scrollSensitivity = 25.0f;
    platform::ScrollRect* inside = MakeList(400.0f, -90.0f);
    // The view's lower edge is at -100 and the content's at -90 - 200 = -290. That distance of 190
    // over the 200 units of scroll range gives 0.95, near enough to the ends to be left alone.
    EXPECT_NEAR(inside->VerticalNormalizedPosition(), 0.95f, 1e-4f);
    EXPECT_FLOAT_EQ(inside->ScrollSensitivity(), 25.0f);

    // The same sum gives 600 / 200 = 3, far beyond the range of 0 to 1, so the position is put to
    // 0.
    platform::ScrollRect* outside = MakeList(400.0f, -500.0f);
    EXPECT_FLOAT_EQ(outside->VerticalNormalizedPosition(), 0.0f);

    platform::GameObject* object = MakeElement("Row", {200, 200}, false);
    auto* row = object->AddComponent<platform::ScrollRect>();
    row->SetVertical(false);
    object->AddComponent<ScrollRectConfigure>();
    object->SetActive(true);
    // A list that scrolls only sideways takes the global sensitivity with its sign reversed.
    EXPECT_FLOAT_EQ(row->ScrollSensitivity(), -25.0f);
}

TEST_F(AdaptersTest, TheDragThresholdScalesWithTheScreen) {
    using Mode = EventSystemConfigurator::MatchModeType;
    struct Case {
        Mode mode;
        Vector2 reference;
        float scaleRate;
        int threshold;
    };
    platform::Screen::SetResolution(1080, 1920);
    // The base of 10 is multiplied by screen over reference and by the rate. Both 1080 / 720 and
    // 1920 / 1280 are 1.5, giving 15; at rate 0.5 the result 7.5 is cut to 7. A reference width of
    // zero cannot be divided by and leaves 10.
    for (const Case c : {Case{Mode::WIDTH, {720, 1280}, 1.0f, 15}, Case{Mode::HEIGHT, {720, 1280}, 1.0f, 15},
                         Case{Mode::WIDTH, {720, 1280}, 0.5f, 7}, Case{Mode::WIDTH, {0, 1280}, 1.0f, 10}}) {
        // The configurator writes its result to this global setting, so each case has to start
        // again from 10.
        platform::Input::SetDragThreshold(10.0f);
        platform::GameObject* object = platform::GameObject::Create("Events");
        object->SetActive(false);
        auto* system = object->AddComponent<platform::EventSystem>();
        auto* configurator = object->AddComponent<EventSystemConfigurator>();
        configurator->matchMode = c.mode;
        configurator->referenceResolution = c.reference;
        configurator->scaleRate = c.scaleRate;
        object->SetActive(true);
        Step();
        // The component's own field keeps the unscaled base; the scaled value goes to the event
        // system and to Input.
        EXPECT_EQ(configurator->pixelDragThreshold, 10);
        EXPECT_EQ(system->PixelDragThreshold(), c.threshold);
        EXPECT_FLOAT_EQ(platform::Input::DragThreshold(), static_cast<float>(c.threshold));
        platform::Object::DestroyImmediate(object);
    }
}

TEST_F(AdaptersTest, AWheelStepOverAScrollListenerRaisesItsEvent) {
    platform::GameObject* object = MakeElement("Wheel", {800, 600});
    ScrollListener* listener = object->AddComponent<ScrollListener>();
    object->SetActive(true);
    int heard = 0;
    auto subscription = listener->onScroll.Subscribe([&] { ++heard; });
    // The frame is built by hand because the Frame helper has no wheel input. The pointer rests on
    // the screen centre, where the element lies.
    platform::Input::BeginFrame();
    platform::Input::SetMousePosition({400, 300});
    platform::Input::AddScroll({0, -1});
    Step();
    EXPECT_EQ(heard, 1);
}

}  // namespace
