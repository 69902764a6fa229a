#pragma once

#include <cstdint>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/ToggleUIComponent.h"

// The lobby's notice button: a new-notice badge while the remote configuration names a newer notice
// version than the player has seen, and the maker's notice page in the player's language.
class NoticeButton : public OrvAsset::UIComponent {
public:
    // The attributes passed with the remote configuration request; neither carries anything.
    struct UserAttributes {};
    struct AppAttributes {};

    static constexpr const char* VERSION_KEY = "v_android";

    platform::Ref<ToggleUIComponent> toggleNew;
    bool isChecked = false;
    std::int64_t latestVersion = 0;

    void Refresh();
    // Asks the remote configuration once per button.
    void Fetch();
    void OnClickButton();
    // The notice page's address with the language suffix: "kr" for Korean, "en" for every other.
    static std::string NoticeAddress();

protected:
    void OnEnable() override;

private:
    void OnFetchCompleted();
};

// Flips the device preference for the detailed status rows.
class DetailedStatusButton : public OrvAsset::UIComponent {
public:
    void OnClickDetailedStatus();
};
