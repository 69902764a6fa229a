#pragma once

#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"
#include "shell/text/LocalizationText.h"

class ElementPanel;
class ShopItemComponent;

// One package as an offer: its title, purchase row, contents and product visual ("Package/" + product
// id). A time-sale offer shows its countdown and closes itself when the sale ends.
class PackagePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "PackagePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<LocalizationText> textTitle;
    platform::Ref<ShopItemComponent> shopItemComponent;
    platform::Ref<ElementPanel> elementPanel;
    platform::Ref<platform::GameObject> packageRoot;
    platform::Ref<platform::Text> textLimitTime;
    std::string productId;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& id);
    void Refresh();
    const std::string& ProductId() const { return productId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription tick_;
    std::vector<ElementInfo> contents_;
    int shownSeconds_ = -1;
};
