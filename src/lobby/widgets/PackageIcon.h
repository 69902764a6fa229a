#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

// A lobby shortcut to a package or membership offer that hides itself once the offer is bought.
class PackageIcon : public OrvAsset::UIComponent {
public:
    // The one membership whose icon always stays.
    static constexpr const char* ALWAYS_SHOWN = "pkg_membership_a";

    std::string productId;
    platform::Ref<ToggleUIComponent> toggle;
    bool isMembership = false;
    platform::Ref<ToggleUIComponent> toggleMembershipHave;
    platform::Ref<LocalizationText> textLimitTime;

    void Refresh();
    // The offer's popup: the membership's or the package's.
    void OnClickButton();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started_ = false;
    platform::Subscription timeSeconds_, purchased_;
};

// Keeps the package icons below it current, hidden ones included (a hidden icon listens to nothing).
class PackageIconGroup : public OrvAsset::UIComponent {
public:
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started_ = false;
    platform::Subscription purchased_;
};
