#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class HangarCardPanel;
class LocalizationText;
class ToggleUIComponent;
namespace platform {
class Image;
class Text;
}  // namespace platform

// One manufacturing type's prices and buy buttons. Gold and D-stones buy at once; manufacturing points
// first let the player pick the fusion building of the new card.
class ManufacturingPanel : public OrvAsset::UIComponent {
public:
    MasterManufacturingType type = MasterManufacturingType::None;
    platform::Ref<platform::Text> textBonusPoint;
    platform::Ref<platform::Text> textPriceGold;
    platform::Ref<platform::Text> textPriceDStone;
    platform::Ref<platform::Text> textPricePoint;
    // The card tab redrawn after a purchase; set by the layout that holds the panel.
    platform::Ref<HangarCardPanel> cardPanel;
    std::vector<platform::Subscription> buttonClicks;

    void Set();
    void OnClickGoldBuy();
    void OnClickDStoneBuy();
    void OnClickPointBuy();
    void OnClickBuy(MasterElementType currency);

private:
    void Buy(MasterElementType currency, const std::string& buildingId);
};

// The chance table of a type that draws by chance.
class ManufacturingInfoPanel : public OrvAsset::UIComponent {
public:
    MasterManufacturingType type = MasterManufacturingType::None;
    platform::Ref<LocalizationText> textElement1;
    platform::Ref<LocalizationText> textElement2;
    platform::Ref<LocalizationText> textElement3;
    platform::Ref<platform::Text> textChance1;
    platform::Ref<platform::Text> textChance2;
    platform::Ref<platform::Text> textChance3;

    void Set();
};

// The manufacturing layout: a section per type, the chance tables behind the info button, and the
// gauge of manufacturing points against the price of a special card. Panels connected to it show and
// hide with it; the chance tables hide whenever it hides.
class ManufacturingLayoutPanel : public OrvAsset::UITransitionComponent {
public:
    std::vector<platform::Ref<OrvAsset::UITransitionComponent>> connectedPanels;
    std::vector<platform::Ref<ManufacturingPanel>> panels;
    platform::Ref<OrvAsset::UITransitionComponent> infoLayout;
    std::vector<platform::Ref<ManufacturingInfoPanel>> infoPanels;
    platform::Ref<ToggleUIComponent> togglePointGaugeFull;
    platform::Ref<platform::Image> pointGauge;
    platform::Ref<platform::Text> textPoint;
    std::vector<platform::Subscription> buttonClicks;

    void Initialize(HangarCardPanel* owner);
    void Refresh();
    void OnClickInfo();

    // The gauge's fill for points against the price: full at or above the price, and full for a price
    // of 0 or less (no points are needed then).
    static float GaugeFill(int points, int price);

protected:
    platform::Routine ShowRoutine() override;
    void ShowImmediatelyRoutine() override;
    platform::Routine HideRoutine() override;
    void HideImmediatelyRoutine() override;
};
