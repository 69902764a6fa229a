/*
 * Takes a typed code through one request and turns the answer into rewards or an error message.
 * Redeem starts the Request coroutine, which checks the code and the configuration, builds the
 * signed body with RedeemCodeRequest, waits for the call and then reads the answer. The
 * requesting_ flag spans only the wait, so a refusal before sending leaves the button usable.
 * Rewards are credited and saved before the reward window opens.
 */
#include "popups/system/RedeemCodePopup.h"

#include <utility>

#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "platform/device/Clock.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "popups/system/RedeemCodeRequest.h"
#include "shell/GlobalConfig.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"

namespace {

// One settings object for the whole process, built on first use; Request reads it when it posts,
// so a change applies from the next request on.
platform::HttpSettings& Settings() {
    static platform::HttpSettings settings;
    return settings;
}

// `plain`: the message carries text from the service, whose markup shows as text.
void OpenMessage(const std::string& sound, const std::string& title, const std::string& message, bool plain = false) {
    if (!sound.empty()) ShellServices::Play(sound);
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([title, message, plain](CommonPopup* popup) {
        if (popup == nullptr) return;
        if (plain) popup->SetPlain(title, message);
        else popup->Set(title, message);
    });
}

// The overlay closes however the request ends, also when the window goes away meanwhile.
struct LoadingHold {
    // Building the object opens the overlay and destroying it closes the same request, so it must
    // live exactly as long as the wait.
    LoadingScreen::Request request = LoadingScreen::Open(true, true);
    ~LoadingHold() { LoadingScreen::Close(request); }
};

// An empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void RedeemCodePopup::SetHttpSettingsForTests(const platform::HttpSettings& settings) { Settings() = settings; }
void RedeemCodePopup::ResetForTests() { Settings() = {}; }

void RedeemCodePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    _input = LayoutRef<platform::InputField>(*this, params, "input");
    clicks_.push_back(BindButton(*this, params, "buttonRedeem", &RedeemCodePopup::Redeem));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &RedeemCodePopup::OnClickClose));
}

void RedeemCodePopup::Redeem() {
    // A second press during the wait is dropped; it would send the same code again and replace the
    // running routine.
    if (requesting_) return;
    const platform::InputField* input = _input.Get();
    // A missing input field gives an empty code, which Request answers with its message for an
    // empty one.
    const std::string code = input != nullptr ? input->GetText() : std::string();
    routine_ = OrvAsset::BehaviourExtension::StartSafeCoroutine(this, Request(code, UserData::serverData.openid));
}

// The strings are taken by value because the coroutine goes on after Redeem has returned and its
// local code is gone.
platform::Routine RedeemCodePopup::Request(std::string code, std::string userId) {
    (void)userId;  // sent as the character id, never logged
    const std::string title = Localization::Get("redeem_code_title");
    if (IsBlank(code)) {
        OpenMessage("ui/sfx_error", title, Localization::Get("redeem_code_empty"));
        co_return;
    }
    const GlobalConfig* config = GlobalConfig::Instance();
    const GlobalConfig::RedeemCodeSettings service = config != nullptr ? config->RedeemCode() : GlobalConfig::RedeemCodeSettings{};
    // All three settings are needed, so one empty value is enough to stop before anything is sent.
    if (service.ApiUrl.empty() || service.ContentType.empty() || service.ClientId.empty()) {
        OpenMessage("ui/sfx_warning", Localization::Get("notice"), Localization::Get("service_not_available"));
        co_return;
    }
    // The service gets whole seconds. The same timestamp and nonce go into the signature and the
    // body, so they are made once and passed to both.
    const std::int64_t timestamp = platform::Clock::UtcNowMs() / 1000;
    const std::string nonce = RedeemCodeRequest::MakeNonce();
    const std::string sign = RedeemCodeRequest::Sign(timestamp, nonce, service.ClientId);
    const std::optional<std::string> body =
        RedeemCodeRequest::Body(service.ClientId, code, UserData::serverData.openid, nonce, timestamp, sign);
    const std::string masked = RedeemCodeRequest::MaskCode(code);
    // Body gives nothing when a text cannot be written as JSON, and then no request goes out. The
    // message's parameter is empty because there is no service error to show.
    if (!body) {
        GlobalLogger::LogError(LogCategory::Service, "[Redeem Code] Refused a code that is not valid text: " + masked);
        OpenMessage("ui/sfx_error", title, Localization::Format("redeem_code_invalid_p1", {std::string()}));
        co_return;
    }
    GlobalLogger::LogAlways(LogCategory::Service, "[Redeem Code] Sent request for code " + masked);

    // Set only after the checks above, whose early returns would otherwise leave it true and block
    // the button.
    requesting_ = true;
    auto loading = std::make_unique<LoadingHold>();
    const std::unique_ptr<platform::HttpCall> call =
        platform::HttpClient::Post(service.ApiUrl, {{"Content-Type", service.ContentType}}, *body, Settings());
    // The call is owned by this coroutine's frame, so the captured reference stays valid across
    // the frames spent waiting.
    co_await platform::WaitUntil{[&call] { return call->IsDone(); }};
    // Closed by hand here so that the overlay is gone before a message opens; the destructor
    // covers the case where the routine is dropped during the wait.
    loading.reset();
    requesting_ = false;

    const platform::HttpResponse& response = call->Response();
    // Both conditions must hold: a successful status with a missing or different nonce goes to the
    // failure path below and credits nothing.
    if (response.Succeeded() && RedeemCodeRequest::EchoesNonce(response.body, nonce)) {
        const std::vector<ElementInfo> rewards = RedeemCodeRequest::ParseRewards(RedeemCodeRequest::ContentOf(response.body));
        if (UserData* data = UserData::Data()) {
            data->AddRewards(rewards, "redeem_code:" + code);
            // The code is spent at the service: its rewards must not wait for the next save point.
            UserData::Save();
        }
        OpenMessage("", Localization::Get("redeem_code_done"), "");
        RewardPopup::Open(Localization::Get("redeem_code_reward"), rewards);
        GlobalLogger::LogAlways(LogCategory::Service, "[Redeem Code] Success confirm Redeem Code " + masked);
        co_return;
    }
    // The body is read for an error only if an answer arrived; otherwise the message gets an empty
    // parameter.
    const std::string error = response.received ? RedeemCodeRequest::ErrorOf(response.body) : std::string();
    OpenMessage("ui/sfx_error", title, Localization::Format("redeem_code_invalid_p1", {error}), true);
    // An empty transport error at this point means the request itself went through, so the missing
    // echo is what failed.
    std::string reason = response.error.empty() ? std::string("the answer did not echo the request") : response.error;
    if (!error.empty()) reason += ", error " + error;
    GlobalLogger::LogError(LogCategory::Service, "[Redeem Code] Failed to confirm Redeem Code " + masked + ": " + reason);
}
