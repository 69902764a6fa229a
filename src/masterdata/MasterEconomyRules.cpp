/*
 * Answers economy questions by reading rows and settings through MasterData and doing the
 * arithmetic here, with nothing kept between calls. Two totals also read the current player from
 * UserDataSource and still give an answer when there is none. Lookups give back a view, whose null
 * ByteBuffer means that no row was found, and the code turns that into an empty optional, a 0 or a
 * skipped entry. Prices are worked out in 64 bits and brought back to int by SaturateToInt. The
 * renovation sequences differ from the rest: they carry functions that run later, when the caller
 * walks them.
 */
#include "masterdata/MasterEconomyRules.h"

#include "masterdata/MasterData.h"
#include "masterdata/UserDataSource.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/math/Rounding.h"

namespace {

using platform::SaturateToInt;

// Serves any row type that has Up1 to Up5, so the three GetEnhanceData overloads share one switch.
// A level from 1 to 5 whose field is absent gives nullopt, while a level outside that range gives
// a present but empty string; callers can tell the two apart.
template <class Row> std::optional<std::string> UpText(const Row& row, int enhance) {
    switch (enhance) {
    case 1: return row.Up1();
    case 2: return row.Up2();
    case 3: return row.Up3();
    case 4: return row.Up4();
    case 5: return row.Up5();
    default: return std::string();
    }
}

// Base + Up per level above the first; the last level (max and above) costs twice the one before.
int EnhancePrice(std::int32_t base, std::int32_t up, std::int32_t max, int enhance) {
    // The widening to 64 bits has to come before the multiplication, as a 32-bit product could
    // overflow before SaturateToInt sees it. With base 100, up 50 and max 5, level 1 costs 100 and
    // level 4 costs 100 + 50 * 3 = 250.
    if (enhance < max) return SaturateToInt(base + std::int64_t{up} * (std::int64_t{enhance} - 1));
    // Level max - 1 has max - 2 steps above the first. With base 100, up 50 and max 5 this is 100
    // + 50 * 3 = 250, so level 5 and anything above it costs 500.
    const int beforeLast = SaturateToInt(base + std::int64_t{up} * (std::int64_t{max} - 2));
    // The value was already limited to the int range, so doubling it fits easily in 64 bits and is
    // then limited once more.
    return SaturateToInt(2 * std::int64_t{beforeLast});
}

} // namespace

int MasterEconomyRules::GetTotalRocketUpgradeValue(MasterRocketUpgradeType type) {
    const UserDataSource* player = UserDataSource::Current();
    // Without a current player the level counts as 0, so only rows at level 0 or below can add to
    // the sum.
    return GetTotalRocketUpgradeValue(type, player != nullptr ? player->GetRocketUpgradeLevel(type) : 0);
}

int MasterEconomyRules::GetTotalRocketUpgradeValue(MasterRocketUpgradeType type, int level) {
    std::int64_t total = 0;
    // Rows are cumulative: a level of 3 takes in the rows of levels 1, 2 and 3 of the type, not
    // just the row of level 3. The lambda captures by reference, which suits a search that ends
    // within this statement.
    const auto rockets = MasterData::FindAllRocket(
        [&](const MasterRocket& rocket) { return rocket.Type() == type && rocket.Level() <= level; });
    // A search that gives no list is treated as an empty one, so the total is then 0.
    for (const MasterRocket& rocket : rockets.value_or(std::vector<MasterRocket>()))
        total += rocket.Value();
    return SaturateToInt(total);
}

int MasterEconomyRules::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType type) {
    const UserDataSource* player = UserDataSource::Current();
    // A missing player and a player without a skin list both end as nullopt and share the early
    // return below.
    const std::optional<std::vector<std::string>> skins =
        player != nullptr ? player->GetSkinIds() : std::nullopt;
    if (!skins) return 0;
    std::int64_t total = 0;
    for (const std::string& id : *skins) {
        const MasterPlayerSkin skin = MasterData::GetPlayerSkin(id);
        // The buffer check comes first, so an id that leads to no row is passed over and cannot
        // match through the default value of Type.
        if (skin.ByteBuffer() && skin.Type() == type) total += skin.Value();
    }
    return SaturateToInt(total);
}

