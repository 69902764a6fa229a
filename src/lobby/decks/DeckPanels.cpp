/*
 * Answers the deck editors' questions about buildings, skills, items and modules from the player
 * data and the master lists. A panel's Refresh pulls everything through these overrides: the deck
 * index and name first, then the entities one by one, then the sorting key for the icons. Edits go
 * the other way, from the carousel and the name field through the setters, and the next Refresh
 * reads them back. Buildings also sell locked slots through a popup whose confirmation unlocks the
 * slot, saves and refreshes the open pages.
 */
#include "lobby/decks/DeckPanels.h"

#include <cctype>

#include "lobby/decks/DeckPopups.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterEconomyRules.h"

bool IsBlankDeckName(std::string_view name) {
    for (const char c : name) {
        // The cast matters because std::isspace is undefined for negative values, which the bytes
        // of non-ASCII names can be where char is signed.
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

namespace {

// Looked up anew on each use and possibly null, so callers test it before reading or writing.
UserData* User() { return UserData::Data(); }

// The decltype is never evaluated, so it does not touch a null user; it only gives the fallback
// the type f returns. The result comes back by value.
template <class F> auto WithUser(F&& f, decltype(f(*User())) fallback) {
    UserData* user = User();
    return user != nullptr ? f(*user) : fallback;
}

}  // namespace

// Buildings ----------------------------------------------------------------------------------------

int DeckBuildingPanel::DeckIndex() const {
    return WithUser([](UserData& u) { return static_cast<int>(u.BuildingDeckIndex()); }, 0);
}
// Without player data the write is dropped, and DeckIndex goes on answering 0.
void DeckBuildingPanel::SetDeckIndex(int value) {
    if (UserData* u = User()) u->SetBuildingDeckIndex(value);
}
std::string DeckBuildingPanel::DeckName() const {
    return WithUser([this](UserData& u) { return u.GetBuildingDeckName(DeckIndex()); }, std::string());
}
void DeckBuildingPanel::SetDeckName(const std::string& value) {
    if (UserData* u = User()) u->SetBuildingDeckName(DeckIndex(), value);
}
EntitySortingType DeckBuildingPanel::SortingType() const {
    return WithUser([](UserData& u) { return u.BuildingSorting(); }, EntitySortingType::None);
}

// Lists towers and walls that are not deleted, in master list order. That order must stay steady
// between refreshes, because the panel gives the n-th entity to the n-th icon.
void DeckBuildingPanel::ForeachEntity(EntityAction action) const {
    const UserData* user = User();
    const auto& list = MasterData::BuildingList();
    if (user == nullptr || !list) return;
    for (const MasterBuilding& building : *list) {
        const MasterBuildingType type = building.Type();
        if (building.IsDeleted() || (type != MasterBuildingType::Tower && type != MasterBuildingType::Wall)) continue;
        const UserData::BuildingInfo record = user->GetBuildingInfo(building.Id().value_or(""));
        // The record is local to this pass of the loop, so the references handed over are good
        // only during the call.
        action(record, record.id);
    }
}

// Answers the number of the next slot to buy, or 0 when none is left: 9 unlocked gives 10, 10
// gives 11, 11 gives 12.
int DeckBuildingPanel::NextSlotNumber() {
    const UserData* user = User();
    const int unlocked = user != nullptr ? user->BuildingSlotUnlock() : 0;
    // Bought in order, whichever locked slot was clicked.
    const int number = unlocked == 11 ? 12 : (unlocked == 10 ? 11 : 10);
    // With 12 unlocked the choice above falls back to 10, and 12 >= 10 turns that into 0.
    return unlocked >= number ? 0 : number;
}

// Only a locked slot leads to a purchase; other clicks, a null icon included, take the normal
// selection path.
void DeckBuildingPanel::OnClickSlot(SlotPage* slotPage, Icon* slotIcon) {
    if (slotIcon == nullptr || !slotIcon->IsLocked()) {
        DeckPanelOf::OnClickSlot(slotPage, slotIcon);
        return;
    }
    const int number = NextSlotNumber();
    if (number == 0) return;
    const ElementInfo price(MasterElementType::Gold, std::nullopt, MasterData::GetBuildingSlotUnlockPrice(number));
    const std::string message = Localization::Format("buy_building_slot_p1", {number});
    // The callback captures the number alone, so the slot bought is the one priced here and no
    // pointer to the panel or player data has to outlive the popup.
    DeckPopups::Get().OpenBuyMessage(message, price, [number] {
        UserData* user = User();
        if (user == nullptr) return;
        const ResultCode code = user->UnlockBuildingSlot(number);
        IDeckPopups& popups = DeckPopups::Get();
        if (code == ResultCode::Success) {
            UserData::SaveAsync();
            ShellServices::Play("ui/sfx_reward");
            popups.RefreshOpenPages();
        } else if (code == ResultCode::NotEnoughGold) {
            popups.OpenCommon("ui/sfx_warning", "exchange", Localization::Get("not_enough_gold"));
        } else {
            popups.OpenCommon("ui/sfx_error", "exchange",
                              Localization::Format("error_alert_p1", {static_cast<int>(code)}));
        }
    });
}

// Skills -------------------------------------------------------------------------------------------

int DeckSkillPanel::DeckIndex() const {
    return WithUser([](UserData& u) { return static_cast<int>(u.SkillDeckIndex()); }, 0);
}
void DeckSkillPanel::SetDeckIndex(int value) {
    if (UserData* u = User()) u->SetSkillDeckIndex(value);
}
std::string DeckSkillPanel::DeckName() const {
    return WithUser([this](UserData& u) { return u.GetSkillDeckName(DeckIndex()); }, std::string());
}
void DeckSkillPanel::SetDeckName(const std::string& value) {
    if (UserData* u = User()) u->SetSkillDeckName(DeckIndex(), value);
}
EntitySortingType DeckSkillPanel::SortingType() const {
    return WithUser([](UserData& u) { return u.SkillSorting(); }, EntitySortingType::None);
}
// Unlike buildings, skills are listed without a filter.
void DeckSkillPanel::ForeachEntity(EntityAction action) const {
    const UserData* user = User();
    const auto& list = MasterData::SkillList();
    if (user == nullptr || !list) return;
    for (const MasterSkill& skill : *list) {
        const UserData::SkillInfo record = user->GetSkillInfo(skill.Id().value_or(""));
        action(record, record.id);
    }
}

// Items --------------------------------------------------------------------------------------------

int DeckItemPanel::DeckIndex() const {
    return WithUser([](UserData& u) { return static_cast<int>(u.ItemDeckIndex()); }, 0);
}
void DeckItemPanel::SetDeckIndex(int value) {
    if (UserData* u = User()) u->SetItemDeckIndex(value);
}
std::string DeckItemPanel::DeckName() const {
    return WithUser([this](UserData& u) { return u.GetItemDeckName(DeckIndex()); }, std::string());
}
void DeckItemPanel::SetDeckName(const std::string& value) {
    if (UserData* u = User()) u->SetItemDeckName(DeckIndex(), value);
}
EntitySortingType DeckItemPanel::SortingType() const {
    return WithUser([](UserData& u) { return u.ItemSorting(); }, EntitySortingType::None);
}
// Walks the player's own records rather than a master list, and passes gd as the id, so entries
// are told apart by instance.
void DeckItemPanel::ForeachEntity(EntityAction action) const {
    const UserData* user = User();
    if (user == nullptr) return;
    for (const UserData::ItemInfo& item : user->ItemInfos()) action(item, item.gd);
}

// Modules ------------------------------------------------------------------------------------------

EntitySortingType DeckModulePanel::SortingType() const {
    return WithUser([](UserData& u) { return u.ModuleSorting(); }, EntitySortingType::None);
}
// Works as for items; without player data nothing is listed and the panel switches its empty
// toggle on.
void DeckModulePanel::ForeachEntity(EntityAction action) const {
    const UserData* user = User();
    if (user == nullptr) return;
    for (const UserData::ModuleInfo& module : user->ModuleInfos()) action(module, module.gd);
}
