#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shop/GlobalMonetizationManager.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "shell/Main.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "shell/ShellClasses.h"
#include "lobby/pages/LobbyPage.h"
#include "shell/pages/PartnerLoginBridge.h"
#include "shell/pages/TitlePage.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UiLayouts.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace titletest {

// The partner as a script: it keeps each call and its answer callback, and the test answers.
struct ScriptedPartner {
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        PartnerLoginBridge::Answer answer;
    };
    std::vector<Call> calls;
    std::vector<std::string> submitted;

    int Count(const std::string& name) const {
        int count = 0;
        for (const Call& call : calls) count += call.name == name;
        return count;
    }
    // Answers the latest call of that name (the callback is kept, so it can answer again).
    void Answer(const std::string& name, const std::string& text) {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->name == name) {
                it->answer(text);
                return;
            }
        }
        ADD_FAILURE() << "no call " << name;
    }
};

class ScriptedBridge final : public PartnerLoginBridge {
public:
    explicit ScriptedBridge(std::shared_ptr<ScriptedPartner> partner) : partner_(std::move(partner)) {}
    void Login(Answer onAnswer) override { partner_->calls.push_back({"login", {}, std::move(onAnswer)}); }
    void RealNameVerify(const std::string& id, const std::string& name, Answer onAnswer) override {
        partner_->calls.push_back({"realNameVerify", {id, name}, std::move(onAnswer)});
    }
    void GetOpenId(Answer onAnswer) override { partner_->calls.push_back({"getOpenId", {}, std::move(onAnswer)}); }
    void SubmitUserData(const std::string& json) override { partner_->submitted.push_back(json); }

private:
    std::shared_ptr<ScriptedPartner> partner_;
};

// The application from its bundled content on a fresh data folder, with the scripted partner.
class TitleTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_unique<TempFolder>();
        platform::Storage::SetPersistentDataPath(data->Path());
        platform::Preferences::ResetShared();
        UserConfig::ResetForTests();
        Localization::ResetForTests();
        platform::Screen::SetResolution(1280, 720);
        Main::ResetForTests();
        LoadingScreen::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        GlobalPlatformManager::ResetForTests();
        GlobalMonetizationManager::ResetForTests();
        UserData::SetData(nullptr);
        UserData::loginSuc = false;
        UserData::serverData = {};
        LobbyPage::ShowFirstContents = false;
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
        partner = std::make_shared<ScriptedPartner>();
        PartnerLoginBridge::SetFactory([p = partner] { return std::make_unique<ScriptedBridge>(p); });
    }
    void TearDown() override {
        PartnerLoginBridge::SetFactory({});
        platform::Input::Reset();
        platform::Templates::Clear();
        EngineTest::TearDown();
        UserData::SetData(nullptr);
        UserData::loginSuc = false;
        UserData::serverData = {};
        PlayerDataServices::Reset();
        Main::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        platform::Storage::ResetForTests();
        data.reset();
    }

    void Frame(const std::function<void()>& input = {}) {
        platform::Input::BeginFrame();
        if (input) input();
        Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void PressKey(platform::KeyCode key = platform::KeyCode::Space) {
        Frame([key] { platform::Input::SetKey(key, true); });
        Frame([key] { platform::Input::SetKey(key, false); });
    }
    void PressButton() {
        Frame([] { platform::Input::SetMouseButton(0, true); });
        Frame([] { platform::Input::SetMouseButton(0, false); });
    }
    void Click(platform::GameObject& target) {
        const auto corners = platform::RectTransform::Of(target).GetWorldCorners();
        const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Frame([&] {
            platform::Input::SetMousePosition(centre);
            platform::Input::SetMouseButton(0, true);
        });
        Frame([] { platform::Input::SetMouseButton(0, false); });
    }
    void Type(platform::InputField& field, const std::string& text) {
        field.ActivateInputField();
        Frame([&] { platform::Input::AddText(text); });
        field.DeactivateInputField();
    }

    static GlobalUIManager* Ui() { return GlobalUIManager::Instance(); }
    static TitlePage* Title() { return Ui()->GetOpenedPage<TitlePage>(); }
    // A partner login has succeeded on this device before.
    static void MarkLoggedInBefore() { platform::Preferences::Shared().SetString(TitlePage::CKEY, "1"); }

    // Start-up until the title has connected and takes input.
    TitlePage* OpenTitle() {
        Main::Instance();
        for (int i = 0; i < 60; ++i) {
            Frame();
            TitlePage* title = Title();
            if (title != nullptr && title->startPanel && title->startPanel->IsShown() && Ui()->IsInteractable() &&
                title->IsInteractable() && !LoadingScreen::IsShown()) {
                return title;
            }
        }
        ADD_FAILURE() << "the title did not connect";
        return Title();
    }
    // Frames until the lobby stand-in is open (or the frames run out).
    bool RunToLobby(int frames = 900) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (Ui()->GetOpenedPage<LobbyPage>() != nullptr && Title() == nullptr) return true;
        }
        return false;
    }

    std::unique_ptr<TempFolder> data;
    std::shared_ptr<ScriptedPartner> partner;
};

}  // namespace titletest