namespace {

// The level's row of the building, read by a view of the id so the walk copies no id. The predicate
// holds one reference, so it fits in std::function's own room and the search allocates nothing.
std::optional<MasterBuildingStatus> FindBuildingStatusOf(std::string_view id, int level) {
    // Both search values sit in one local object, which must live until the search returns because
    // the lambda refers to it. Capturing id and level separately would make the lambda larger.
    const struct {
        std::string_view id;
        int level;
    } key{id, level};
    // The level is compared before the id, so the text comparison runs just for rows of the wanted
    // level.
    const MasterBuildingStatus status = MasterData::FindBuildingStatus(
        [&key](const MasterBuildingStatus& row) { return row.Level() == key.level && row.IdIs(key.id); });
    if (!status.ByteBuffer()) return std::nullopt;
    return status;
}

} // namespace

std::optional<MasterBuildingStatus>
MasterEconomyRules::FindBuildingStatus(const std::optional<std::string>& id, int level) {
    // An absent id is a search of its own: it matches rows that have no Id field, and an empty
    // string does not take this path.
    if (!id) {
        const MasterBuildingStatus status = MasterData::FindBuildingStatus(
            [level](const MasterBuildingStatus& row) { return row.Level() == level && !row.Id(); });
        if (!status.ByteBuffer()) return std::nullopt;
        return status;
    }
    return FindBuildingStatusOf(*id, level);
}

std::optional<MasterBuildingStatus> MasterEconomyRules::FindBuildingStatus(const std::string& id, int level) {
    return FindBuildingStatusOf(id, level);
}

std::optional<MasterBuildingStatus> MasterEconomyRules::FindBuildingStatus(const char* id, int level) {
    // A null pointer is searched as empty text, since a string_view cannot be built from null.
    // This differs from passing nullopt, which looks for rows without an id.
    return FindBuildingStatusOf(id != nullptr ? id : "", level);
}

int MasterEconomyRules::GetBuildingUnlockLevel(const std::optional<std::string>& id) {
    return MasterData::GetBuilding(id).UnlockLevel();
}

int MasterEconomyRules::GetBuildingResource(const std::optional<std::string>& id, int level) {
    // A missing level falls back to a default view, whose Price reads as 0. A result of 0 can
    // therefore also be a real row priced at 0; use FindBuildingStatus where the difference
    // matters.
    return FindBuildingStatus(id, level).value_or(MasterBuildingStatus{}).Price();
}

std::optional<std::string> MasterEconomyRules::GetEnhanceData(const MasterBuilding& building, int enhance) {
    return UpText(building, enhance);
}

std::optional<std::string> MasterEconomyRules::GetEnhanceData(const MasterSkill& skill, int enhance) {
    return UpText(skill, enhance);
}

std::optional<std::string> MasterEconomyRules::GetEnhanceData(const MasterWeapon& weapon, int enhance) {
    return UpText(weapon, enhance);
}

