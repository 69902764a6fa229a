#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shop/pages/ShopPanelTick.h"

class ElementComponent;
class ExchangeComponent;
class LocalizationText;
class ToggleUIComponent;

// The currency exchange of the shop's Basic side: one row per exchange offer of master data, every
// row paid and received times the multiplier (1 to 10).
class ShopExchangePanel : public OrvAsset::UIComponent {
public:
    static constexpr int kMaxMultiply = 10;

    HudTemplate<ExchangeComponent> rowTemplate;  // "template"
    platform::Ref<platform::Text> textExchangeMultiply;
    platform::Ref<ToggleUIComponent> toggleDown;
    platform::Ref<ToggleUIComponent> toggleUp;
    int ExchangeMultiply = 1;
    std::unique_ptr<FlexibleList<ExchangeComponent>> list;

    // "template", "textExchangeMultiply", "toggleDown", "toggleUp"; "buttonDown" and "buttonUp" step
    // the multiplier by -1 and +1.
    void ReadLayout(const nlohmann::ordered_json& params);
    // Fills the rows once; later calls do nothing while the list exists. The shop page calls it when
    // its Basic side is first shown.
    void Initialize();
    void Refresh();
    void OnModifyExchangeCount(int step);
    void OnScrollCount() {}
    void OnExchange(ExchangeComponent* row);

private:
    std::vector<platform::Subscription> rowExchanges_;
    std::vector<platform::Subscription> clicks_;
};

// The life exchange offer of the day: the n-th exchange offers the n-th amount of LifeExchangeCount,
// the last one beyond the list's end. Shown only: its button does nothing.
class LifeExchangePanel : public OrvAsset::UIComponent {
public:
    std::string place;
    platform::Ref<ElementComponent> priceElement;
    platform::Ref<ElementComponent> lifeElement;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh();
    void OnClickBuy() {}
    // The life amount the next exchange of the day offers.
    static int OfferedLife(int exchangedToday);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription seconds_;
    int shownAmount_ = -1;
};

// The hyper-cell exchange offer: its price, the exchanges left today or the time to the refill.
// Shown only: its button does nothing.
class HyperCellExchangePanel : public OrvAsset::UIComponent {
public:
    std::string place;
    platform::Ref<ElementComponent> priceElement;
    platform::Ref<ElementComponent> hyperCellElement;
    platform::Ref<ToggleUIComponent> toggleRemain;
    platform::Ref<LocalizationText> textRemain;
    platform::Ref<platform::Text> textRecoverTime;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh();
    void OnClickBuy() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription seconds_;
    ShownValue<int> shownRemain_;
    ShownValue<int> shownRecover_;
    bool pricesShown_ = false;
};
