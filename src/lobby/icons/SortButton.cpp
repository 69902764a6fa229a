/*
 * Reads, advances and prints the sort key of one kind of element. The key lives in the player's
 * record, not in the button: Change reads it through Stored, asks IconSort for its successor,
 * writes that back with the setter of the same kind and redraws the label, while Refresh only
 * reads and redraws. A kind has to be handled both in Stored and in the switch of Change for its
 * key to advance.
 */
#include "lobby/icons/SortButton.h"

#include <string>

#include "lobby/icons/IconSort.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

std::optional<EntitySortingType> SortButton::Stored(MasterElementType kind) {
    const UserData* player = UserData::Data();
    if (player == nullptr) return std::nullopt;
    switch (kind) {
        case MasterElementType::Building: return player->BuildingSorting();
        case MasterElementType::Module: return player->ModuleSorting();
        case MasterElementType::Skill: return player->SkillSorting();
        case MasterElementType::Item: return player->ItemSorting();
        case MasterElementType::Weapon: return player->WeaponSorting();
        case MasterElementType::BuildingCard: return player->BuildingCardSorting();
        default: return std::nullopt;
    }
}

void SortButton::Refresh(MasterElementType kind) {
    RefreshText(Stored(kind).value_or(EntitySortingType::None));
}

void SortButton::Change(MasterElementType kind) {
    UserData* player = UserData::Data();
    const std::optional<EntitySortingType> stored = Stored(kind);
    // Next stays empty for a kind without a stored key and for a key that IconSort gives no
    // successor. Change then blanks the label and leaves the record as it was.
    const std::optional<EntitySortingType> next = stored ? IconSort::Next(kind, *stored) : std::nullopt;
    if (player == nullptr || !next) {
        RefreshText(EntitySortingType::None);
        return;
    }
    switch (kind) {
        case MasterElementType::Building: player->SetBuildingSorting(*next); break;
        case MasterElementType::Module: player->SetModuleSorting(*next); break;
        case MasterElementType::Skill: player->SetSkillSorting(*next); break;
        case MasterElementType::Item: player->SetItemSorting(*next); break;
        case MasterElementType::Weapon: player->SetWeaponSorting(*next); break;
        case MasterElementType::BuildingCard: player->SetBuildingCardSorting(*next); break;
        default: break;
    }
    RefreshText(*next);
}

void SortButton::RefreshText(EntitySortingType type) {
    LocalizationText* label = text.Get();
    if (label == nullptr) return;
    const std::optional<IconSort::Label> shown = IconSort::LabelOf(type);
    if (!shown) {
        // The empty label must stay empty through a language change too.
        label->SetLocalizeFunction([] { return std::string(); });
        label->SetText(std::string());
        return;
    }
    const IconSort::Label l = *shown;
    // The label is captured by value, since the function is kept after this call returns. The
    // translation is looked up inside it, so each run uses the language set at that moment.
    label->SetLocalizeFunction([l] { return Localization::Get(l.key) + l.arrow; });
}
