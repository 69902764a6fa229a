/*
 * Runs three exchange panels of the shop. The general one builds its rows once from master data
 * and applies a shared multiplier to them; a row's request comes back to OnExchange, which spends
 * through the user data and reports refusals. The life and hyper cell panels only present an
 * offer: they refresh on enabling and on the seconds tick, first letting the user data apply a due
 * reset or refill, then showing the amount, price or waiting time.
 */
#include "shop/pages/ShopExchangePanel.h"

#include <algorithm>

#include "lobby/panels/ExchangeComponent.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/HeaderPage.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void ShowElement(const platform::Ref<ElementComponent>& element, MasterElementType type, int amount) {
    if (ElementComponent* shown = element.Get()) shown->Set(ElementInfo(type, amount));
}

// The text key of a refused exchange's missing currency; none for the codes without a text of their own.
const char* ShortageKey(ResultCode code) {
    // A null result tells OnExchange to fall back to the general alert with the numeric code.
    switch (code) {
    case ResultCode::NotEnoughGold: return "not_enough_gold";
    case ResultCode::NotEnoughParts: return "not_enough_parts";
    case ResultCode::NotEnoughCore: return "not_enough_core";
    case ResultCode::NotEnoughDStone: return "not_enough_d_stone";
    case ResultCode::NotEnoughHyperCell: return "not_enough_hyper_cell";
    default: return nullptr;
    }
}

// Milliseconds of the partner's server clock until a refill, as whole seconds, never below 0.
int SecondsUntil(std::int64_t serverMs) {
    // The server clock is scaled by 1000 to match the refill time in milliseconds.
    const std::int64_t now = PlayerDataServices::PartnerClock().GetServerTime() * 1000;
    // Rounds up, so a refill still 500 ms away shows 1 second: (500 + 999) / 1000 = 1. A refill
    // time already passed is clamped to 0.
    return static_cast<int>(std::clamp<std::int64_t>((serverMs - now + 999) / 1000, 0, INT32_MAX));
}

}  // namespace

void ShopExchangePanel::ReadLayout(const nlohmann::ordered_json& params) {
    rowTemplate.Read(*this, params, "template");
    textExchangeMultiply = LayoutRef<platform::Text>(*this, params, "textExchangeMultiply");
    toggleDown = LayoutRef<ToggleUIComponent>(*this, params, "toggleDown");
    toggleUp = LayoutRef<ToggleUIComponent>(*this, params, "toggleUp");
    const platform::Ref<ShopExchangePanel> self = this;
    for (const auto& [key, step] : {std::pair<const char*, int>{"buttonDown", -1}, {"buttonUp", 1}}) {
        // The step is copied into a plain variable because a lambda cannot capture a structured
        // binding before C++20.
        const int by = step;
        if (platform::Button* button = LayoutRef<platform::Button>(*this, params, key)) {
            // The subscriptions are stored in the panel so that both buttons stay bound beyond
            // this loop.
            clicks_.push_back(button->OnClick().Subscribe([self, by] {
                if (ShopExchangePanel* panel = self.Get()) panel->OnModifyExchangeCount(by);
            }));
        }
    }
}

// Builds the rows once: an existing list makes later calls return at once. Without a template the
// list stays null, so a call after the layout is read can still build it.
void ShopExchangePanel::Initialize() {
    if (list != nullptr || !rowTemplate) return;
    list = std::make_unique<FlexibleList<ExchangeComponent>>(rowTemplate.Maker(), rowTemplate.Parent(), 1);
    list->Begin();
    rowExchanges_.clear();
    const platform::Ref<ShopExchangePanel> self = this;
    if (const auto& rows = MasterData::ExchangeList()) {
        for (size_t i = 0; i < rows->size(); ++i) {
            ExchangeComponent* row = list->GetNext();
            if (row == nullptr) break;
            // The row passes itself to the handler, so one method serves all rows and reads the
            // master record from the row that asked.
            rowExchanges_.push_back(row->OnExchange().Subscribe([self](ExchangeComponent* asked) {
                if (ShopExchangePanel* panel = self.Get()) panel->OnExchange(asked);
            }));
            // The second argument is true for the last row alone; with 3 rows that is i = 2.
            row->Set((*rows)[i], i + 1 == rows->size());
            row->GetGameObject().SetActive(true);
        }
    }
    list->End();
    // The new rows have not seen the multiplier yet; this gives it to them.
    Refresh();
}

void ShopExchangePanel::Refresh() {
    if (platform::Text* text = textExchangeMultiply.Get()) text->SetText(platform::Format("x{0}", {ExchangeMultiply}));
    // The toggles follow the limits: at 1 the down side is off, at kMaxMultiply the up side is
    // off.
    SetOn(toggleDown, ExchangeMultiply > 1);
    SetOn(toggleUp, ExchangeMultiply < kMaxMultiply);
    // Before Initialize there are no rows, but the multiplier text and toggles are already
    // correct.
    if (list == nullptr) return;
    for (const auto& row : list->List())
        if (ExchangeComponent* shown = row.Get()) shown->Refresh(ExchangeMultiply);
}

void ShopExchangePanel::OnModifyExchangeCount(int step) {
    // A step up at the maximum changes nothing. A step down from 1 gives 0, which the next line
    // brings back to 1, so an exchange is never asked for with a multiplier of 0.
    ExchangeMultiply = std::min(ExchangeMultiply + step, kMaxMultiply);
    if (ExchangeMultiply < 2) ExchangeMultiply = 1;
    Refresh();
}

