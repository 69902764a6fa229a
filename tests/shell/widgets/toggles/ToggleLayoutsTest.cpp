/*
 * Builds an options panel from a JSON layout and checks that the paths written in it became
 * references to real objects and components. The shell's classes are registered in SetUp, before
 * the layout that names them is checked and built. One Step then lets the components start and
 * apply their authored states. The layout also holds paths that lead nowhere and a flag of the
 * wrong type, which must not keep the rest from working.
 */
#include <string>

#include "platform/audio/SystemVolume.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Slider.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/ObjectActivator.h"
#include "shell/widgets/ObjectSwitch.h"
#include "shell/widgets/SystemVolumeComponent.h"
#include "shell/widgets/TextSlider.h"
#include "shell/widgets/ToggleUISet.h"
#include "support/EngineTest.h"

namespace {

using Json = platform::ObjectLayout::Json;

// An options panel as a layout would write it.
const char* const kPanel = R"({"name": "Options", "children": [
  {"name": "Tabs", "components": [{"class": "ToggleUISet", "toggleInfos": [
      {"key": "sound", "toggle": "Sound"}, {"key": "display", "toggle": "Display"}, {"key": "lost", "toggle": "Nowhere"}]}],
   "children": [
     {"name": "Sound", "components": [{"class": "ToggleUIComponent", "objectsOn": ["On"], "objectsOff": ["Off", "Nowhere"], "isOn": true}],
      "children": [{"name": "On"}, {"name": "Off"}]},
     {"name": "Display", "components": [{"class": "BadgeToggle", "badge": "Badge", "isOn": "yes"}],
      "children": [{"name": "Badge", "components": [{"class": "BadgeComponent"}]}]}]},
  {"name": "Volume", "components": [{"class": "SystemVolumeComponent", "slider": "Slider", "toggle": "Mute", "audioStreamType": 3}],
   "children": [{"name": "Slider", "components": [{"class": "Slider"}]},
                {"name": "Mute", "components": [{"class": "ToggleUIComponent"}]}]},
  {"name": "Percent", "components": [{"class": "TextSlider", "slider": "Slider", "text": "Label", "format": "{0:0}%"}],
   "children": [{"name": "Slider", "components": [{"class": "Slider", "maxValue": 100, "value": 30.4, "wholeNumbers": true,
                                                   "direction": "RightToLeft", "fillRect": "Fill"}],
                 "children": [{"name": "Fill", "components": [{"class": "RectTransform"}]}]},
                {"name": "Label", "components": [{"class": "Text"}]}]},
  {"name": "Checks", "components": [{"class": "ObjectActivator", "conditionMode": "Or", "checkers": ["A", "B"], "targets": ["T"], "reverse": true},
                                    {"class": "ObjectSwitch", "targets": ["S"], "reverse": true}],
   "children": [{"name": "A", "active": false}, {"name": "B"}, {"name": "T", "active": false}, {"name": "S"}]}]})";

class ToggleLayoutsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp and before any test body, since the layout refers to
        // components by class name.
        ShellClasses::Register();
    }
};

TEST_F(ToggleLayoutsTest, APanelLayoutWiresItsTogglesSlidersAndSwitches) {
    // The same stream number as audioStreamType in the layout. It is set before the panel is
    // built, so that the volume slider finds 0.5 when it starts.
    platform::SystemVolume::SetVolume(3, 0.5f, false);
    const Json node = Json::parse(kPanel);
    platform::ObjectLayout::Check(node, "panel");
    platform::GameObject* panel = platform::ObjectLayout::Build(node, nullptr);
    ASSERT_NE(panel, nullptr);
    Step();
    platform::Transform& root = panel->GetTransform();

    auto* tabs = root.Find("Tabs")->GetGameObject().GetComponent<ToggleUISet>();
    // The entry whose path finds nothing keeps its place and its key, with a null toggle, so the
    // count stays three.
    ASSERT_EQ(tabs->toggleInfos.size(), 3u);
    EXPECT_EQ(tabs->toggleInfos[2].toggle, nullptr) << "a path that finds nothing";
    // The sound tab is authored as on, so starting shows On and hides Off. The dead path listed
    // beside Off does not stop Off from being handled.
    EXPECT_TRUE(root.Find("Tabs/Sound/On")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.Find("Tabs/Sound/Off")->GetGameObject().ActiveSelf());
    auto* display = root.Find("Tabs/Display")->GetGameObject().GetComponent<BadgeToggle>();
    EXPECT_FALSE(display->IsOn()) << "a flag of the wrong type is ignored";
    // Paths start from the component's own object: Badge is found under Display, and the two
    // sliders named Slider are each found under their own parent.
    EXPECT_NE(display->Badge(), nullptr);
    // Selecting one key turns the other toggles off as well, which brings back the sound tab's Off
    // object.
    tabs->Set("display");
    EXPECT_TRUE(display->IsOn());
    EXPECT_TRUE(root.Find("Tabs/Sound/Off")->GetGameObject().ActiveSelf());

    auto* volume = root.Find("Volume")->GetGameObject().GetComponent<SystemVolumeComponent>();
    EXPECT_EQ(volume->audioStreamType, 3);
    EXPECT_FLOAT_EQ(volume->Value(), 0.5f);

    auto* percent = root.Find("Percent")->GetGameObject().GetComponent<TextSlider>();
    // The slider takes whole numbers only, so the authored 30.4 becomes exactly 30 and the label
    // reads 30%.
    EXPECT_EQ(percent->Value(), 30.0f);
    EXPECT_EQ(root.Find("Percent/Label")->GetGameObject().GetComponent<platform::Text>()->GetText(), "30%");
    // The slider runs from right to left, so the fill is anchored to the right edge and begins at
    // 1 - 30 / 100 = 0.7.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(root.Find("Percent/Slider/Fill")->GetGameObject()).AnchorMin().x, 0.7f);

    auto* activator = root.Find("Checks")->GetGameObject().GetComponent<ObjectActivator>();
    EXPECT_EQ(activator->conditionMode, ObjectActivator::ConditionMode::Or);
    EXPECT_EQ(activator->checkers.size(), 2u);
    // A is inactive and B active, so Or holds, and reverse turns that into hidden.
    EXPECT_FALSE(root.Find("Checks/T")->GetGameObject().ActiveSelf()) << "B is active, reversed";
    // S is not authored as inactive, so only the switch can have hidden it.
    EXPECT_FALSE(root.Find("Checks/S")->GetGameObject().ActiveSelf()) << "the switch is active, reversed";
}

}  // namespace
