/*
 * Runs the same checks on three toggle types through one typed fixture. Each test gets a toggle
 * with one object to show when on, one to show when off, and a list of the events raised. At the
 * start the authored state is applied silently; after that only a change of value refreshes the
 * objects and raises an event.
 */
#include <vector>

#include "foundation/ToggleComponent.h"
#include "foundation/Utility.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"

namespace {

// The interface's and the scene's toggles behave alike.
template <class T> class ToggleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("Toggle");
        on = platform::GameObject::Create("On", &object->GetTransform());
        off = platform::GameObject::Create("Off", &object->GetTransform());
        toggle = object->AddComponent<T>();
        // Each list has a null entry, once after and once before the real object, so skipping it
        // must not end the loop.
        toggle->objectsOn = {on, nullptr};
        toggle->objectsOff = {nullptr, off};
        changed = toggle->OnValueChanged().Subscribe([this](bool value) { events.push_back(value); });
    }

    T* toggle = nullptr;
    platform::GameObject* on = nullptr;
    platform::GameObject* off = nullptr;
    std::vector<bool> events;
    platform::Subscription changed;
};

using Toggles = ::testing::Types<ToggleUIComponent, ToggleComponent, BadgeToggle>;
TYPED_TEST_SUITE(ToggleTest, Toggles);

TYPED_TEST(ToggleTest, StartShowsTheAuthoredStateWithoutAnEvent) {
    // Written to the field and not through SetIsOn, as authored data would be; the objects follow
    // on the first Step.
    this->toggle->isOn = true;
    this->Step();
    EXPECT_TRUE(this->on->ActiveSelf());
    EXPECT_FALSE(this->off->ActiveSelf());
    EXPECT_TRUE(this->events.empty());
}

TYPED_TEST(ToggleTest, OnlyAChangeRefreshesAndRaisesTheEvent) {
    this->Step();
    EXPECT_FALSE(this->on->ActiveSelf());
    EXPECT_TRUE(this->off->ActiveSelf());

    // Moved by hand: a refresh would put them back.
    this->on->SetActive(true);
    // The toggle is already off, so the call must do nothing, and On keeps the state set by hand.
    this->toggle->SetIsOn(false);
    EXPECT_TRUE(this->on->ActiveSelf()) << "the same value does not refresh";
    EXPECT_TRUE(this->events.empty());

    this->toggle->SetIsOn(true);
    EXPECT_FALSE(this->off->ActiveSelf());
    this->toggle->Toggle();
    EXPECT_FALSE(this->toggle->IsOn());
    EXPECT_FALSE(this->on->ActiveSelf());
    EXPECT_TRUE(this->off->ActiveSelf());
    // The foundation's setters reach it as a toggle.
    OrvAsset::Utility::SetToggle(platform::Ref<TypeParam>(this->toggle), true);
    // One event for each of the three changes: SetIsOn(true), Toggle back to off, and the
    // utility's setter. The earlier SetIsOn(false) left none.
    EXPECT_EQ(this->events, (std::vector<bool>{true, false, true}));
}

}  // namespace
