#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/text/LocalizationText.h"

class ElementPanel;
class ShopItemComponent;

// What a package holds as shown: its rows that are not paid day by day, in master order.
namespace PackageContents {
void Fill(const std::string& productId, std::vector<ElementInfo>& contents);
}

// One package on offer: title, contents, purchase row, the time-sale countdown and the day's remaining
// count of the fuel package. Redraws once a second and after every purchase while active.
class PackagePanel : public OrvAsset::UIComponent {
public:
    std::string productId;
    platform::Ref<LocalizationText> textTitle;       // optional
    platform::Ref<ElementPanel> elementPanel;         // optional
    platform::Ref<LocalizationText> textLimitTime;   // optional
    platform::Ref<ShopItemComponent> shopItemComponent;  // optional
    platform::Ref<LocalizationText> dayLabel;         // optional

    void Set(const std::string& id);
    void Refresh();
    void OnClickButton();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription tick_;
    platform::Subscription purchased_;
    // What the labels show, so a tick formats a label only when its text changes.
    std::string contentsOf_;
    std::vector<ElementInfo> contents_;
    int shownSeconds_ = -1;
    int shownGifts_ = -1;
};

// The fuel offer of the day: "pkg_newfuel_a" while purchases of it are left today, else "pkg_newfuel_c".
class LevelPackagePanel : public OrvAsset::UIComponent {
public:
    std::string id;  // the level package of the template; nothing shown depends on it
    platform::Ref<PackagePanel> packagePanel;

    void Refresh();
    // An empty id hides the panel.
    void Set(const std::string& productId);

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription tick_;
    platform::Subscription purchased_;
};
