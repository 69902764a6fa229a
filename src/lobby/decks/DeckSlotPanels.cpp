#include "lobby/decks/DeckSlotPanels.h"

#include "lobby/decks/DeckPanels.h"

namespace {

UserData* User() { return UserData::Data(); }

}  // namespace

void DeckBuildingSlotPanel::Refresh() {
    LockBoughtBuildingSlots(slots);
    DeckEntitySlotPanel::Refresh();
    // A locked slot is always empty, and an empty icon takes no press: it must, to offer its purchase.
    for (const platform::Ref<Icon>& slot : slots) {
        if (Icon* icon = slot.Get(); icon != nullptr && icon->IsLocked()) icon->SetInteractable(true);
    }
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
    return FilledSlot(u->GetModuleInfo(guid));
}
ResultCode DeckModuleSlotPanel::SetSlot(int index, const UserData::ModuleInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->SetModuleInBuilding(BuildingId(), index, record.gd) : ResultCode::DataError;
}
ResultCode DeckModuleSlotPanel::UnsetSlot(const UserData::ModuleInfo& record) {
    UserData* u = User();
    return u != nullptr ? u->UnsetModuleInBuilding(BuildingId(), record.gd) : ResultCode::DataError;
}