void ShopExchangePanel::OnExchange(ExchangeComponent* row) {
    UserData* user = UserData::Data();
    if (user == nullptr || row == nullptr) return;
    // Uses the multiplier that is set at the moment of the click, for whichever row asked.
    const ResultCode code = user->Exchange(row->Master, ExchangeMultiply);
    if (code == ResultCode::Success) {
        UserData::SaveAsync();
        // The exchange has changed what the user owns, so the header is refreshed as well.
        HeaderPage::Refresh();
        return;
    }
    const std::string title = Localization::Get("exchange");
    // A missing currency is an ordinary case and gets a warning with its own text; other codes end
    // in the error popup below.
    if (const char* key = ShortageKey(code)) {
        CommonPopup::Open("ui/sfx_warning", title, Localization::Get(key));
        return;
    }
    CommonPopup::Open("ui/sfx_error", title, Localization::Format("error_alert_p1", {static_cast<int>(code)}));
}

// Looks up the amount by the number of exchanges made today, and repeats the last entry once the
// table runs out. With {10, 5, 3}, count 0 offers 10, count 2 offers 3 and count 7 still offers 3.
// An empty table offers 0, and the early return also keeps the clamp's upper bound from becoming
// -1.
int LifeExchangePanel::OfferedLife(int exchangedToday) {
    const MasterMobileSetting setting = MasterData::MobileSetting();
    const int length = setting.LifeExchangeCountLength();
    if (length <= 0) return 0;
    return setting.LifeExchangeCount(std::clamp(exchangedToday, 0, length - 1));
}

void LifeExchangePanel::ReadLayout(const nlohmann::ordered_json& params) {
    place = params.value("place", std::string());
    priceElement = LayoutRef<ElementComponent>(*this, params, "priceElement");
    lifeElement = LayoutRef<ElementComponent>(*this, params, "lifeElement");
}

void LifeExchangePanel::OnEnable() {
    UIComponent::OnEnable();
    Refresh();
    seconds_ = FollowSecondsTick(this, &LifeExchangePanel::Refresh);
}

void LifeExchangePanel::OnDisable() {
    seconds_.Release();
    UIComponent::OnDisable();
}

void LifeExchangePanel::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // Must come before the count is read, or a count due for reset would still choose the amount.
    user->CheckResetLifeExchange();
    const int amount = OfferedLife(user->LifeExchangedCount());
    // The tick ends here while the offer is unchanged. The price is tied to the same check, so a
    // new unit price alone does not redraw it.
    if (amount == shownAmount_) return;
    shownAmount_ = amount;
    // The price covers the whole amount: 5 lives at a unit price of 200 show 1000 gold.
    ShowElement(priceElement, MasterElementType::Gold, amount * MasterData::MobileSetting().LifeExchangePrice());
    ShowElement(lifeElement, MasterElementType::Life, amount);
}

void HyperCellExchangePanel::ReadLayout(const nlohmann::ordered_json& params) {
    place = params.value("place", std::string());
    priceElement = LayoutRef<ElementComponent>(*this, params, "priceElement");
    hyperCellElement = LayoutRef<ElementComponent>(*this, params, "hyperCellElement");
    toggleRemain = LayoutRef<ToggleUIComponent>(*this, params, "toggleRemain");
    textRemain = LayoutRef<LocalizationText>(*this, params, "textRemain");
    textRecoverTime = LayoutRef<platform::Text>(*this, params, "textRecoverTime");
}

void HyperCellExchangePanel::OnEnable() {
    UIComponent::OnEnable();
    // Makes the Refresh below read the price and the amount again at each activation.
    pricesShown_ = false;
    Refresh();
    seconds_ = FollowSecondsTick(this, &HyperCellExchangePanel::Refresh);
}

void HyperCellExchangePanel::OnDisable() {
    seconds_.Release();
    UIComponent::OnDisable();
}

void HyperCellExchangePanel::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    if (!pricesShown_) {
        // Shown once per activation, before the first count.
        pricesShown_ = true;
        const MasterMobileSetting setting = MasterData::MobileSetting();
        ShowElement(priceElement, MasterElementType::Gold, setting.HyperCellExchangePrice());
        ShowElement(hyperCellElement, MasterElementType::HyperCell, setting.HyperCellExchangeCount());
    }
    // Applied before the count is read, so a refill that has just become due is offered in this
    // same pass.
    user->CheckRecoverHyperCellExchange();
    const int count = user->HyperCellExchangeCount();
    // With no exchange left the count text is emptied and the countdown shown; otherwise the two
    // change places. The value -1 stands for the empty text in both, since a real count or time is
    // not negative here.
    if (count < 1) {
        shownRemain_.Show(textRemain.Get(), -1, [] { return std::string(); });
        const int seconds = SecondsUntil(user->NextHyperCellExchangeRecoverTime());
        shownRecover_.Show(textRecoverTime.Get(), seconds, [seconds] { return Common::GetHourTimeString(seconds); });
        SetOn(toggleRemain, false);
        return;
    }
    shownRemain_.Show(textRemain.Get(), count, [count] {
        return Localization::Format("ads_remain_p1", {platform::Format("{0}", {count})});
    });
    // Clears a countdown left from the time before the refill.
    shownRecover_.Show(textRecoverTime.Get(), -1, [] { return std::string(); });
    SetOn(toggleRemain, true);
}
