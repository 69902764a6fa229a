#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool UserData::RefreshTechPoint() {
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    const std::int64_t levels = std::clamp<std::int64_t>(level, 0, std::max(0, setting.TechPointMaxLevel()));
    std::int64_t total = std::int64_t{setting.TechPointPerLevel()} * levels;
    for (const PlanetInfo& planet : planetInfos)
        total += std::int64_t{setting.TechPointPerTrophy()} * planet.GetTrophy();
    for (const SkinInfo& skin : skinInfos) {
        const MasterPlayerSkin master = MasterData::GetPlayerSkin(skin.id);
        if (master.ByteBuffer() && master.Type() == MasterPlayerUpgradeType::TechPoint)
            total += master.Value();
    }
    const auto counted = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    const bool changed = counted != techPoint;
    techPoint = counted;
    return changed;
}
