/*
 * Fills the price and chance labels from the master data, carries a purchase from the button to
 * the reward popup, and shows or hides the layout around them. A click goes through OnClickBuy,
 * for points also through the building picker, and ends in Buy, which changes the user data,
 * saves, redraws and opens the reward. Initialize has to run before a purchase, because it gives
 * each panel the card tab that Buy redraws. The layout's transitions take the connected panels
 * along before running the base class's own.
 */
#include "lobby/pages/hangar/ManufacturingPanels.h"

#include <algorithm>
#include <string>

#include "lobby/pages/hangar/HangarCardPanel.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetNumber(const platform::Ref<platform::Text>& label, std::string_view format, int value) {
    if (platform::Text* text = label.Get()) text->SetText(platform::Format(format, {value}));
}

// The chance is printed unscaled with a percent sign, so 30 in the master data means 30%.
void SetRow(const platform::Ref<LocalizationText>& element, std::string text, const platform::Ref<platform::Text>& chance,
            float value) {
    if (LocalizationText* label = element.Get()) label->SetText(std::move(text));
    if (platform::Text* label = chance.Get()) label->SetText(platform::Format("{0}%", {value}));
}

}  // namespace

// Purchases -----------------------------------------------------------------------------------------

void ManufacturingPanel::Set() {
    const MasterBuildingCard& setting = MasterData::BuildingCard();
    switch (type) {
    case MasterManufacturingType::Common:
        SetNumber(textBonusPoint, "+{0}", setting.CommonPoint());
        SetNumber(textPriceGold, "{0}", setting.CommonPriceGold());
        SetNumber(textPriceDStone, "{0}", setting.CommonPriceDStone());
        break;
    case MasterManufacturingType::Exclusive:
        SetNumber(textBonusPoint, "+{0}", setting.ExclusivePoint());
        SetNumber(textPriceGold, "{0}", setting.ExclusivePriceGold());
        SetNumber(textPriceDStone, "{0}", setting.ExclusivePriceDStone());
        break;
    // A special card costs points only, so the other labels are left as they are. The same
    // FusionPoint value decides the check in OnClickBuy and the layout's gauge.
    case MasterManufacturingType::Special: SetNumber(textPricePoint, "{0}", setting.FusionPoint()); break;
    default: break;
    }
}

void ManufacturingPanel::OnClickGoldBuy() { OnClickBuy(MasterElementType::Gold); }
void ManufacturingPanel::OnClickDStoneBuy() { OnClickBuy(MasterElementType::DStone); }
void ManufacturingPanel::OnClickPointBuy() { OnClickBuy(MasterElementType::ManufacturingPoint); }

void ManufacturingPanel::OnClickBuy(MasterElementType currency) {
    // No balance is checked for these two currencies; a refusal comes back as Manufacture's result
    // code and is shown in Buy. The building id stays empty because the player chooses none.
    if (currency == MasterElementType::Gold || currency == MasterElementType::DStone) {
        Buy(currency, std::string());
        return;
    }
    if (currency != MasterElementType::ManufacturingPoint) return;
    const UserData* user = UserData::Data();
    if (user == nullptr) return;
    // Having exactly the price is enough: at a price of 100, 99 points open the message and 100
    // open the picker.
    if (user->ManufacturingPoint() < MasterData::BuildingCard().FusionPoint()) {
        HangarPopups::Get().OpenMessage("ui/sfx_warning", "manufac",
                                           Localization::Get("not_enough_manufacturing_point"));
        return;
    }
    // The picker may be confirmed after this panel is gone, so the callback holds a Ref and tests
    // it instead of capturing this.
    const platform::Ref<ManufacturingPanel> self(this);
    HangarPopups::Get().OpenFusionCardPicker([self, currency](const std::string& buildingId) {
        if (ManufacturingPanel* panel = self.Get()) panel->Buy(currency, buildingId);
    });
}

void ManufacturingPanel::Buy(MasterElementType currency, const std::string& buildingId) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    UserData::BuildingCardInfo card;
    const ResultCode code = user->Manufacture(type, currency, buildingId, &card);
    // The card is read only past this check; a refusal leaves without saving, redrawing or opening
    // a reward.
    if (code != ResultCode::Success) {
        HangarResults::kManufacture.Show(code);
        return;
    }
    UserData::SaveAsync();
    // The hangar page's redraw on the Card tab: this list with its point gauge; the header's
    // currencies follow.
    if (HangarCardPanel* tab = cardPanel.Get()) tab->Refresh(true);
    IHangarPopups& popups = HangarPopups::Get();
    popups.RefreshUserInfo();
    // The constructor takes type, id and a count of 1; the level the card came out with is set
    // separately.
    ElementInfo made(MasterElementType::BuildingCard, card.id, 1);
    made.level = card.lv;
    popups.OpenReward(Localization::Get("complete_manufac"), made);
}

// Chance tables ---------------------------------------------------------------------------------------

