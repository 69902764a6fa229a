/*
 * Checks how a set of keyed toggles keeps one of them on, both when a key is set and when a toggle
 * reports itself selected. The subscriber writes down the key and the state of all toggles at the
 * moment of the event, so the tests see not only the outcome but also when the event comes during
 * the update.
 */
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "shell/widgets/ToggleUISet.h"
#include "support/EngineTest.h"

namespace {

class ToggleUISetTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("Set");
        set = object->AddComponent<ToggleUISet>();
        for (const char* key : {"a", "b", "c"}) {
            auto* toggle = platform::GameObject::Create(key, &object->GetTransform())->AddComponent<ToggleUIComponent>();
            // All toggles start on, so a 0 in a record means that the set switched that toggle
            // off.
            toggle->isOn = true;
            toggles.push_back(toggle);
            set->toggleInfos.push_back({key, toggle});
        }
        // Stands between a and b, so the set must get past an entry without a toggle to reach b
        // and c.
        set->toggleInfos.insert(set->toggleInfos.begin() + 1, {"missing", nullptr});
        // What each toggle shows when the set's event is raised.
        changed = set->OnValueChanged().Subscribe([this](const std::string& key) {
            std::string seen = key + ":";
            for (ToggleUIComponent* toggle : toggles) seen += toggle->IsOn() ? "1" : "0";
            events.push_back(seen);
        });
    }

    ToggleUISet* set = nullptr;
    std::vector<ToggleUIComponent*> toggles;
    std::vector<std::string> events;
    platform::Subscription changed;
};

TEST_F(ToggleUISetTest, SetTurnsOnTheKeyedToggleAndAnUnknownKeyTurnsAllOffWithTheEventStill) {
    // Keys are case-sensitive: B matches no entry. The key missing does match one, but there is no
    // toggle to turn on. Both leave every toggle off.
    set->Set("b");
    set->Set("B");
    set->Set("missing");
    EXPECT_EQ(events, (std::vector<std::string>{"b:010", "B:000", "missing:000"}));
}

TEST_F(ToggleUISetTest, ASelectedToggleRaisesTheEventBeforeTheEntriesAfterItGoOff) {
    // The entries are handled in order. At b's turn a is already off but c is still on, which
    // gives 011; c goes off only after the event.
    set->OnSelect(toggles[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"b:011"}));
    EXPECT_FALSE(toggles[2]->IsOn());

    events.clear();
    set->OnSelect(nullptr);
    EXPECT_TRUE(events.empty()) << "nothing matches a null toggle, not even an entry without one";
    EXPECT_FALSE(toggles[1]->IsOn());
}

}  // namespace
