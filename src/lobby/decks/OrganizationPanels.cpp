#include "lobby/decks/OrganizationPanels.h"

#include "lobby/decks/DeckPanels.h"

namespace {

UserData* User() { return UserData::Data(); }

template <class R> std::optional<R> Filled(R record) {
    if (record.id.empty()) return std::nullopt;
    return record;
}

}  // namespace

void OrganizationBuildingPanel::Refresh() {
    OrganizationPanel::Refresh();
    LockBoughtBuildingSlots(slots);
}
int OrganizationBuildingPanel::DeckIndex() const {
    const UserData* u = User();
    return u != nullptr ? u->BuildingDeckIndex() : 0;
}
bool OrganizationBuildingPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsBuildingInDeck(DeckIndex(), id);
}
std::optional<UserData::BuildingInfo> OrganizationBuildingPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetBuildingInfo(DeckIndex(), index)) : std::nullopt;
}
ResultCode OrganizationBuildingPanel::SetSlot(int index, const UserData::BuildingInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetBuildingSlot(DeckIndex(), index, record.id) : ResultCode::DataError;
}
ResultCode OrganizationBuildingPanel::UnsetSlot(const UserData::BuildingInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetBuilding(DeckIndex(), record.id) : ResultCode::DataError;
}

int OrganizationSkillPanel::DeckIndex() const {
    const UserData* u = User();
    return u != nullptr ? u->SkillDeckIndex() : 0;
}
bool OrganizationSkillPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsSkillInDeck(DeckIndex(), id);
}
std::optional<UserData::SkillInfo> OrganizationSkillPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetSkillInfo(DeckIndex(), index)) : std::nullopt;
}
ResultCode OrganizationSkillPanel::SetSlot(int index, const UserData::SkillInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetSkillSlot(DeckIndex(), index, record.id) : ResultCode::DataError;
}
ResultCode OrganizationSkillPanel::UnsetSlot(const UserData::SkillInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetSkill(DeckIndex(), record.id) : ResultCode::DataError;
}

int OrganizationItemPanel::DeckIndex() const {
    const UserData* u = User();
    return u != nullptr ? u->ItemDeckIndex() : 0;
}
bool OrganizationItemPanel::IsInDeck(const std::string& id) const {
    const UserData* u = User();
    return u != nullptr && u->IsItemInDeck(DeckIndex(), id);
}
std::optional<UserData::ItemInfo> OrganizationItemPanel::GetSlotData(int index) const {
    const UserData* u = User();
    return u != nullptr ? Filled(u->GetItemInfo(DeckIndex(), index)) : std::nullopt;
}
ResultCode OrganizationItemPanel::SetSlot(int index, const UserData::ItemInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetItemSlot(DeckIndex(), index, record.gd) : ResultCode::DataError;
}
ResultCode OrganizationItemPanel::UnsetSlot(const UserData::ItemInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetItem(DeckIndex(), record.gd) : ResultCode::DataError;
}
