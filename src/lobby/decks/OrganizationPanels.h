#pragma once

#include <optional>
#include <string>

#include "lobby/decks/OrganizationPanel.h"
#include "playerdata/UserData.h"

// The radial menus of the building, skill and item decks: each edits the player's current deck of
// its kind.

class OrganizationBuildingPanel : public OrganizationPanel<UserData::BuildingInfo> {
public:
    // The ring's fill, then the lock of the slots not bought yet.
    void Refresh() override;
    int DeckIndex() const override;
    bool IsInDeck(const std::string& id) const override;
    std::optional<UserData::BuildingInfo> GetSlotData(int index) const override;
    ResultCode SetSlot(int index, const UserData::BuildingInfo& record) override;
    ResultCode UnsetSlot(const UserData::BuildingInfo& record) override;
};

class OrganizationSkillPanel : public OrganizationPanel<UserData::SkillInfo> {
public:
    int DeckIndex() const override;
    bool IsInDeck(const std::string& id) const override;
    std::optional<UserData::SkillInfo> GetSlotData(int index) const override;
    ResultCode SetSlot(int index, const UserData::SkillInfo& record) override;
    ResultCode UnsetSlot(const UserData::SkillInfo& record) override;
};

class OrganizationItemPanel : public OrganizationPanel<UserData::ItemInfo> {
public:
    int DeckIndex() const override;
    bool IsInDeck(const std::string& id) const override;
    std::optional<UserData::ItemInfo> GetSlotData(int index) const override;
    ResultCode SetSlot(int index, const UserData::ItemInfo& record) override;
    ResultCode UnsetSlot(const UserData::ItemInfo& record) override;
};
