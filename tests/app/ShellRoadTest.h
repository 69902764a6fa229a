#pragma once

// The fixture of the suites that play the application in this process, headless, from its title on a
// data folder of their own: frames stepped until something holds, and presses through the input state
// where a player presses.
#include <functional>
#include <string>

#include "BattleInputPlayer.h"
#include "GameProgram.h"
#include "InputBattleTest.h"
#include "ShellContent.h"
#include "foundation/FileUtility.h"
#include "lobby/pages/LobbyPage.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"
#include "shell/pages/TitlePage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "support/TempFolder.h"

class ShellRoadTest : public InputBattleTest {
protected:
    void TearDown() override {
        UserData::SetData(nullptr);
        platform::Storage::ResetForTests();
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        InputBattleTest::TearDown();
    }
    // The record of the lobby's first tutorial (n01's stage 1 played, stage 2 selected), changed by edit
    // and saved in the test's folder, which becomes the data folder.
    void PrepareRecord(const std::function<void(UserData&)>& edit) {
        const gameprogram::Run tutorial =
            gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder.Path()});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UseFolder();
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        if (edit) edit(*UserData::Data());
        UserData::Save();
        UserData::SetData(nullptr);
        UseFolder();
    }
    void UseFolder() {
        platform::Storage::SetPersistentDataPath(folder.Path());
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
    // Runs frames (the key, when given, down in the first and up in the next) until done holds.
    bool StepUntil(ShellContent& content, const std::function<bool()>& done, int frames = 1800) {
        for (int frame = 0; frame < frames; ++frame) {
            platform::Input::BeginFrame();
            if (pressSpace_ == 2) platform::Input::SetKey(platform::KeyCode::Space, true);
            if (pressSpace_ == 1) platform::Input::SetKey(platform::KeyCode::Space, false);
            if (pressSpace_ > 0) --pressSpace_;
            content.Step(1.0f / 60.0f);
            if (done()) return true;
        }
        return false;
    }
    // From the title, with its key pressed, to the lobby.
    bool StartToLobby(ShellContent& content) {
        content.Start();
        return StepUntil(content, [this] {
            TitlePage* title = Ui().GetOpenedPage<TitlePage>();
            if (title != nullptr && pressSpace_ == 0 && Ready(title) && title->startPanel && title->startPanel->IsShown())
                pressSpace_ = 2;
            return Ui().GetOpenedPage<LobbyPage>() != nullptr && title == nullptr;
        });
    }
    // A press and release of the left button on the centre of an element, through the input state.
    static void Click(ShellContent& content, platform::Component& part) {
        const platform::Vector2 at = BattleInputPlayer::CentreOf(part);
        for (const bool down : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, down);
            content.Step(1.0f / 60.0f);
        }
    }
    // A key's press and release.
    static void Key(ShellContent& content, platform::KeyCode key) {
        for (const bool down : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetKey(key, down);
            content.Step(1.0f / 60.0f);
        }
    }
    // The element at a path under a popup or page.
    static platform::RectTransform* Part(const UIBase& element, const char* path) {
        platform::Transform* found = element.GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    }
    static GlobalUIManager& Ui() { return *GlobalUIManager::Instance(); }
    static bool Ready(const UIBase* element) {
        return element != nullptr && element->IsShown() && !element->IsTransitioning() && Ui().IsInteractable() &&
               !LoadingScreen::IsShown();
    }
    static std::string OpenElements() {
        std::string names;
        for (const auto& element : Ui().AllElements()) {
            if (const UIBase* shown = element.Get()) names += std::string(shown->ClassName()) + " ";
        }
        return names;
    }
    int pressSpace_ = 0;
    TempFolder folder;
};
