#pragma once

#include "shop/ShopUi.h"

// The shop services' popups, sounds and loading overlay through the shell's interface manager.
class ShellShopUi final : public IShopUi {
public:
    void PlaySound(const std::string& key) override;
    void OpenNotice(const std::string& title, const std::string& text, bool plain) override;
    void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onYes) override;
    void OpenReward(const std::string& message, const std::vector<ElementInfo>& rewards) override;
    int OpenLoading() override;
    void CloseLoading(int handle) override;
    void ClosePopup(platform::Component& popup) override;
};
