/*
 * Checks two components that show or hide target objects: one decides from the active state of
 * other objects, the other from that of its own object. The activator decides again in each frame,
 * so a direct Set lasts only until the next Step, while the switch reacts at once when its object
 * is turned on or off. Targets start in the opposite of the expected state, so a check passes only
 * if the component really changed them.
 */
#include <vector>

#include "platform/scene/GameObject.h"
#include "shell/widgets/ObjectActivator.h"
#include "shell/widgets/ObjectSwitch.h"
#include "support/EngineTest.h"

namespace {

using Mode = ObjectActivator::ConditionMode;

class ObjectSwitchesTest : public testsupport::EngineTest {
protected:
    platform::GameObject* Object(const char* name, bool active) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->SetActive(active);
        return object;
    }
};

TEST_F(ObjectSwitchesTest, AnActivatorShowsItsTargetsByItsCheckersEveryFrame) {
    enum Checker { Active, Inactive, Missing };
    struct Case {
        Mode mode;
        bool reverse;
        std::vector<Checker> checkers;
        bool shown;
    };
    // Without checkers the condition holds in either mode, so reverse alone settles the result. A
    // missing checker counts as inactive: it fails And beside an active one, and does not help Or
    // beside an inactive one.
    const std::vector<Case> cases = {
        {Mode::And, false, {}, true},
        {Mode::And, true, {}, false},
        {Mode::Or, true, {}, false},
        {Mode::And, false, {Active, Active}, true},
        {Mode::And, false, {Active, Inactive}, false},
        {Mode::And, false, {Active, Missing}, false},
        {Mode::Or, false, {Inactive, Active}, true},
        {Mode::Or, false, {Inactive, Missing}, false},
        {Mode::Or, true, {Inactive, Active}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto* activator = Object("Activator", true)->AddComponent<ObjectActivator>();
        activator->conditionMode = c.mode;
        activator->reverse = c.reverse;
        for (Checker checker : c.checkers) {
            activator->checkers.emplace_back(checker == Missing ? nullptr : Object("Checker", checker == Active));
        }
        platform::GameObject* target = Object("Target", !c.shown);
        // The null target has to be skipped.
        activator->targets = {target, nullptr};
        Step();
        EXPECT_EQ(target->ActiveSelf(), c.shown) << "case " << i;
        // Set applies the value as given, without asking the checkers or applying reverse.
        activator->Set(!c.shown);
        EXPECT_EQ(target->ActiveSelf(), !c.shown) << "case " << i << ": set directly";
        Step();
        EXPECT_EQ(target->ActiveSelf(), c.shown) << "case " << i << ": decided again";
        // Otherwise this activator would go on deciding during the Steps of later cases.
        platform::Object::DestroyImmediate(&activator->GetGameObject());
    }
}

TEST_F(ObjectSwitchesTest, ASwitchsTargetsFollowItsObjectTheOtherWayWithReverse) {
    for (const bool reverse : {false, true}) {
        platform::GameObject* target = Object("Target", reverse);
        platform::GameObject* object = Object("Switch", true);
        auto* item = object->AddComponent<ObjectSwitch>();
        item->targets = {target, nullptr};
        item->reverse = reverse;
        Step();
        EXPECT_EQ(target->ActiveSelf(), !reverse) << "at start, reverse " << reverse;
        // No Step follows, so the targets must change within SetActive itself.
        object->SetActive(false);
        EXPECT_EQ(target->ActiveSelf(), reverse) << "deactivated, reverse " << reverse;
        object->SetActive(true);
        EXPECT_EQ(target->ActiveSelf(), !reverse) << "activated, reverse " << reverse;
        // Set does not apply reverse. With reverse on, Set(true) shows the target; a reversed
        // value would leave it hidden.
        item->Set(reverse);
        EXPECT_EQ(target->ActiveSelf(), reverse) << "set, reverse " << reverse;
    }
}

}  // namespace