void ManufacturingInfoPanel::Set() {
    const MasterBuildingCard& setting = MasterData::BuildingCard();
    const auto level = [](int lv) { return Localization::Format("building_card_p1", {lv}); };
    // The rows mean different levels per type. Row 1 is level 1 for Common but level 2 for
    // Exclusive, whose third row is the fusion card instead of a level. Other types leave the rows
    // untouched.
    switch (type) {
    case MasterManufacturingType::Common:
        SetRow(textElement1, level(1), textChance1, setting.CommonLevel1Chance());
        SetRow(textElement2, level(2), textChance2, setting.CommonLevel2Chance());
        SetRow(textElement3, level(3), textChance3, setting.CommonLevel3Chance());
        break;
    case MasterManufacturingType::Exclusive:
        SetRow(textElement1, level(2), textChance1, setting.ExclusiveLevel2Chance());
        SetRow(textElement2, level(3), textChance2, setting.ExclusiveLevel3Chance());
        SetRow(textElement3, Localization::Get("fusion_building_card"), textChance3, setting.ExclusiveFusionChance());
        break;
    default: break;
    }
}

// The layout -----------------------------------------------------------------------------------------

float ManufacturingLayoutPanel::GaugeFill(int points, int price) {
    // Tested first, so the division below never sees a price of 0.
    if (price <= 0) return 1.0f;
    // Both sides are cast because integer division would give 0 for anything below the price. With
    // a price of 120, 30 points fill 0.25 and 150 points give 1.25, cut to 1.
    return std::min(1.0f, static_cast<float>(points) / static_cast<float>(price));
}

void ManufacturingLayoutPanel::Initialize(HangarCardPanel* owner) {
    for (const auto& panel : panels) {
        if (ManufacturingPanel* p = panel.Get()) {
            // The owner is handed over here because Buy reaches the card tab only through this
            // reference.
            p->cardPanel = owner;
            p->Set();
        }
    }
    for (const auto& panel : infoPanels) {
        if (ManufacturingInfoPanel* p = panel.Get()) p->Set();
    }
    // The chance tables start closed, without playing a transition, until OnClickInfo toggles
    // them.
    if (OrvAsset::UITransitionComponent* info = infoLayout.Get()) info->HideImmediately();
}

void ManufacturingLayoutPanel::Refresh() {
    const UserData* user = UserData::Data();
    // Without user data the gauge reads as 0 points.
    const int points = user != nullptr ? user->ManufacturingPoint() : 0;
    const int price = MasterData::BuildingCard().FusionPoint();
    if (platform::Image* gauge = pointGauge.Get()) gauge->SetFillAmount(GaugeFill(points, price));
    if (platform::Text* text = textPoint.Get()) text->SetText(platform::Format("{0}", {points}));
    // The same comparison as the purchase check in OnClickBuy, so with user data present the
    // toggle is on exactly when a point purchase would open the picker.
    if (ToggleUIComponent* full = togglePointGaugeFull.Get()) full->SetIsOn(points >= price);
}

void ManufacturingLayoutPanel::OnClickInfo() {
    if (OrvAsset::UITransitionComponent* info = infoLayout.Get()) info->Toggle();
}

platform::Routine ManufacturingLayoutPanel::ShowRoutine() {
    const platform::Ref<ManufacturingLayoutPanel> self(this);
    co_await platform::NextFrame{};
    // The layout can be destroyed during the frame's wait; members may be touched only after this
    // test.
    if (!self) co_return;
    for (const auto& panel : connectedPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->Show();
    }
    // Only the layout's own transition is awaited. The connected panels were started just before
    // and run beside it.
    OrvAsset::SafeCoroutine body = StartTransitionRoutine(UITransitionComponent::ShowRoutine());
    co_await body;
}

// Nothing is awaited here, so the destroyed-object test of ShowRoutine is not needed.
void ManufacturingLayoutPanel::ShowImmediatelyRoutine() {
    for (const auto& panel : connectedPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->ShowImmediately();
    }
    UITransitionComponent::ShowImmediatelyRoutine();
}

platform::Routine ManufacturingLayoutPanel::HideRoutine() {
    const platform::Ref<ManufacturingLayoutPanel> self(this);
    co_await platform::NextFrame{};
    if (!self) co_return;
    for (const auto& panel : connectedPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->Hide();
    }
    // The chance tables are not among the connected panels handled above, so they are closed
    // separately, and only if open.
    if (OrvAsset::UITransitionComponent* info = infoLayout.Get(); info != nullptr && info->IsShown()) info->Hide();
    OrvAsset::SafeCoroutine body = StartTransitionRoutine(UITransitionComponent::HideRoutine());
    co_await body;
}

void ManufacturingLayoutPanel::HideImmediatelyRoutine() {
    for (const auto& panel : connectedPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->HideImmediately();
    }
    // Checked as in HideRoutine, but the tables vanish within this call.
    if (OrvAsset::UITransitionComponent* info = infoLayout.Get(); info != nullptr && info->IsShown()) {
        info->HideImmediately();
    }
    UITransitionComponent::HideImmediatelyRoutine();
}
