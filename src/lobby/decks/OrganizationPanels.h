#pragma once

#include <optional>
#include <string>

#include "lobby/decks/OrganizationPanel.h"
#include "lobby/decks/PlayerDeckSlots.h"
#include "playerdata/UserData.h"

// The radial menus of the building, skill and item decks: each edits the player's current deck of
// its kind.

// A menu on the player's current deck of its kind.
template <class T> class PlayerDeckMenu : public PlayerDeckSlots<OrganizationPanel<T>, T> {
public:
    int DeckIndex() const override {
        const UserData* u = UserData::Data();
        return u != nullptr ? DeckSlotAccess<T>::Current(*u) : 0;
    }
};

class OrganizationBuildingPanel : public PlayerDeckMenu<UserData::BuildingInfo> {
public:
    // The ring's fill, then the lock of the slots not bought yet.
    void Refresh() override;
};

class OrganizationSkillPanel : public PlayerDeckMenu<UserData::SkillInfo> {};

class OrganizationItemPanel : public PlayerDeckMenu<UserData::ItemInfo> {};
