#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"

namespace platform {
class Component;
}

// What the shop's services show, reached through the shell that installs the real one. Until then
// the stand-in plays and opens through player data's popups and keeps no loading overlay.
class IShopUi {
public:
    virtual ~IShopUi() = default;
    virtual void PlaySound(const std::string& key) = 0;
    // plain: the text is outside input (the partner's), shown as it stands, never read as markup.
    virtual void OpenNotice(const std::string& title, const std::string& text, bool plain) = 0;
    virtual void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onYes) = 0;
    virtual void OpenReward(const std::string& message, const std::vector<ElementInfo>& rewards) = 0;
    // The blocking overlay of a pay request; the handle closes it.
    virtual int OpenLoading() = 0;
    virtual void CloseLoading(int handle) = 0;
    // Closes a popup that is still open (the pay popup at the partner's answer).
    virtual void ClosePopup(platform::Component& popup) = 0;
};

class ShopUi {
public:
    ShopUi() = delete;
    static IShopUi& Get();
    // None puts the stand-in back.
    static void Install(std::unique_ptr<IShopUi> ui);
};
