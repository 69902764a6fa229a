/*
 * Takes a player's skill from the cast request to its bullets in flight. CastSkill checks the
 * record, spends power and wraps CastRoutine in a GameSkillCast, which the UI system fires or,
 * without one, CastSkill fires itself. CastRoutine then copies the record, and FireSkillBullet
 * ties each bullet's hit and end to GamePlayerCastSteps. Two pieces of player state span these
 * steps: slotCasts locks a slot while its cast is pending, and positionSet holds the cells already
 * struck.
 */
#include "battle/entities/GamePlayer.h"

#include <algorithm>
#include <memory>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GamePlayerCastSteps.h"
#include "battle/manager/GameSkillCast.h"
#include "battle/manager/GameUIManager.h"
#include "platform/scene/Routine.h"

namespace {

// Repeated cells an Attack cast draws again before it takes one anyway.
constexpr int kStrikeRetryLimit = 33;

} // namespace

// Checks ------------------------------------------------------------------------------------------------------

bool GamePlayer::CanCastSkill(const SkillInfo* info, OrvAsset::Point point, platform::Vector2 position) const {
    (void)position;
    if (info == nullptr || info->remainTime > 0.0f || IsSkillSlotLocked(info->slotIndex)) return false;
    // Only Create depends on the ground, as it puts a building on the point; other kinds may be
    // cast anywhere.
    if (info->master.Type() == MasterSkillType::Create) {
        const GameManager* manager = Manager();
        if (manager == nullptr || !manager->CanBuildAt(point)) return false;
    }
    return true;
}

// An index outside the slots counts as unlocked, so a record without a slot can still be cast. The
// slot holds its cast weakly: once nobody owns the cast, lock() gives null and the slot is free
// again.
bool GamePlayer::IsSkillSlotLocked(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= SKILL_SLOT_COUNT) return false;
    const std::shared_ptr<GameSkillCast> cast = slotCasts[static_cast<size_t>(slotIndex)].lock();
    return cast != nullptr && cast->IsPending();
}

bool GamePlayer::CanCastSkill(int slotIndex, OrvAsset::Point point, platform::Vector2 position) const {
    return CanCastSkill(GetSkillInfo(slotIndex), point, position);
}

// Cast ----------------------------------------------------------------------------------------------------------

bool GamePlayer::CastSkill(SkillInfo* info, OrvAsset::Point point, platform::Vector2 position) {
    if (!CanCastSkill(info, point, position)) return false;
    // Too little power still casts and leaves none.
    Power = std::clamp(Power - static_cast<float>(info->Power()), 0.0f, PowerMax);
    // The cast may fire later, so the player is held by a Ref and looked up again then. The record
    // is captured as a plain pointer and must stay in place until the cast fires.
    const platform::Ref<GamePlayer> self(this);
    lastSkillCast = std::make_shared<GameSkillCast>(info->id, info->slotIndex, [self, info, point] {
        GamePlayer* player = self.Get();
        return player != nullptr ? player->StartRoutine(player->CastRoutine(*info, point)) : platform::RoutineHandle();
    });
    if (info->slotIndex >= 0 && info->slotIndex < SKILL_SLOT_COUNT) {
        slotCasts[static_cast<size_t>(info->slotIndex)] = lastSkillCast;
    }
    // Hold the cast while the UI system runs it: it may fire it, or end the battle, from inside the hook.
    const std::shared_ptr<GameSkillCast> cast = lastSkillCast;
    GameManager* manager = Manager();
    if (GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr) {
        ui->SkillAnimation(*info, cast);
    } else {
        cast->Fire();
    }
    // True means the cast was accepted; its bullets may still be waiting for the UI system to fire
    // it.
    return true;
}

bool GamePlayer::CastSkill(int slotIndex, OrvAsset::Point point, platform::Vector2 position) {
    return CastSkill(GetSkillInfo(slotIndex), point, position);
}

// The cast routine ------------------------------------------------------------------------------------------------

