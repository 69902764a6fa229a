#pragma once

#include <optional>
#include <string>

#include "lobby/decks/DeckEntitySlotPanel.h"
#include "lobby/decks/PlayerDeckSlots.h"
#include "playerdata/UserData.h"

class DeckModulePanel;

// The slot pages of the four deck kinds: each maps the deck questions onto the player data for the
// deck it shows.

// Twelve building slots; the slots past the ninth are locked until bought.
class DeckBuildingSlotPanel
    : public PlayerDeckSlots<DeckEntitySlotPanel<UserData::BuildingInfo>, UserData::BuildingInfo> {
public:
    using DeckEntitySlotPanel::Refresh;
    void Refresh() override;
};

class DeckSkillSlotPanel : public PlayerDeckSlots<DeckEntitySlotPanel<UserData::SkillInfo>, UserData::SkillInfo> {};

class DeckItemSlotPanel : public PlayerDeckSlots<DeckEntitySlotPanel<UserData::ItemInfo>, UserData::ItemInfo> {};

// The two module slots of the building the module deck panel holds; a module is never "in" this deck.
class DeckModuleSlotPanel : public DeckEntitySlotPanel<UserData::ModuleInfo> {
public:
    void Initialize(DeckEntityPanel<UserData::ModuleInfo>* deckPanel) override;
    DeckModulePanel* ModuleDeckPanel() const;
    bool IsInDeck(const std::string& id) const override;
    std::optional<UserData::ModuleInfo> GetSlotData(int index) const override;
    ResultCode SetSlot(int index, const UserData::ModuleInfo& record) override;
    ResultCode UnsetSlot(const UserData::ModuleInfo& record) override;

private:
    // The held building's id; empty without a module deck panel or a building.
    std::string BuildingId() const;

    platform::Ref<DeckModulePanel> moduleDeckPanel_;
};

// Slot icons 9, 10 and 11 are locked until slots 10, 11 and 12 are bought.
template <class Icon> void LockBoughtBuildingSlots(const std::vector<platform::Ref<Icon>>& slots) {
    const UserData* user = UserData::Data();
    const int unlocked = user != nullptr ? user->BuildingSlotUnlock() : 0;
    for (int index = 9; index <= 11 && index < static_cast<int>(slots.size()); ++index) {
        if (Icon* icon = slots[size_t(index)].Get()) icon->SetLocked(index >= unlocked);
    }
}
