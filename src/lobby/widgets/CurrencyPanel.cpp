/*
 * Fills labels and toggles from player records: the current player's for the resource bar, a
 * record passed in by the caller for the save summary and the save slots. Nothing here watches for
 * changes, so the bar shows new amounts only after another Refresh, and a slot after another Set.
 */
#include "lobby/widgets/CurrencyPanel.h"

#include <algorithm>

#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"

namespace {

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

// Values from the cap up show the fixed text: with a cap of 100,000, 99,999 gives "99,999" and
// 100,000 gives "99,999+".
std::string Capped(int value, int cap, const char* capped) {
    return value < cap ? platform::Format("{0:N0}", value) : std::string(capped);
}

void Show(const platform::Ref<LifeIndicator>& indicator, bool shown) {
    if (LifeIndicator* i = indicator.Get()) i->GetGameObject().SetActive(shown);
}

platform::FormatDateTime SavedAt(const UserData& data) {
    return platform::FormatDateTime::FromUnixMilliseconds(data.Timestamp());
}

}  // namespace

void CurrencyPanel::Set(LifeType type) {
    lifeType = type;
    Refresh();
}

void CurrencyPanel::Refresh() {
    const UserData* player = UserData::Data();
    // Without a player the labels keep their last text.
    if (player != nullptr) {
        SetText(textGold, Capped(player->Gold(), 10'000'000, "9,999,999+"));
        SetText(textParts, Capped(player->Parts(), 100'000, "99,999+"));
        SetText(textCore, Capped(player->Core(), 100'000, "99,999+"));
    }
    if (LifeIndicator* life = lifeIndicator.Get()) life->Refresh();
    // Outside the mobile service neither indicator is shown, whatever the life type.
    if (!ServiceTypeCheck::Check(ServiceType::Mobile)) {
        Show(lifeIndicator, false);
        Show(hyperCellIndicator, false);
        return;
    }
    if (lifeType == LifeType::HyperCell) {
        if (LifeIndicator* cells = hyperCellIndicator.Get()) cells->Refresh();
        Show(hyperCellIndicator, true);
        Show(lifeIndicator, false);
    } else {
        if (LifeIndicator* life = lifeIndicator.Get()) life->Refresh();
        Show(lifeIndicator, true);
        Show(hyperCellIndicator, false);
    }
}

void CurrencyPanel::OnClickShop(LobbyWidgetServices::ShopType shopType) {
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    // With the shop page already open, no popup is put on top of it.
    if (services.IsShopPageOpen()) return;
    services.OpenShopPopup(shopType);
}

// Amounts are shown in full here, without the bar's caps: 12,345,678 gold reads "x12,345,678".
void DataDisplayComponent::Set(const UserData& data) {
    SetText(timeText, platform::Format("{0:g}", SavedAt(data)));
    SetText(levelText, platform::Format("{0}", data.Level()));
    if (ToggleUIComponent* premium = togglePremium.Get()) premium->SetIsOn(data.IsPremiumPass());
    SetText(lifeText, platform::Format("x{0:N0}", data.Life()));
    SetText(goldText, platform::Format("x{0:N0}", data.Gold()));
    SetText(partsText, platform::Format("x{0:N0}", data.Parts()));
    SetText(coreText, platform::Format("x{0:N0}", data.Core()));
}

int DataSlotComponent::ChapterOf(const UserData& data) {
    int chapter = 1;
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) {
            const bool unlocked = data.GetPlanetInfo(planet.Id().value_or("")).ul;
            // A locked planet counts as 1, so the result never drops below 1 and gaps don't
            // matter: with 1, 2 and 4 unlocked it is 4.
            chapter = std::max(chapter, unlocked ? planet.Number() : 1);
        }
    }
    return chapter;
}

void DataSlotComponent::Set(const UserData* data) {
    IsEmpty = data == nullptr;
    if (ToggleUIComponent* empty = toggleEmpty.Get()) empty->SetIsOn(IsEmpty);
    // An empty slot keeps its old label texts; only the toggle tells it apart.
    if (data == nullptr) return;
    const platform::FormatDateTime at = SavedAt(*data);
    SetText(textDate, platform::Format("{0:d}", at));
    SetText(textTime, platform::Format("{0:t}", at));
    if (LocalizationText* label = textLevel.Get()) {
        const int level = data->Level();
        // Captures the number and not the record, so the label doesn't depend on the record
        // staying alive.
        label->SetLocalizeFunction([level] { return Localization::Format("level_p1", {level}); });
    }
    if (LocalizationText* label = textProgress.Get()) {
        const int chapter = ChapterOf(*data);
        label->SetLocalizeFunction([chapter] { return Localization::Format("chapter_p1", {chapter}); });
    }
}

void DataSlotComponent::SetRemoveMode(bool isRemoveMode) {
    // Empty slots get no remove mark. IsEmpty comes from Set, so call this again after Set changes
    // whether the slot is filled.
    if (ToggleUIComponent* remove = toggleRemove.Get()) remove->SetIsOn(isRemoveMode && !IsEmpty);
}
