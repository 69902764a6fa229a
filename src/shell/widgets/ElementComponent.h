#pragma once

#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One reward or cost element: its picture and its amount. An element without a picture of its own (a
// building, a weapon ...) shows its name before the amount and no picture.
class ElementComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> textAmount;
    // The mark of a reward already earned and the effect of one earned now; either may be absent.
    platform::Ref<platform::GameObject> check;
    platform::Ref<platform::GameObject> fxReward;

    void Set(const ElementInfo& element);
    void SetCheck(bool on);
    void SetFxReward(bool on);
    bool IsChecked() const { return checked_; }
    bool IsFxReward() const { return fxReward_; }
    const ElementInfo& Info() const { return info_; }

    // The element's picture: currencies by their master resource id ("icon_" + kind), goods by their
    // folder; null for a kind without one.
    static platform::SpritePtr LoadIcon(const ElementInfo& element);
    // The master resource id of a currency-like kind ("gold", "core" ...); null for a kind that carries
    // an id of its own, whose name is shown instead.
    static const char* CurrencyStem(MasterElementType type);

private:
    ElementInfo info_;
    bool checked_ = false;
    bool fxReward_ = false;
};
