/*
 * Handles the player's weapons and skins: buying, equipping, enhancing and renovating them. Weapon
 * methods look up an entry in weaponInfos by id and change it in place, while prices and limits
 * come from MasterData. Slot work is handed to RenovationSlots once the weapon is found. A weapon
 * counts as owned through its hv flag, whereas a skin is owned by having an entry in skinInfos.
 */
#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"
#include "playerdata/RenovationSlots.h"
#include "playerdata/UserDataLists.h"

ResultCode UserData::ClearWeaponNotice(const std::string& weaponId) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    // The flag is true once the notice is cleared, so a second call reports AlreadyHaveOrSet.
    if (weapon->nt) return ResultCode::AlreadyHaveOrSet;
    weapon->nt = true;
    return ResultCode::Success;
}

// The weapon must already have an entry in weaponInfos, since buying sets flags on it and does not
// create one.
ResultCode UserData::BuyWeapon(const std::string& weaponId) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    if (weapon->hv) return ResultCode::AlreadyHaveOrSet;
    const MasterWeapon master = MasterData::GetWeapon(weaponId);
    if (!master.ByteBuffer()) return ResultCode::NotFoundWeapon;
    // Both balances are compared before anything is deducted, so a shortage of parts is reported
    // with the gold untouched.
    if (gold < master.PriceGold()) return ResultCode::NotEnoughGold;
    if (parts < master.PriceParts()) return ResultCode::NotEnoughParts;
    if (const ResultCode paid = ModifyGold(-master.PriceGold(), "shop"); paid != ResultCode::Success)
        return paid;
    if (const ResultCode paid = ModifyParts(-master.PriceParts(), "shop"); paid != ResultCode::Success)
        return paid;
    weapon->hv = true;
    // Buying also clears the notice, so ClearWeaponNotice afterwards returns AlreadyHaveOrSet.
    weapon->nt = true;
    return ResultCode::Success;
}

// An empty id is accepted and leaves no weapon selected; any other id must belong to an owned
// weapon.
ResultCode UserData::SetWeapon(const std::string& weaponId) {
    if (!weaponId.empty()) {
        const WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
        if (!weapon || !weapon->hv) return ResultCode::InvalidArgument;
    }
    // The parameter hides the member of the same name, so this-> is required for the assignment to
    // reach the member.
    this->weaponId = weaponId;
    return ResultCode::Success;
}

ResultCode UserData::EnhanceWeapon(const std::string& weaponId) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    const int maxEnhance = MasterData::ContentsSetting().WeaponMaxEnhance();
    // With a maximum of 10, a weapon at 9 can still go to 10, and one at 10 is refused. A negative
    // level is refused too.
    if (weapon->eh < 0 || weapon->eh > maxEnhance - 1) return ResultCode::ReachTheLimitation;
    const MasterWeapon master = MasterData::GetWeapon(weaponId);
    if (!master.ByteBuffer()) return ResultCode::NotFoundWeapon;
    // Prices are looked up for the level being reached, not the current one: a weapon at 3 pays
    // the price of level 4.
    const int enhance = weapon->eh + 1;
    const int dStonePrice = MasterData::GetEnhanceDStone(master, enhance);
    const int partsPrice = MasterData::GetEnhanceParts(master, enhance);
    if (dStone < dStonePrice) return ResultCode::NotEnoughDStone;
    if (parts < partsPrice) return ResultCode::NotEnoughParts;
    if (ModifyDStone(-dStonePrice, "enhance_weapon") != ResultCode::Success)
        return ResultCode::NotEnoughDStone;
    if (ModifyParts(-partsPrice, "enhance_weapon") != ResultCode::Success) return ResultCode::NotEnoughParts;
    // The level is raised only after both payments have succeeded.
    weapon->eh = enhance;
    return ResultCode::Success;
}

ResultCode UserData::UnlockWeaponRenovationSlot(const std::string& weaponId, int slotIndex) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    // Here slotIndex is passed on unchecked, and the result of Unlock is returned as it is.
    return RenovationSlots::Unlock(*this, *weapon, MasterElementType::Weapon, slotIndex);
}

ResultCode UserData::SetWeaponRenovation(const std::string& weaponId, int slotIndex) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    // Unlike the other slot calls, Select is given only the weapon and not the player's data.
    return RenovationSlots::Select(*weapon, slotIndex);
}

ResultCode UserData::RenovateWeapon(const std::string& weaponId, int slotIndex, bool useDStone) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    // Renovation is open only to weapons at maximum enhancement; one level short returns
    // NeedUnlock.
    if (weapon->eh < MasterData::ContentsSetting().WeaponMaxEnhance()) return ResultCode::NeedUnlock;
    return RenovationSlots::Renovate(*this, *weapon, MasterElementType::Weapon, slotIndex, useDStone);
}

ResultCode UserData::ResetWeaponRenovation(const std::string& weaponId, int slotIndex) {
    if (weaponId.empty()) return ResultCode::InvalidArgument;
    WeaponInfo* weapon = UserDataLists::Find(weaponInfos, &WeaponInfo::id, weaponId);
    if (!weapon) return ResultCode::NotFoundWeapon;
    // Reset also takes the weapon level maximum from the renovation master data.
    return RenovationSlots::Reset(*this, *weapon, MasterElementType::Weapon, slotIndex,
                                  MasterData::Renovation().WeaponLevelMax());
}

// Checks ownership, planet progress and then the three balances before paying. It does not
// recompute techPoint, so a skin that grants tech points counts from the next RefreshTechPoint.
ResultCode UserData::BuySkin(const std::string& skinId) {
    if (skinId.empty()) return ResultCode::InvalidArgument;
    if (!GetSkinInfo(skinId).empty()) return ResultCode::AlreadyHaveOrSet;
    const MasterPlayerSkin master = MasterData::GetPlayerSkin(skinId);
    if (!master.ByteBuffer()) return ResultCode::NotFoundPlayerSkin;
    // The planet condition applies only if the skin's unlock planet has a master row; otherwise
    // the skin is limited by price alone.
    if (const MasterPlanet planet = MasterData::GetPlanet(master.UnlockPlanet()); planet.ByteBuffer()) {
        const PlanetInfo* record = UserDataLists::Find(planetInfos, &PlanetInfo::id, *master.UnlockPlanet());
        // A planet without a record counts as 0. If the planet has 10 stages, an nc of 9 returns
        // NeedUnlock and 10 passes.
        if ((record ? record->nc : 0) < planet.TotalStageCount()) return ResultCode::NeedUnlock;
    }
    if (gold < master.Gold()) return ResultCode::NotEnoughGold;
    if (parts < master.Parts()) return ResultCode::NotEnoughParts;
    if (core < master.Core()) return ResultCode::NotEnoughCore;
    if (const ResultCode paid = ModifyGold(-master.Gold(), "shop"); paid != ResultCode::Success) return paid;
    if (const ResultCode paid = ModifyParts(-master.Parts(), "shop"); paid != ResultCode::Success)
        return paid;
    if (const ResultCode paid = ModifyCore(-master.Core(), "shop"); paid != ResultCode::Success) return paid;
    // Adding the entry is what grants the skin, so it comes after all three payments.
    skinInfos.push_back(SkinInfo{skinId});
    return ResultCode::Success;
}

ResultCode UserData::SetSkin(const std::string& id) {
    // There is no special case for an empty id as in SetWeapon; whatever id is given must be found
    // among the owned skins.
    if (GetSkinInfo(id).empty()) return ResultCode::InvalidArgument;
    skinId = id;
    return ResultCode::Success;
}
