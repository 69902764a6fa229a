#pragma once

#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

class ElementComponent;
class ElementPanel;

// The shared part of the purchase and sale questions: a message, the price, confirm and cancel (the
// back key cancels). While one is open the lobby's header stands in front, and its counters are drawn
// again once the answer has run and the popup closes.
class PriceQuestionPopup : public OverlayPopup {
public:
    platform::Ref<platform::Text> messageText;
    platform::Ref<ElementComponent> price;
    platform::Ref<platform::Button> buttonConfirm;
    platform::Ref<platform::Button> buttonCancel;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void SetPrice(const ElementInfo& priceInfo);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void SetMessage(const std::string& message);
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;
    virtual void RaiseConfirm() = 0;
    virtual void RaiseCancel() = 0;

private:
    void Answer(bool confirmed);

    platform::Subscription confirmClicked_;
    platform::Subscription cancelClicked_;
    bool answered_ = false;
};

// Confirms a purchase, showing its price.
class BuyMessagePopup : public PriceQuestionPopup {
public:
    static constexpr const char* kClassName = "BuyMessagePopup";
    const char* ClassName() const override { return kClassName; }

    void Set(const std::string& message, const ElementInfo& priceInfo);
    // The price keeps its layout state.
    void Set(const std::string& message);
    platform::Event<BuyMessagePopup*>& OnConfirm() { return onConfirm_; }
    platform::Event<BuyMessagePopup*>& OnCancel() { return onCancel_; }

protected:
    void RaiseConfirm() override { onConfirm_.Invoke(this); }
    void RaiseCancel() override { onCancel_.Invoke(this); }

private:
    platform::Event<BuyMessagePopup*> onConfirm_;
    platform::Event<BuyMessagePopup*> onCancel_;
};

// Confirms a sale, showing the sale price and what is sold; the list shows from its start each time
// the popup opens.
class SalePopup : public PriceQuestionPopup {
public:
    static constexpr const char* kClassName = "SalePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ElementPanel> elementPanel;
    platform::Ref<platform::ScrollRect> scrollRect;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& message, const ElementInfo& priceInfo, const ElementInfo& info);
    void Set(const std::string& message, const ElementInfo& priceInfo, const std::vector<ElementInfo>& infos);
    void Set(const std::string& message);
    platform::Event<SalePopup*>& OnConfirm() { return onConfirm_; }
    platform::Event<SalePopup*>& OnCancel() { return onCancel_; }

protected:
    void OnBeginShow() override;
    void RaiseConfirm() override { onConfirm_.Invoke(this); }
    void RaiseCancel() override { onCancel_.Invoke(this); }

private:
    platform::Event<SalePopup*> onConfirm_;
    platform::Event<SalePopup*> onCancel_;
};
