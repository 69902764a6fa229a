/*
 * Tests components that tie a slider to a toggle or a label, among them one that mirrors the
 * system volume. MakePair builds the controls and the pair, and Listen writes both of its events
 * into one log, so the log shows their number and their order across the two controls. The first
 * Step lets the pair start; whether Listen comes before it decides if events raised at the start
 * are logged. The volume itself is static state, reached by stream number.
 */
#include <string>
#include <vector>

#include "platform/audio/SystemVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Slider.h"
#include "shell/widgets/SystemVolumeComponent.h"
#include "shell/widgets/TextSlider.h"
#include "shell/widgets/ToggleSlider.h"
#include "support/EngineTest.h"

using platform::SystemVolume;

namespace {

class SliderPairsTest : public testsupport::EngineTest {
protected:
    // The pair's slider and toggle stand on an object of their own, so they outlive the pair in a test.
    template <class T> T* MakePair() {
        platform::GameObject* parts = platform::GameObject::Create("Parts");
        slider = platform::GameObject::Create("Slider", &parts->GetTransform())->AddComponent<platform::Slider>();
        toggle = platform::GameObject::Create("Toggle", &parts->GetTransform())->AddComponent<ToggleUIComponent>();
        T* pair = platform::GameObject::Create("Pair")->AddComponent<T>();
        pair->slider = slider;
        pair->toggle = toggle;
        return pair;
    }
    template <class T> void Listen(T& pair) {
        // The subscriptions are kept in members so that they last beyond this call, for the rest
        // of the test.
        values = pair.OnSliderValueChanged().Subscribe([this](float v) { log.push_back("value " + std::to_string(v)); });
        states = pair.OnToggleValueChanged().Subscribe([this](bool on) { log.push_back(on ? "on" : "off"); });
    }

    platform::Slider* slider = nullptr;
    ToggleUIComponent* toggle = nullptr;
    std::vector<std::string> log;
    platform::Subscription values;
    platform::Subscription states;
};

TEST_F(SliderPairsTest, AToggleSliderPassesOnChangesOfItsSliderAndToggle) {
    ToggleSlider* pair = MakePair<ToggleSlider>();
    Listen(*pair);
    Step();
    // Five calls leave three log entries. Repeating 0.5 and switching on a toggle that is already
    // on raise nothing, and a change made on the slider itself passes through the pair like one
    // made through SetValue.
    pair->SetValue(0.5f);
    pair->SetValue(0.5f);
    slider->SetValue(0.25f);
    pair->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(pair->Value(), 0.25f);
    EXPECT_TRUE(pair->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"value 0.500000", "value 0.250000", "on"}));
}

TEST_F(SliderPairsTest, ATextSliderRewritesItsLabelBeforeItRaisesTheEvent) {
    platform::GameObject* object = platform::GameObject::Create("TextSlider");
    auto* text = object->AddComponent<platform::Text>();
    auto* slider = platform::GameObject::Create("Slider", &object->GetTransform())->AddComponent<platform::Slider>();
    slider->SetMaxValue(100);
    // Set before the pair starts, so the label has to be filled from the current value and not
    // from a change.
    slider->SetValueWithoutNotify(40);
    auto* pair = object->AddComponent<TextSlider>();
    pair->slider = slider;
    pair->text = text;
    pair->format = "{0:0}%";
    std::vector<std::string> seen;
    // The callback reads the label while the event is being raised, so it records what a listener
    // would see at that moment.
    const platform::Subscription changed =
        pair->OnSliderValueChanged().Subscribe([&](float) { seen.push_back(text->GetText()); });
    Step();
    EXPECT_EQ(text->GetText(), "40%") << "shown at start";
    // The format shows no decimals, so 72.4 reads 72%. Were the event raised before the label is
    // rewritten, the callback would have recorded 40%.
    slider->SetValue(72.4f);
    EXPECT_EQ(seen, (std::vector<std::string>{"72%"}));
}

TEST_F(SliderPairsTest, ASystemVolumeSliderStartsFromTheDeviceAndWritesItsChangesBack) {
    SystemVolume::SetVolume(SystemVolume::SYSTEM_STREAM, 0.3f, false);
    SystemVolume::Mute(SystemVolume::SYSTEM_STREAM, false);
    SystemVolumeComponent* pair = MakePair<SystemVolumeComponent>();
    // Listening begins before the first Step, because taking over the device's volume and mute
    // state at the start raises events too.
    Listen(*pair);
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_TRUE(toggle->IsOn()) << "on means muted";
    EXPECT_EQ(log, (std::vector<std::string>{"value 0.300000", "on"}));

    // Now the other way round: the controls change and the device must follow. Switching the
    // toggle off unmutes the stream.
    slider->SetValue(0.6f);
    toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(SystemVolume::GetVolume(SystemVolume::SYSTEM_STREAM), 0.6f);
    EXPECT_FALSE(SystemVolume::IsMuted(SystemVolume::SYSTEM_STREAM));
}

TEST_F(SliderPairsTest, ASystemVolumeSliderFollowsTheNoticesOfItsOwnStreamOnly) {
    SystemVolumeComponent* pair = MakePair<SystemVolumeComponent>();
    pair->audioStreamType = 3;
    Step();
    struct Notice {
        int stream;
        float volume;
        bool muted;
        float shownVolume;
        bool shownMuted;
    };
    // The pair starts at full volume, not muted. The notice for stream 5 leaves that as it is, the
    // one for stream 3 is taken over, and the one for stream 4 must not disturb the 0.4 and the
    // mute just shown.
    for (const Notice& notice : {Notice{5, 0.2f, true, 1.0f, false}, Notice{3, 0.4f, true, 0.4f, true},
                                 Notice{4, 0.9f, false, 0.4f, true}}) {
        SystemVolume::SetVolume(notice.stream, notice.volume, false);
        notice.muted ? SystemVolume::Mute(notice.stream, false) : SystemVolume::Unmute(notice.stream, false);
        EXPECT_FLOAT_EQ(slider->Value(), notice.shownVolume) << "stream " << notice.stream;
        EXPECT_EQ(toggle->IsOn(), notice.shownMuted) << "stream " << notice.stream;
    }
}

TEST_F(SliderPairsTest, ADestroyedSystemVolumeSliderHearsNoMoreNotices) {
    SystemVolumeComponent* pair = MakePair<SystemVolumeComponent>();
    Step();
    // Only the component goes. The slider and toggle live on other objects, so they can still be
    // read to see that neither notice reached them.
    platform::Object::DestroyImmediate(pair);
    SystemVolume::SetVolume(SystemVolume::SYSTEM_STREAM, 0.2f, false);
    SystemVolume::Mute(SystemVolume::SYSTEM_STREAM, false);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
