#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/SafeCoroutine.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class InputField;
}

// The gift-code window: sends the typed code to the partner's gift-code service (the settings
// "ApiUrl", "ContentType" and "ClientId" of the global configuration; without them it says the
// service is not available and sends nothing), one signed request at a time behind the loading
// overlay. An answer counts only over verified TLS, with a 2xx status and the sent nonce echoed; its
// rewards are credited and saved at once. The log keeps the outcome and the error code, with the code
// masked to its last two characters; the client id, the open id and the answer stay out of it.
class RedeemCodePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "RedeemCodePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::InputField> _input;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // The redeem button: the request for the typed code and the player's open id.
    void Redeem();
    void OnClickClose() { RequestClose(); }
    bool IsRequesting() const { return requesting_; }

    // How requests go; tests trust their own certificate or a loopback fake service.
    static void SetHttpSettingsForTests(const platform::HttpSettings& settings);
    static void ResetForTests();

private:
    platform::Routine Request(std::string code, std::string userId);

    std::vector<platform::Subscription> clicks_;
    OrvAsset::SafeCoroutine routine_;
    bool requesting_ = false;
};
