#pragma once

#include <string>
#include <tuple>

#include "platform/records/JsonField.h"

// Document links and the gift-code service settings, authored in <content>/ui/GlobalConfig.json and
// read once.
class GlobalConfig {
public:
    struct RedeemCodeSettings {
        std::string ApiUrl;
        std::string ContentType = "application/json";
        std::string ClientId;

        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("ApiUrl", &RedeemCodeSettings::ApiUrl),
                                   platform::JsonField("ContentType", &RedeemCodeSettings::ContentType),
                                   platform::JsonField("ClientId", &RedeemCodeSettings::ClientId));
        }
    };

    std::string termsUrl;
    std::string privacyPolicyUrl;
    std::string homePageUrl;
    // The maker's notice page; the lobby appends the language suffix ("kr" or "en").
    std::string noticeUrl;
    RedeemCodeSettings redeemCode;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("termsUrl", &GlobalConfig::termsUrl),
                               platform::JsonField("privacyPolicyUrl", &GlobalConfig::privacyPolicyUrl),
                               platform::JsonField("homePageUrl", &GlobalConfig::homePageUrl),
                               platform::JsonField("noticeUrl", &GlobalConfig::noticeUrl),
                               platform::JsonField("redeemCode", &GlobalConfig::redeemCode));
    }

    const std::string& TermsUrl() const { return termsUrl; }
    const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl; }
    const std::string& HomePageUrl() const { return homePageUrl; }
    const std::string& NoticeUrl() const { return noticeUrl; }
    const RedeemCodeSettings& RedeemCode() const { return redeemCode; }

    static constexpr const char* RESOURCE = "ui/GlobalConfig";
    // The asset, read on first use; null (the reason logged) while it cannot be read.
    static const GlobalConfig* Instance();
    static void ResetForTests();
    // Stands in for the authored record (deployment settings such as the gift-code service).
    static void SetForTests(const GlobalConfig& config);
};
