#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Toggle.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Writes down every pointer event it hears, as "<object> <event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& data) override { Note(data.button == 1 ? "right click" : "click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end drag"); }
    void OnScroll(PointerEventData& data) override { Note("scroll " + std::to_string(int(data.scrollDelta.y))); }

private:
    void Note(const std::string& what) { log_->push_back(GetGameObject().Name() + " " + what); }
    std::vector<std::string>* log_;
};

class EventSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(800, 600);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A root canvas with a sorting order.
    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        return object;
    }
    // A 100 x 100 pixel image centred at (x, y) of the screen, under parent.
    GameObject* MakeTarget(const char* name, Transform& parent, float x, float y) {
        GameObject* object = GameObject::Create(name, &parent);
        object->AddComponent<Image>();
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchoredPosition({x - 400, y - 300});
        rect.SetSizeDelta({100, 100});
        return object;
    }
    Recorder* Record(GameObject& object) { return object.AddComponent<Recorder>(&log); }

    // One frame of input: the pointer at (x, y), the left button held or not.
    void Frame(float x, float y, bool held, float wheel = 0.0f) {
        Input::BeginFrame();
        Input::SetMousePosition({x, y});
        Input::SetMouseButton(0, held);
        if (wheel != 0.0f) Input::AddScroll({0, wheel});
        Step();
    }
    void ClickAt(float x, float y) {
        Frame(x, y, true);
        Frame(x, y, false);
    }

    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheTopMostTargetInCanvasOrderTakesTheClickAndAGroupThatDoesNotBlockLetsItThrough) {
    GameObject* back = MakeCanvas("back", 0);
    GameObject* front = MakeCanvas("front", 10);
    // The front canvas comes first in the hierarchy: its order, not its place, puts it on top.
    front->GetTransform().SetAsFirstSibling();
    Record(*MakeTarget("lower", back->GetTransform(), 400, 300));
    GameObject* upper = MakeTarget("upper", front->GetTransform(), 420, 300);
    Record(*upper);

    ClickAt(400, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"upper enter", "upper down", "upper up", "upper click"}));

    log.clear();
    front->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ClickAt(400, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"upper exit", "lower enter", "lower down", "lower up", "lower click"}));

    log.clear();
    front->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    ClickAt(460, 300);  // only the upper image covers this point
    ClickAt(400, 300);  // both do: the back canvas now sorts above
    EXPECT_EQ(log, (std::vector<std::string>{"lower exit", "upper enter", "upper down", "upper up", "upper click",
                                             "upper exit", "lower enter", "lower down", "lower up", "lower click"}));
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnOneElementWithinTheDragThreshold) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* a = MakeTarget("a", canvas->GetTransform(), 200, 300);
    GameObject* b = MakeTarget("b", canvas->GetTransform(), 500, 300);
    Record(*a);
    Record(*b);

    Frame(200, 300, true);
    Frame(205, 300, true);  // within the 10 px threshold
    Frame(205, 300, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down", "a up", "a click"}));

    log.clear();
    Frame(200, 300, true);
    Frame(215, 300, true);  // past the threshold: a drag, not a click
    Frame(230, 300, true);
    Frame(230, 300, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a begin drag", "a drag", "a drag", "a up", "a end drag"}));

    log.clear();
    Frame(200, 300, true);
    Frame(500, 300, false);  // released over another element
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a exit", "b enter", "a begin drag", "a up", "a end drag"}));
}

// The right button only clicks (the information gesture): on the element it was pressed on, never a press,
// drag or release; a button hears it and does not press.
TEST_F(EventSystemTest, TheRightButtonClicksOnlyTheElementItWasPressedOn) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* a = MakeTarget("a", canvas->GetTransform(), 200, 300);
    MakeTarget("b", canvas->GetTransform(), 500, 300);
    Record(*a);
    int presses = 0;
    Button* button = a->AddComponent<Button>();
    platform::Subscription pressed = button->OnClick().Subscribe([&presses] { ++presses; });
    const auto right = [this](float x, float y, bool held) {
        Input::BeginFrame();
        Input::SetMousePosition({x, y});
        Input::SetMouseButton(1, held);
        Step();
    };
    right(200, 300, true);
    right(200, 300, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a right click"}));
    right(200, 300, true);
    right(500, 300, false);  // released elsewhere: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a right click", "a exit"}));
    EXPECT_EQ(presses, 0);
    ClickAt(200, 300);
    EXPECT_EQ(presses, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerUpTheHierarchyAndTheWheelGoesToTheFirstScrollHandler) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* list = GameObject::Create("list", &canvas->GetTransform());
    Record(*list);
    GameObject* a = MakeTarget("a", list->GetTransform(), 200, 300);
    GameObject* b = MakeTarget("b", list->GetTransform(), 500, 300);
    b->AddComponent<Recorder>(&log);
    (void)a;

    Frame(200, 300, false);
    Frame(500, 300, false, -2.0f);
    Frame(700, 500, false);
    EXPECT_EQ(log, (std::vector<std::string>{"list enter", "b enter", "b scroll -2", "b exit", "list exit"}));

    log.clear();
    Frame(200, 300, false, 3.0f);  // a handles nothing: its parent hears the wheel
    EXPECT_EQ(log, (std::vector<std::string>{"list enter", "list scroll 3"}));
}

TEST_F(EventSystemTest, AButtonClicksWhenInteractableAndThePressSelectsItForTheSubmitKey) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* object = MakeTarget("button", canvas->GetTransform(), 400, 300);
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    const Subscription counted = button->OnClick().Subscribe([&clicks] { ++clicks; });

    ClickAt(400, 300);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), object);
    Input::BeginFrame();
    Input::SetKey(KeyCode::Return, true);
    Step();
    Input::SetKey(KeyCode::Return, false);
    EXPECT_EQ(clicks, 2);

    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    ClickAt(400, 300);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);  // not selectable now

    canvas->GetComponent<CanvasGroup>()->SetInteractable(true);
    ClickAt(400, 300);
    ClickAt(700, 500);  // empty space takes the selection away
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

