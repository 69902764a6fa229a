#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/InputField.h"
#include "platform/ui/events/Toggle.h"
#include "shell/pages/PartnerLoginBridge.h"
#include "shell/ui/UIPage.h"

// The first page of every run: it waits for the platform and store services, takes the player's
// consent, logs in through the partner's bridge with its real-name and age checks, restores the
// partner's copy of the save when the device has no readable one, loads and checks the player's
// record, preloads the lobby's nine pages behind a progress bar, plays the intro once per save and
// opens the lobby, unloading itself. On the desktop any key or pointer button starts, without the
// partner.
class TitlePage : public UIPage {
public:
    static constexpr const char* kClassName = "TitlePage";
    const char* ClassName() const override { return kClassName; }

    // The title picture. Its name is set here: the sound tool reads every "ui/..." text of the content
    // as a sound key.
    static constexpr const char* kTitleSprite = "ui/title";
    // Present once a partner login has succeeded on this device.
    static constexpr const char* CKEY = "QMVX_FIRSTIN";
    static constexpr const char* kIntroVideo = "video_intro";
    // The two messages of the page's own checks.
    static constexpr const char* kConsentMessageKey = "consent_required_notice";
    static constexpr const char* kRealNameInputErrorKey = "real_name_input_error";
    static constexpr int kIdentityNumberLength = 18;

    platform::Ref<platform::GameObject> contents;
    platform::Ref<platform::Image> titleImage;
    platform::Ref<OrvAsset::UITransitionComponent> startPanel;
    platform::Ref<platform::GameObject> startButton;
    platform::Ref<OrvAsset::UITransitionComponent> loadingPanel;
    platform::Ref<platform::Image> loadingBar;
    float loadingLerp = 7.0f;
    platform::Ref<platform::Text> textLoading;
    platform::Ref<OrvAsset::UITransitionComponent> loadingBarPanel;
    platform::Ref<platform::Text> versionText;
    platform::Ref<platform::GameObject> TxtSub;
    platform::Ref<platform::InputField> inputNmae;
    platform::Ref<platform::InputField> inputID;
    platform::Ref<platform::GameObject> nuskRoot;
    platform::Ref<platform::GameObject> realNameRoot;
    platform::Ref<platform::Toggle> tog;
    platform::Ref<platform::GameObject> TipRoot;
    platform::Ref<platform::GameObject> LorrinBtn;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Operations the template binds.
    void LorrinLogin() { LoginNusk(); }
    void LoginNusk();
    void RealNameSubmit();
    void OnClickAgeBtn();
    void Url1();
    void Url2();
    void ToggleChange(bool value) { togIson_ = value; }
    void OnClickStart(bool isGuest);
    // The partner's answers.
    void NuskLoginCallBack(const std::string& answer);
    void RealNameCallBack(const std::string& answer);
    void SetUid(const std::string& answer);
    // The game-service login: onEnd once, at its answer or after 3 s of real time.
    platform::Routine LoginRoutine(std::function<void()> onEnd);

    // Whether this device has logged in with the partner once.
    static bool FristIn();
    bool IsStarted() const { return isStarted_; }
    bool HasConsent() const { return togIson_; }
    int Loaded() const { return load_; }
    int Total() const { return total_; }
    bool HasBridge() const { return jo_ != nullptr; }

protected:
    void OnLoad() override;
    void OnOpen() override;
    void Start() override;
    void Update() override;
    void OnEndShow() override;
    bool OnBackKey() override;

private:
    enum class Request { Login, RealName, OpenId };
    // Each call is one request; an answer counts only for the latest request of its kind still open.
    PartnerLoginBridge::Answer Expect(Request kind);
    void InitNusk();
    void InitRealName();
    void ClearRealNameInputs();
    void LoginSuc();
    platform::Routine ConnectRoutine();
    platform::Routine LoadRoutine();
    void OnLoadFinished();
    void GoToLobby();

    int load_ = 0;
    int total_ = 0;
    bool isStarted_ = false;
    bool togIson_ = false;
    std::string dataStr_;
    std::unique_ptr<PartnerLoginBridge> jo_;
    std::uint64_t nextRequest_ = 1;
    std::uint64_t openRequests_[3] = {0, 0, 0};
    float smoothDeltaTime_ = 0.0f;
    std::vector<platform::Subscription> bindings_;
};