platform::Routine GamePlayer::CastRoutine(SkillInfo& info, OrvAsset::Point point) {
    if (info.id.empty()) co_return;
    // Cooldown starts when the routine runs, not when CastSkill accepts the cast; in between, the
    // slot lock stands in for it.
    info.remainTime = info.CoolTime();
    // The routine works on its own copy: the record may change while its bullets fly.
    auto cast = std::make_shared<GameSkillCastData>();
    cast->skillId = info.id;
    cast->type = info.master.Type();
    cast->data = info.functionData;
    cast->bonus = info.bonus;
    cast->point = point;
    if (cast->type == MasterSkillType::None) co_return;
    // Every kind but Attack fires a single bullet here, whatever the count; Summon reads the count
    // later, as its number of drones.
    if (cast->type != MasterSkillType::Attack) {
        FireSkillBullet(cast, point);
        co_return;
    }
    // The set is a member and outlives the routine, so cells of an earlier cast would otherwise
    // count as repeats.
    positionSet.clear();
    int retries = 0;
    for (int strike = 0; strike < cast->data.count; ++strike) {
        FireSkillBullet(cast, NextStrikeCell(*cast, retries));
        // The wait also follows the last strike: 3 strikes with a period of 0.5 fire at about 0,
        // 0.5 and 1.0, and the routine ends near 1.5.
        co_await platform::WaitForSeconds{cast->data.period};
    }
}

OrvAsset::Point GamePlayer::NextStrikeCell(const GameSkillCastData& cast, int& retries) {
    if (!cast.data.random) return cast.point;
    // Integer division rounds down, so sizes 4 and 5 both give a half of 2 and cover the same
    // cells.
    const int halfX = cast.data.sizeX / 2;
    const int halfY = cast.data.sizeY / 2;
    while (true) {
        const int x = GameManager::Random(-halfX, halfX + 1);
        const int y = GameManager::Random(-halfY, halfY + 1);
        const OrvAsset::Point cell{cast.point.x + x, cast.point.y + y};
        if (positionSet.insert(cell).second) return cell;
        // One counter for the whole cast: once past the limit a repeated cell is taken at its first draw.
        if (++retries > kStrikeRetryLimit) {
            // This is reached at the cast's 34th repeat, which ends the loop even when every cell
            // is taken. The counter stays past the limit, but the emptied set lets struck cells
            // count as new again.
            positionSet.clear();
            return cell;
        }
    }
}

void GamePlayer::FireSkillBullet(const std::shared_ptr<const GameSkillCastData>& cast, OrvAsset::Point cell) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const MasterSkillType type = cast->type;
    // Buff and Debuff bullets carry 0 attack and penetration, because those kinds use the same two
    // fields as status changes in MergeStatus.
    const bool attacks = GamePlayerCastSteps::FiresAttack(type);
    const platform::Vector2 origin = cast->Origin(cell);
    GameAttackInfo record =
        GameAttackInfo::Without(GamePlayerCastSteps::TargetTeam(type), origin, origin, cast->data.attType,
                                attacks ? cast->data.att : 0, attacks ? cast->data.pen : 0);
    record.actorType = GameActorType::Skill;
    record.actorId = cast->skillId;
    GameBullet* bullet = manager->FireBullet(cast->data.bt.value_or(""), record, cell.ToVector(), true);
    // Without a bullet there is no end event either, so a Create, Damage or Summon skill then
    // makes nothing.
    if (bullet == nullptr) return;
    // The handlers run long after this call, so they look the battle up again through the Ref, and
    // their shared cast data outlives the routine.
    const platform::Ref<GameManager> battle(manager);
    castListeners.Listen(
        *bullet,
        [battle, cast, origin](GameBullet& fired, GameEntity& entity) {
            if (GameManager* m = battle.Get()) GamePlayerCastSteps::OnHit(*m, *cast, fired, entity, origin);
        },
        [this, battle, cast](GameBullet& ended) {
            if (GameManager* m = battle.Get()) GamePlayerCastSteps::OnEnd(*m, &StatusProvider(), *cast, ended);
        });
}