// A button on a page of a press handler (a swipe page's slot) takes its click; the handler above still
// hears the press.
TEST_F(EventSystemTest, AButtonBelowAPressHandlerStillTakesItsClick) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* carousel = MakeTarget("carousel", canvas->GetTransform(), 400, 300);
    Record(*carousel);
    GameObject* object = MakeTarget("button", carousel->GetTransform(), 400, 300);
    RectTransform::Of(*object).SetAnchoredPosition({0, 0});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    const Subscription counted = button->OnClick().Subscribe([&clicks] { ++clicks; });
    ClickAt(400, 300);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"carousel enter", "carousel down"}));
}

// A click flips a toggle and shows its graphic while on; in a group the one that is on stays on when
// clicked, and turning another on turns it off, each change heard once.
TEST_F(EventSystemTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    auto* group = canvas->AddComponent<ToggleGroup>();
    GameObject* a = MakeTarget("a", canvas->GetTransform(), 200, 300);
    GameObject* b = MakeTarget("b", canvas->GetTransform(), 600, 300);
    auto* first = a->AddComponent<Toggle>();
    auto* second = b->AddComponent<Toggle>();
    first->SetGraphic(a->GetComponent<Image>());
    EXPECT_FALSE(a->GetComponent<Image>()->Enabled());  // off: its graphic hidden
    std::vector<std::string> changes;
    const Subscription heardA = first->OnValueChanged().Subscribe([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    const Subscription heardB = second->OnValueChanged().Subscribe([&](bool on) { changes.push_back(on ? "b on" : "b off"); });

    ClickAt(600, 300);  // b's image still takes the pointer
    ClickAt(600, 300);  // alone it would flip back; no group yet
    EXPECT_EQ(changes, (std::vector<std::string>{"b on", "b off"}));

    changes.clear();
    first->SetGroup(group);
    second->SetGroup(group);
    first->SetIsOn(true);
    EXPECT_TRUE(a->GetComponent<Image>()->Enabled());
    ClickAt(600, 300);
    ClickAt(600, 300);  // the one that is on stays on
    EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "b on"}));  // the others go off first
    EXPECT_EQ(group->ActiveToggle(), second);
    EXPECT_FALSE(a->GetComponent<Image>()->Enabled());

    group->SetAllowSwitchOff(true);
    ClickAt(600, 300);
    EXPECT_FALSE(group->AnyTogglesOn());
    second->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.back(), "b off");  // nothing heard

    Object::Destroy(b);
    Step();
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(EventSystemTest, AnElementDestroyedWhilePressedHearsNothingMore) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* a = MakeTarget("a", canvas->GetTransform(), 400, 300);
    Record(*a);
    Frame(400, 300, true);
    Object::Destroy(a);
    Frame(400, 300, true);
    Frame(400, 300, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down"}));
}

}  // namespace
