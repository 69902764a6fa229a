#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "lobby/decks/DeckEntitySlotPanel.h"
#include "playerdata/UserData.h"

// How each deck kind's slots map onto the player data, by deck index.
template <class T> struct DeckSlotAccess;

template <> struct DeckSlotAccess<UserData::BuildingInfo> {
    using R = UserData::BuildingInfo;
    static int Current(const UserData& u) { return u.BuildingDeckIndex(); }
    static bool IsIn(const UserData& u, int deck, const std::string& id) { return u.IsBuildingInDeck(deck, id); }
    static R Get(const UserData& u, int deck, int index) { return u.GetBuildingInfo(deck, index); }
    static ResultCode Set(UserData& u, int deck, int index, const R& r) { return u.SetBuildingSlot(deck, index, r.id); }
    static ResultCode Unset(UserData& u, int deck, const R& r) { return u.UnsetBuilding(deck, r.id); }
};

template <> struct DeckSlotAccess<UserData::SkillInfo> {
    using R = UserData::SkillInfo;
    static int Current(const UserData& u) { return u.SkillDeckIndex(); }
    static bool IsIn(const UserData& u, int deck, const std::string& id) { return u.IsSkillInDeck(deck, id); }
    static R Get(const UserData& u, int deck, int index) { return u.GetSkillInfo(deck, index); }
    static ResultCode Set(UserData& u, int deck, int index, const R& r) { return u.SetSkillSlot(deck, index, r.id); }
    static ResultCode Unset(UserData& u, int deck, const R& r) { return u.UnsetSkill(deck, r.id); }
};

// Items sit in their decks by instance guid.
template <> struct DeckSlotAccess<UserData::ItemInfo> {
    using R = UserData::ItemInfo;
    static int Current(const UserData& u) { return u.ItemDeckIndex(); }
    static bool IsIn(const UserData& u, int deck, const std::string& id) { return u.IsItemInDeck(deck, id); }
    static R Get(const UserData& u, int deck, int index) { return u.GetItemInfo(deck, index); }
    static ResultCode Set(UserData& u, int deck, int index, const R& r) { return u.SetItemSlot(deck, index, r.gd); }
    static ResultCode Unset(UserData& u, int deck, const R& r) { return u.UnsetItem(deck, r.gd); }
};

// A record without a master id is an empty slot.
template <class R> std::optional<R> FilledSlot(R record) {
    if (record.id.empty()) return std::nullopt;
    return record;
}

// The deck questions of a slot page or a menu answered from the player data: a slot page for the deck it
// shows, a menu for the player's current deck. Without player data nothing is in a deck and every write
// answers DataError.
template <class Base, class T> class PlayerDeckSlots : public Base {
public:
    using Access = DeckSlotAccess<T>;

    bool IsInDeck(const std::string& id) const override {
        const UserData* u = UserData::Data();
        return u != nullptr && Access::IsIn(*u, ShownDeck(), id);
    }
    std::optional<T> GetSlotData(int index) const override {
        const UserData* u = UserData::Data();
        return u != nullptr ? FilledSlot(Access::Get(*u, ShownDeck(), index)) : std::nullopt;
    }
    ResultCode SetSlot(int index, const T& record) override {
        UserData* u = UserData::Data();
        return u != nullptr ? Access::Set(*u, ShownDeck(), index, record) : ResultCode::DataError;
    }
    ResultCode UnsetSlot(const T& record) override {
        UserData* u = UserData::Data();
        return u != nullptr ? Access::Unset(*u, ShownDeck(), record) : ResultCode::DataError;
    }

private:
    int ShownDeck() const {
        if constexpr (std::is_base_of_v<DeckEntitySlotPanel<T>, Base>) {
            return this->CurrentIndex();
        } else {
            return this->DeckIndex();
        }
    }
};