int MasterEconomyRules::GetEnhanceGold(const MasterBuilding& building, int enhance) {
    // Gold and parts have their own base and step but share the building maximum, so both double
    // at the same level.
    return EnhancePrice(building.EnhancePriceGold(), building.EnhancePriceGoldUp(),
                        MasterData::ContentsSetting().BuildingMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceParts(const MasterBuilding& building, int enhance) {
    return EnhancePrice(building.EnhancePriceParts(), building.EnhancePricePartsUp(),
                        MasterData::ContentsSetting().BuildingMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceGold(const MasterSkill& skill, int enhance) {
    // The skill maximum decides where the doubling starts here, independently of the building and
    // weapon maximums.
    return EnhancePrice(skill.EnhancePriceGold(), skill.EnhancePriceGoldUp(),
                        MasterData::ContentsSetting().SkillMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceCore(const MasterSkill& skill, int enhance) {
    return EnhancePrice(skill.EnhancePriceCore(), skill.EnhancePriceCoreUp(),
                        MasterData::ContentsSetting().SkillMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceParts(const MasterWeapon& weapon, int enhance) {
    // Weapons are priced in parts and DStone, both against the weapon maximum.
    return EnhancePrice(weapon.EnhancePriceParts(), weapon.EnhancePricePartsUp(),
                        MasterData::ContentsSetting().WeaponMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceDStone(const MasterWeapon& weapon, int enhance) {
    return EnhancePrice(weapon.EnhancePriceDStone(), weapon.EnhancePriceDStoneUp(),
                        MasterData::ContentsSetting().WeaponMaxEnhance(), enhance);
}

int MasterEconomyRules::GetEnhanceMaxLevel(MasterElementType type) {
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    // These are the same settings the price methods take as their last level, so the level
    // returned here is the first one charged at the doubled price.
    switch (type) {
    case MasterElementType::Building: return setting.BuildingMaxEnhance();
    case MasterElementType::Skill: return setting.SkillMaxEnhance();
    case MasterElementType::Weapon: return setting.WeaponMaxEnhance();
    default: return 0;
    }
}

std::vector<std::string> MasterEconomyRules::GetFusionList(const MasterBuilding& building) {
    std::vector<std::string> partners;
    // Without this check the absent id of an empty view would equal the absent Fusion1 or Fusion2
    // of a fusion row, as two empty optionals compare equal.
    if (!building.ByteBuffer()) return partners;
    const std::optional<std::string> id = building.Id();
    const auto fusions = MasterData::FindAllBuilding(
        [](const MasterBuilding& row) { return row.Type() == MasterBuildingType::Fusion; });
    for (const MasterBuilding& fusion : fusions.value_or(std::vector<MasterBuilding>())) {
        std::optional<std::string> partner;
        // The other side of the pair is the partner: for a row of A and B, asking for A gives B
        // and asking for B gives A. A row naming the building on both sides gives the building
        // itself, once, because the second test is an else.
        if (fusion.Fusion1() == id) {
            partner = fusion.Fusion2();
        } else if (fusion.Fusion2() == id) {
            partner = fusion.Fusion1();
        }
        // A row that names this building but leaves the other side absent adds nothing.
        if (partner) partners.push_back(std::move(*partner));
    }
    return partners;
}

std::optional<MasterBuildingStatus>
MasterEconomyRules::GetFusionBuilding(const std::optional<std::string>& id1,
                                      const std::optional<std::string>& id2) {
    const MasterBuilding fusion = MasterData::FindBuilding([&](const MasterBuilding& row) {
        // Testing the type first avoids copying the two fusion ids out of rows that cannot match.
        if (row.Type() != MasterBuildingType::Fusion) return false;
        const auto first = row.Fusion1();
        const auto second = row.Fusion2();
        // The comparison is between optionals, so an absent argument matches an absent field and
        // never an empty string.
        return (first == id1 && second == id2) || (first == id2 && second == id1);
    });
    if (!fusion.ByteBuffer()) return std::nullopt;
    // The fusion's own id is looked up in the status table, so the result is also empty when the
    // fusion row exists but has no level 1 status.
    return FindBuildingStatus(fusion.Id(), 1);
}

int MasterEconomyRules::GetMinPrice(const MasterBuildingStatus& status, int bonus) {
    if (!status.ByteBuffer()) return 0;
    const MasterGameStatSetting& setting = MasterData::GameStatSetting();
    if (status.Level() > 1) {
        if (const auto first = FindBuildingStatus(status.Id(), 1)) {
            // The bonus is applied to the level 1 price, and MinPrice holds the result up when a
            // negative bonus pushes it too low. With MinPrice 10, a level 1 price of 100 and a
            // bonus of -95 the floor is max(10, 5) = 10.
            const std::int64_t floor =
                std::max<std::int64_t>(setting.MinPrice(), std::int64_t{first->Price()} + bonus);
            // Each level above the first raises the floor by MinUpgradePrice. A floor of 10 with a
            // MinUpgradePrice of 5 gives 10 + 5 * 2 = 20 at level 3.
            return SaturateToInt(floor +
                              std::int64_t{setting.MinUpgradePrice()} * (std::int64_t{status.Level()} - 1));
        }
    }
    // Reached for level 1 and below, and for higher levels whose building has no level 1 row; the
    // bonus plays no part here.
    return setting.MinPrice();
}

int MasterEconomyRules::GetFinalPrice(const MasterBuildingStatus& status, int bonus) {
    if (!status.ByteBuffer()) return 0;
    return SaturateToInt(
        std::max<std::int64_t>(GetMinPrice(status, bonus), std::int64_t{status.Price()} + bonus));
}

int MasterEconomyRules::GetRenovationSlotCount(MasterElementType type) {
    switch (type) {
    case MasterElementType::Building: return MasterData::Renovation().BuildingSlotCount();
    // The module count is fixed here and does not come from the renovation settings.
    case MasterElementType::Module: return 1;
    case MasterElementType::Weapon: return MasterData::Renovation().WeaponSlotCount();
    default: return 0;
    }
}

int MasterEconomyRules::GetRenovationSlotPrice(MasterElementType type, int slotIndex) {
    const MasterRenovation& renovation = MasterData::Renovation();
    int length = 0;
    // The switch picks the list length and its accessor together, so the range check and the read
    // below always concern the same list.
    std::int32_t (MasterRenovation::*price)(int) const = nullptr;
    switch (type) {
    case MasterElementType::Building:
        length = renovation.BuildingSlotPriceLength();
        price = &MasterRenovation::BuildingSlotPrice;
        break;
    case MasterElementType::Weapon:
        length = renovation.WeaponSlotPriceLength();
        price = &MasterRenovation::WeaponSlotPrice;
        break;
    // Modules end here too: they have one slot but no slot price list in this switch, so their
    // price is 0.
    default: return 0;
    }
    // Slots count from 1 and the list from 0. With a length of 3, slot 3 reads entry 2, while
    // slots 0 and 4 give 0.
    if (slotIndex < 1 || slotIndex > length) return 0;
    return (renovation.*price)(slotIndex - 1);
}

int MasterEconomyRules::GetRenovationMaxLevel(MasterElementType type) {
    const MasterRenovation& renovation = MasterData::Renovation();
    switch (type) {
    case MasterElementType::Building: return renovation.BuildingLevelMax();
    case MasterElementType::Module: return renovation.ModuleLevelMax();
    case MasterElementType::Weapon: return renovation.WeaponLevelMax();
    default: return 0;
    }
}

int MasterEconomyRules::GetRenovationResetPrice(MasterElementType type) {
    switch (type) {
    case MasterElementType::Building: return MasterData::Renovation().BuildingResetPrice();
    case MasterElementType::Weapon: return MasterData::Renovation().WeaponResetPrice();
    // Modules have no reset price here and give 0, though GetRenovationMaxLevel does know them.
    default: return 0;
    }
}

int MasterEconomyRules::GetRenovationParts(const MasterRenovationLevel& level, MasterElementType type) {
    // The level row holds one cost per kind, and the kind selects the field. GetRenovationCore and
    // GetRenovationDStone follow the same pattern, so a new kind needs a case in all three.
    switch (type) {
    case MasterElementType::Building: return level.BuildingParts();
    case MasterElementType::Module: return level.ModuleParts();
    case MasterElementType::Weapon: return level.WeaponParts();
    default: return 0;
    }
}

int MasterEconomyRules::GetRenovationCore(const MasterRenovationLevel& level, MasterElementType type) {
    switch (type) {
    case MasterElementType::Building: return level.BuildingCore();
    case MasterElementType::Module: return level.ModuleCore();
    case MasterElementType::Weapon: return level.WeaponCore();
    default: return 0;
    }
}

int MasterEconomyRules::GetRenovationDStone(const MasterRenovationLevel& level, MasterElementType type) {
    switch (type) {
    case MasterElementType::Building: return level.BuildingDStone();
    case MasterElementType::Module: return level.ModuleDStone();
    case MasterElementType::Weapon: return level.WeaponDStone();
    default: return 0;
    }
}

MasterEconomyRules::RenovationCategories
MasterEconomyRules::ForEachRenovationCategory(MasterElementType type) {
    using Candidate = std::pair<MasterRenovationCategory, float>;
    // The flag and the weight must belong to the same kind, so each case sets both. An unknown
    // kind returns before either null pointer could be used.
    bool (MasterRenovationCategory::*offered)() const = nullptr;
    float (MasterRenovationCategory::*weight)() const = nullptr;
    switch (type) {
    case MasterElementType::Building:
        offered = &MasterRenovationCategory::Building;
        weight = &MasterRenovationCategory::BuildingWeight;
        break;
    case MasterElementType::Module:
        offered = &MasterRenovationCategory::Module;
        weight = &MasterRenovationCategory::ModuleWeight;
        break;
    case MasterElementType::Weapon:
        offered = &MasterRenovationCategory::Weapon;
        weight = &MasterRenovationCategory::WeaponWeight;
        break;
    default: return RenovationCategories();
    }
    // The first function fetches the rows and the second turns a row into a candidate or drops it
    // with nullopt. The member pointers are captured by value because the sequence outlives this
    // call. Only the flag decides, so an offered category with weight 0 still comes through.
    return RenovationCategories(
        [] { return MasterData::RenovationCategoryList(); },
        [offered, weight](const MasterRenovationCategory& row) -> std::optional<Candidate> {
            if (!(row.*offered)()) return std::nullopt;
            return Candidate(row, (row.*weight)());
        });
}

MasterEconomyRules::RenovationStats MasterEconomyRules::ForEachRenovationStat(MasterElementType type) {
    using Candidate = std::tuple<MasterRenovationStat, int, float>;
    std::int32_t (MasterRenovationStat::*value)() const = nullptr;
    float (MasterRenovationStat::*weight)() const = nullptr;
    switch (type) {
    case MasterElementType::Building:
        value = &MasterRenovationStat::BuildingValue;
        weight = &MasterRenovationStat::BuildingWeight;
        break;
    case MasterElementType::Module:
        value = &MasterRenovationStat::ModuleValue;
        weight = &MasterRenovationStat::ModuleWeight;
        break;
    case MasterElementType::Weapon:
        value = &MasterRenovationStat::WeaponValue;
        weight = &MasterRenovationStat::WeaponWeight;
        break;
    default: return RenovationStats();
    }
    return RenovationStats([] { return MasterData::RenovationStatList(); },
                           [value, weight](const MasterRenovationStat& row) -> std::optional<Candidate> {
                               // The value doubles as the filter, as there is no separate flag for
                               // stats: 0 or less means that the kind cannot roll this stat. The
                               // value is read once and passed on with the weight.
                               const std::int32_t amount = (row.*value)();
                               if (amount <= 0) return std::nullopt;
                               return Candidate(row, amount, (row.*weight)());
                           });
}

int MasterEconomyRules::GetSalePrice(const MasterModule& module) {
    const MasterPriceSetting& price = MasterData::PriceSetting();
    // Module grades are enum values and item grades plain integers, yet both map onto five
    // numbered prices, from Normal at 1 to Relic at 5.
    switch (module.Grade()) {
    case MasterGradeType::Normal: return price.ModuleSalePrice1();
    case MasterGradeType::Special: return price.ModuleSalePrice2();
    case MasterGradeType::Rare: return price.ModuleSalePrice3();
    case MasterGradeType::Unique: return price.ModuleSalePrice4();
    case MasterGradeType::Relic: return price.ModuleSalePrice5();
    default: return 0;
    }
}

int MasterEconomyRules::GetSalePrice(const MasterItem& item) {
    const MasterPriceSetting& price = MasterData::PriceSetting();
    switch (item.Grade()) {
    case 1: return price.ItemSalePrice1();
    case 2: return price.ItemSalePrice2();
    case 3: return price.ItemSalePrice3();
    case 4: return price.ItemSalePrice4();
    case 5: return price.ItemSalePrice5();
    default: return 0;
    }
}

int MasterEconomyRules::GetBuildingSlotUnlockPrice(int number) {
    const MasterPriceSetting& price = MasterData::PriceSetting();
    switch (number) {
    case 10: return price.BuildingSlot10Price();
    case 11: return price.BuildingSlot11Price();
    case 12: return price.BuildingSlot12Price();
    // The -1 keeps a slot that is not sold apart from a slot whose price is 0, so callers must
    // test for it before charging.
    default: return -1;
    }
}
