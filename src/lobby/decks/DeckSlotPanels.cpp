#include "lobby/decks/DeckSlotPanels.h"

#include "lobby/decks/DeckPanels.h"

namespace {

UserData* User() { return UserData::Data(); }

template <class R> std::optional<R> Filled(R record) {
    if (record.id.empty()) return std::nullopt;
    return record;
}

}  // namespace

void DeckBuildingSlotPanel::Refresh() {
    LockBoughtBuildingSlots(slots);
    DeckEntitySlotPanel::Refresh();
    // A locked slot is always empty, and an empty icon takes no press: it must, to offer its purchase.
    for (const platform::Ref<Icon>& slot : slots) {
        if (Icon* icon = slot.Get(); icon != nullptr && icon->IsLocked()) icon->SetInteractable(true);
    }
}
bool DeckBuildingSlotPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsBuildingInDeck(CurrentIndex(), id);
}
std::optional<UserData::BuildingInfo> DeckBuildingSlotPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetBuildingInfo(CurrentIndex(), index)) : std::nullopt;
}
ResultCode DeckBuildingSlotPanel::SetSlot(int index, const UserData::BuildingInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetBuildingSlot(CurrentIndex(), index, record.id) : ResultCode::DataError;
}
ResultCode DeckBuildingSlotPanel::UnsetSlot(const UserData::BuildingInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetBuilding(CurrentIndex(), record.id) : ResultCode::DataError;
}

bool DeckSkillSlotPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsSkillInDeck(CurrentIndex(), id);
}
std::optional<UserData::SkillInfo> DeckSkillSlotPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetSkillInfo(CurrentIndex(), index)) : std::nullopt;
}
ResultCode DeckSkillSlotPanel::SetSlot(int index, const UserData::SkillInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetSkillSlot(CurrentIndex(), index, record.id) : ResultCode::DataError;
}
ResultCode DeckSkillSlotPanel::UnsetSlot(const UserData::SkillInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetSkill(CurrentIndex(), record.id) : ResultCode::DataError;
}

bool DeckItemSlotPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsItemInDeck(CurrentIndex(), id);
}
std::optional<UserData::ItemInfo> DeckItemSlotPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetItemInfo(CurrentIndex(), index)) : std::nullopt;
}
ResultCode DeckItemSlotPanel::SetSlot(int index, const UserData::ItemInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetItemSlot(CurrentIndex(), index, record.gd) : ResultCode::DataError;
}
ResultCode DeckItemSlotPanel::UnsetSlot(const UserData::ItemInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetItem(CurrentIndex(), record.gd) : ResultCode::DataError;
}

void DeckModuleSlotPanel::Initialize(DeckEntityPanel<UserData::ModuleInfo>* deckPanel) {
    DeckEntitySlotPanel::Initialize(deckPanel);
    moduleDeckPanel_ = dynamic_cast<DeckModulePanel*>(deckPanel);
}
DeckModulePanel* DeckModuleSlotPanel::ModuleDeckPanel() const { return moduleDeckPanel_.Get(); }
std::string DeckModuleSlotPanel::BuildingId() const {
    const DeckModulePanel* panel = ModuleDeckPanel();
    return panel != nullptr ? panel->BuildingInfo.id : std::string();
}
bool DeckModuleSlotPanel::IsInDeck(const std::string& id) const {
    (void)id;
    return false;
}
std::optional<UserData::ModuleInfo> DeckModuleSlotPanel::GetSlotData(int index) const {
    const UserData* u = User();
    const std::string building = BuildingId();
    if (u == nullptr || building.empty()) return std::nullopt;
    // Read again from the player data: the held record is a copy that a mount does not change.
    const UserData::BuildingInfo record = u->GetBuildingInfo(building);
    const std::string& guid = index == 0 ? record.m1 : record.m2;
    if (guid.empty()) return std::nullopt;
    return Filled(u->GetModuleInfo(guid));
}
ResultCode DeckModuleSlotPanel::SetSlot(int index, const UserData::ModuleInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetModuleInBuilding(BuildingId(), index, record.gd) : ResultCode::DataError;
}
ResultCode DeckModuleSlotPanel::UnsetSlot(const UserData::ModuleInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetModuleInBuilding(BuildingId(), record.gd) : ResultCode::DataError;
}
