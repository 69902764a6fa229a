/*
 * Arms the core by turning the player's worn weapon into turret magics. The first Set fetches the
 * weapon through the player's status provider and hands it to the second, which reads the master
 * rows, sums the enhance and renovation bonuses and picks two or four mount names by the install
 * count. Mount resolves each name in the template's hierarchy, and the battle manager creates one
 * turret per point found.
 */
#include "battle/entities/GameWeaponSlot.h"

#include <vector>

#include "battle/entities/ActiveRenovation.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGamePlayer.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/StatusBonusData.h"

namespace {

// Depth-first: a child's whole subtree is searched before its next sibling, so the first match in
// that order wins when names repeat. The root itself is not tested.
platform::Transform* FindDescendant(const platform::Transform& root, const std::string& name) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        platform::Transform* child = root.GetChild(i);
        if (child->GetGameObject().Name() == name) return child;
        if (platform::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

platform::Transform* GameWeaponSlot::Mount(const std::string& name) const {
    return name.empty() ? nullptr : FindDescendant(GetTransform(), name);
}

void GameWeaponSlot::Set(GameManager& manager) {
    const IGamePlayer* player = manager.Player.Get();
    const IGameStatusProvider* provider = player != nullptr ? player->PlayerStatusProvider() : nullptr;
    if (provider == nullptr) return;
    Set(manager, provider->GetWeaponInfo(provider->WeaponId()));
}

void GameWeaponSlot::Set(GameManager& manager, const UserDataRecords::WeaponInfo& weapon) {
    if (weapon.id.empty() || !weapon.hv) return;
    const MasterWeapon master = MasterData::GetWeapon(weapon.id);
    const MasterWeaponStatus status = MasterData::GetWeaponStatus(weapon.id);
    if (master.ByteBuffer() == nullptr || status.ByteBuffer() == nullptr) return;

    StatusBonusData bonus;
    bonus.AddEnhance(master, weapon.eh);
    bonus.AddRenovation(status, ActiveRenovationStats(weapon.rv, weapon.ra));
    const std::string magicId = "mg_" + weapon.id;
    const std::string bulletId = "bt_" + weapon.id;

    std::vector<std::string> mounts;
    switch (master.Install()) {
    case 4: mounts = {slot4_1, slot4_2, slot4_3, slot4_4}; break;
    case 2: mounts = {slot2_1, slot2_2}; break;
    default: return;
    }
    const float slotX = GetTransform().Position().x;
    for (const std::string& name : mounts) {
        const platform::Transform* mount = Mount(name);
        // A name without a matching object costs only its own turret; the other mounts are still
        // filled.
        if (mount == nullptr) continue;
        const platform::Vector3 at = mount->Position();
        // The callback captures locals by reference, so it must run before this iteration ends.
        manager.CreateMagic<IGameMagic>(GameEntity::TeamType::Player, at, magicId, [&](IGameMagic& turret) {
            turret.ActorType = GameActorType::Weapon;
            turret.ActorId = weapon.id;
            turret.Configure(status, bonus, bulletId);
            turret.TargetRageMonsterFirst = true;
            // With the slot at x 5, a mount at 4 passes true, while one at 5 or 6 passes false.
            turret.SetLook(at.x < slotX, true);
            turret.GetTransform().SetPosition(at);
        });
    }
}
