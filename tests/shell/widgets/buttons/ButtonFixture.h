#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResource.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/CommonButton.h"
#include "support/TempFolder.h"

namespace buttontest {

// An 800 x 600 screen with an event system, one root canvas and the bundled input mapping; buttons
// are 100 x 100 pixel images centred where asked, with their fields set before they wake.
class ButtonTest : public testsupport::ShellTest {
public:
    // One data folder for the process: the preferences keep the path they were first read from.
    static const TempFolder& Data() {
        static const TempFolder folder;
        return folder;
    }

    void SetUp() override {
        ShellTest::SetUp();
        platform::Storage::SetPersistentDataPath(Data().Path());
        UserConfig::ResetForTests();
        GlobalResource::ResetForTests();
        CommonButton::ResetForTests();
        platform::Input::Reset();
        platform::Screen::SetResolution(800, 600);
        ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
        ui = GlobalUIManager::Instance();
        platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        SetGuide(true);
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::InputMapping::Clear();
        ShellTest::TearDown();
        UserConfig::ResetForTests();
        GlobalResource::ResetForTests();
        platform::Storage::ResetForTests();
    }

    static void SetGuide(bool on) {
        UserConfig::Data config = UserConfig::Load();
        config.isShortcutGuideOn = on;
        UserConfig::Save(config);
    }

    // A 100 x 100 pixel target centred at (x, y) of the screen, inactive until the caller wakes it.
    platform::GameObject* Target(const std::string& name, float x, float y, platform::Transform* parent = nullptr) {
        platform::GameObject* object = platform::GameObject::Create(name, parent ? parent : &canvas->GetTransform());
        object->SetActive(false);
        object->AddComponent<platform::Image>();
        platform::RectTransform& rect = platform::RectTransform::Of(*object);
        rect.SetAnchoredPosition({x - 400, y - 300});
        rect.SetSizeDelta({100, 100});
        return object;
    }

    // A toolkit button with a common button on it; setUp runs before it wakes.
    template <class T = CommonButton>
    T* MakeButton(const std::string& name, float x, float y, std::type_identity_t<std::function<void(T&)>> setUp = {},
                  platform::Transform* parent = nullptr) {
        platform::GameObject* object = Target(name, x, y, parent);
        platform::Button* control = object->AddComponent<platform::Button>();
        clicks[name] = 0;
        subscriptions.push_back(control->OnClick().Subscribe([this, name] { ++clicks[name]; }));
        T* button = object->AddComponent<T>();
        if (setUp) setUp(*button);
        object->SetActive(true);
        return button;
    }

    // One frame of input: the pointer at (x, y), the left button held or not, keys pressed this frame
    // and released the next.
    void Frame(float x, float y, bool held, std::initializer_list<platform::KeyCode> keys = {},
               const std::string& text = {}) {
        platform::Input::BeginFrame();
        for (platform::KeyCode key : pressedKeys) platform::Input::SetKey(key, false);
        pressedKeys.assign(keys.begin(), keys.end());
        platform::Input::SetMousePosition({x, y});
        platform::Input::SetMouseButton(0, held);
        for (platform::KeyCode key : keys) platform::Input::SetKey(key, true);
        if (!text.empty()) platform::Input::AddText(text);
        Step();
    }
    // A click at (x, y): pressed one frame, released the next.
    void Click(float x, float y) {
        Frame(x, y, true);
        Frame(x, y, false);
    }
    // The key pressed with the pointer away from every button.
    void Press(platform::KeyCode key, const std::string& text = {}) {
        Frame(790, 590, false, {key}, text);
        Frame(790, 590, false);
    }

    GlobalUIManager* ui = nullptr;
    platform::GameObject* canvas = nullptr;
    std::map<std::string, int> clicks;
    std::vector<platform::Subscription> subscriptions;
    std::vector<platform::KeyCode> pressedKeys;
};

}  // namespace buttontest
