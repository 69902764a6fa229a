/*
 * Joins a saved item with its master row into the record a battle works with.
 */
#include "battle/entities/GamePlayerItemRecord.h"

#include "masterdata/MasterData.h"

std::optional<GamePlayerItemInfo> MakeGamePlayerItemInfo(const UserDataRecords::ItemInfo& saved, int slotIndex) {
    if (saved.id.empty()) return std::nullopt;
    const MasterItem master = MasterData::GetItem(saved.id);
    if (master.ByteBuffer() == nullptr) return std::nullopt;
    GamePlayerItemInfo record;
    record.slotIndex = slotIndex;
    record.guid = saved.gd;
    record.id = saved.id;
    record.master = master;
    // Parameters that FromJson gives no value for become a default ItemFunctionData, so the item
    // still gets its record.
    record.functionData = ItemFunctionData::FromJson(master.Data().value_or("")).value_or(ItemFunctionData());
    return record;
}
