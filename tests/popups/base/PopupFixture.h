#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "popups/BattlePopups.h"
#include "shell/ShellClasses.h"
#include "shell/pages/HeaderPage.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

namespace popuptest {

// A page under the popups that counts the back keys it is offered (it takes them when asked to).
class BelowPage : public UIPage {
public:
    static constexpr const char* kClassName = "BelowPage";
    const char* ClassName() const override { return kClassName; }
    int backKeys = 0;
    bool takesBackKey = true;

protected:
    bool OnBackKey() override {
        ++backKeys;
        return takesBackKey;
    }
};

// The lobby's header page as the popups see it: found by name, its redraws counted.
class FakeHeaderPage : public UIPage {
public:
    static constexpr const char* kClassName = LobbyEntry::kHeaderPage;
    const char* ClassName() const override { return kClassName; }
};

// The bundled popup layouts over the bundled master data, with a stack to open them on.
class PopupTest : public testsupport::ShellTest {
public:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    void SetUp() override {
        ShellTest::SetUp();
        platform::Screen::SetResolution(1280, 720);
        Localization::ResetForTests();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        RegisterPopupClasses();
        Page<BelowPage>();
        Page<FakeHeaderPage>();
        ui = GlobalUIManager::Instance();
    }
    void TearDown() override {
        Kept().clear();
        HeaderPage::SetRefresh({});
        platform::Input::Reset();
        platform::Templates::Clear();
        ShellTest::TearDown();
    }

    // Registers a page class built in code.
    template <class T> static void Page() {
        platform::Templates::Register(platform::Templates::UiPath("Page", T::kClassName), [](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            root.AddComponent<T>();
        });
    }
    template <class T> T* OpenPage() {
        ui->OpenPage<T>();
        Step(8);
        return ui->GetOpenedPage<T>();
    }
    // Opens a popup, fills it in the start callback and runs its show to the end.
    template <class T> T* Open(std::function<void(T*)> set = {}) {
        T* opened = nullptr;
        ui->OpenPopup<T>([&opened, set](T* popup) {
            opened = popup;
            if (popup != nullptr && set) set(popup);
        });
        Step(20);
        return opened;
    }
    void PressBack() {
        platform::Input::BeginFrame();
        platform::Input::SetKey(platform::KeyCode::Escape, true);
        Step();
        platform::Input::BeginFrame();
        platform::Input::SetKey(platform::KeyCode::Escape, false);
        Step();
    }

    // Holds a subscription to the end of the test.
    static void Keep(platform::Subscription subscription) { Kept().push_back(std::move(subscription)); }
    static std::vector<platform::Subscription>& Kept() {
        static std::vector<platform::Subscription> kept;
        return kept;
    }

    GlobalUIManager* ui = nullptr;
};

}  // namespace popuptest
