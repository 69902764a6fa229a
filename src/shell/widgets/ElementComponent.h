#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
class Button;
}
class LocalizationText;

// One reward or cost element: the picture of its kind in the slot of its kind, its amount, a shield
// mark, and a button that opens what the element is. Every part may be absent.
class ElementComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Button> button;
    // Every picture slot; all are hidden at each Set and the element's own slot shown again.
    std::vector<platform::Ref<platform::Image>> images;
    platform::Ref<platform::Image> imageCurrency;
    platform::Ref<platform::Image> imageBuilding;
    platform::Ref<platform::Image> imageModule;
    platform::Ref<platform::Image> imageSkill;
    platform::Ref<platform::Image> imageItem;
    platform::Ref<platform::Image> imageMonster;
    platform::Ref<platform::Image> imageSpecialProduct;
    platform::Ref<platform::Image> imagePlayerSkin;
    platform::Ref<platform::GameObject> shield;
    platform::Ref<LocalizationText> nameText;
    platform::Ref<LocalizationText> countText;
    // Currency-like kinds take the small variant of their picture ("_s").
    bool useSmallIcon = false;
    platform::Ref<platform::GameObject> check;
    platform::Ref<platform::GameObject> fxReward;
    // The layout's hold on the button's click.
    std::vector<platform::Subscription> wiring;

    const ElementInfo& Info() const { return info_; }
    void SetInfo(const ElementInfo& info) { info_ = info; }

    void Set(const ElementInfo& info);
    void SetCheck(bool isEnabled);
    void SetFxReward(bool isEnabled);
    bool IsChecked() const { return checked_; }
    bool IsFxReward() const { return fxReward_; }

    // The button's handler: opens the information of the element shown, then raises OnOpenInformation at
    // once (onClosed, which may be empty, runs when that view closes, or at once when nothing opens).
    void OnClickButton();
    void OnClickButton(std::function<void()> onClosed);
    platform::Event<ElementComponent&>& OnOpenInformation() { return onOpenInformation_; }

    // The master resource id stem of a currency-like kind ("gold", "skill_point" ...); null for the kinds
    // that carry an id of their own or show nothing.
    static const char* CurrencyStem(MasterElementType type);
    // "icon_" + the stem, "_s" added for the small variant; empty for a kind that is not currency-like.
    static std::string CurrencySpriteId(MasterElementType type, bool small);

private:
    ElementInfo info_;
    bool checked_ = false;
    bool fxReward_ = false;
    platform::Event<ElementComponent&> onOpenInformation_;
};
