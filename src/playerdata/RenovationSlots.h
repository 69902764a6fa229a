#pragma once

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

#include <optional>
#include <string>
#include <vector>

// The renovation slots buildings and weapons share (slot counts, prices and places by element
// type). The callers have found the record and tested what is particular to its kind; a refusal
// leaves the record as it was.
struct RenovationSlots {
    template <class Info>
    static ResultCode Unlock(UserData& user, Info& info, MasterElementType type, int slotIndex) {
        const int price = MasterData::GetRenovationSlotPrice(type, slotIndex);
        if (price < 1) return ResultCode::DataError;
        if (info.rs >= slotIndex) return ResultCode::AlreadyHaveOrSet;
        if (user.Gold() < price) return ResultCode::NotEnoughGold;
        if (const ResultCode paid = user.ModifyGold(-price, "renovation_slot"); paid != ResultCode::Success)
            return paid;
        info.rs = slotIndex;
        return ResultCode::Success;
    }

    // A negative slot would leave the battle reading before the slot array.
    template <class Info> static ResultCode Select(Info& info, int slotIndex) {
        if (slotIndex < 0 || slotIndex > info.rs) return ResultCode::InvalidArgument;
        info.ra = slotIndex;
        return ResultCode::Success;
    }

    template <class Info>
    static ResultCode Renovate(UserData& user, Info& info, MasterElementType type, int slotIndex,
                               bool useDStone) {
        const int slotCount = MasterData::GetRenovationSlotCount(type);
        if (slotIndex < 0 || slotIndex >= slotCount) return ResultCode::DataError;
        // The array is made as long as the slot count on a copy, so a refusal changes nothing.
        std::vector<UserData::RenovationSlotInfo> slots =
            info.rv.value_or(std::vector<UserData::RenovationSlotInfo>{});
        if (slots.size() < static_cast<std::size_t>(slotCount))
            slots.resize(static_cast<std::size_t>(slotCount));
        std::vector<UserData::RenovationInfo> rolled;
        const auto index = static_cast<std::size_t>(slotIndex);
        if (const ResultCode code = user.RenovateElement(type, info.id, useDStone, slots[index].v, rolled);
            code != ResultCode::Success)
            return code;
        slots[index].v = std::move(rolled);
        info.rv = std::move(slots);
        return ResultCode::Success;
    }

    template <class Info>
    static ResultCode Reset(UserData& user, Info& info, MasterElementType type, int slotIndex, int levelMax) {
        const int price = MasterData::GetRenovationResetPrice(type);
        if (price < 1) return ResultCode::DataError;
        if (!info.rv || slotIndex < 0 || slotIndex >= static_cast<int>(info.rv->size()) ||
            (*info.rv)[static_cast<std::size_t>(slotIndex)].v.empty())
            return ResultCode::AlreadyHaveOrSet;
        std::vector<UserData::RenovationInfo>& stats = (*info.rv)[static_cast<std::size_t>(slotIndex)].v;
        if (static_cast<int>(stats.size()) < levelMax) return ResultCode::NeedUnlock;
        if (user.Gold() < price) return ResultCode::NotEnoughGold;
        if (const ResultCode paid = user.ModifyGold(-price, "renovation_reset"); paid != ResultCode::Success)
            return paid;
        stats.clear();
        return ResultCode::Success;
    }
};
