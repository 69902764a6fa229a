/*
 * Fires aimed bullets and runs two timed rains, one raising monsters where its bullets end and one
 * dropping missiles around buildings. Animation events call the public handlers, and the rains
 * continue as routines that wait a fixed period after each shot. Configure must come first, as it
 * looks up the monster that OnBulletDestroy creates.
 */
#include "battle/casters/MonsterCornCaster.h"

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBullet.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/manager/IGameCamera.h"
#include "platform/animation/AnimationEvents.h"

using namespace BossCasterSteps;

Caster_MonsterCorn::Caster_MonsterCorn() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_MonsterCorn, GameSkillCaster>()
                                        .Method("FireBullet", &Caster_MonsterCorn::FireBullet)
                                        .Method("Summon", &Caster_MonsterCorn::Summon)
                                        .Method("FireMissile", &Caster_MonsterCorn::FireMissile),
                                    true);
    (void)registered;
}

void Caster_MonsterCorn::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterPopcorn = MasterData::GetMonster("mo_popcorn_burn");
}

// Only the aimed-at ids are reset here, so the next cast may choose the same targets again;
// targetPoints is left to the routines that fill it.
void Caster_MonsterCorn::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetSet.clear();
}

void Caster_MonsterCorn::FireBullet() {
    GameEntity* target = DrawUnaimedTarget(*this, targetSet);
    GameEntity* self = entity.Get();
    // With no target to draw, the event passes without a bullet.
    if (target == nullptr || self == nullptr) return;
    self->SetLook(target, true);
    const GameAttackInfo record = PlayerRecord(*this, 0, MasterAttackType::Physics, p.bulletAtt, p.bulletPen);
    FireAt(*this, "bt_bx_monster_corn_bullet", record, target, false);
}

void Caster_MonsterCorn::Summon() { StartRoutine(SummonRoutine()); }

platform::Routine Caster_MonsterCorn::SummonRoutine() {
    AddStandPoints(targetPoints);
    ExceptPlayerPoints(targetPoints, 2);
    if (targetPoints.empty()) co_return;
    const int count = p.summonCount;
    const std::optional<float> period = SpreadVolley::Period(count, p.summonDuration);
    const GameEntity* self = entity.Get();
    // The list is emptied before leaving, so cells gathered for a rain that cannot run do not
    // linger into the next one.
    if (!period || self == nullptr) {
        targetPoints.clear();
        co_return;
    }
    // Built before the first wait, so self is not used after a suspension, when the entity could
    // be gone. Attack and penetration are zero: this bullet's purpose is the monster it leaves
    // behind.
    const GameAttackInfo record = PlayerRecord(*this, 1, self->AttType, 0, 0);
    for (int shot = 0; shot < count; ++shot) {
        // An overlapping rain that ended first emptied the list for both.
        if (targetPoints.empty()) co_return;
        const OrvAsset::Point cell = TakeShotCell(targetPoints, count);
        if (GameManager* manager = gameManager.Get()) {
            GameBullet* bullet = manager->FireBullet("bt_bx_monster_corn_summon", record, CellPosition(cell), true);
            if (bullet != nullptr) {
                bulletListeners.Listen(*bullet, {}, [this](GameBullet& ended) { OnBulletDestroy(ended); });
            }
        }
        co_await platform::WaitForSeconds{*period};
    }
    targetPoints.clear();
}

void Caster_MonsterCorn::OnBulletDestroy(GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    CreateUnit(masterPopcorn, {at.x, at.y});
}

void Caster_MonsterCorn::FireMissile() { StartRoutine(FireMissileRoutine()); }

// The record is made anew for each shot, unlike in SummonRoutine, because its start point is
// derived from the drawn cell and the camera.
platform::Routine Caster_MonsterCorn::FireMissileRoutine() {
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) co_return;
    const int count = p.missileCount;
    const std::optional<float> period = SpreadVolley::Period(count, p.missileDuration);
    if (!period) {
        targetPoints.clear();
        co_return;
    }
    for (int shot = 0; shot < count; ++shot) {
        if (targetPoints.empty()) co_return;
        GameManager* manager = gameManager.Get();
        if (manager == nullptr) co_return;
        // No wait lies between this draw and the erase below, so the index stays valid even though
        // another routine can change the list.
        const int index = GameManager::Random(0, static_cast<int>(targetPoints.size()));
        const OrvAsset::Point cell = targetPoints[static_cast<size_t>(index)];
        const platform::Vector2 target = CellPosition(cell);
        const platform::Vector2 start = IGameCamera::TopAdjust(manager->GameCamera(), target, 0.0f);
        const GameAttackInfo record =
            PlayerRecordAt(*this, start, MasterAttackType::Physics, p.missileAtt, p.missilePen, true);
        // A drawn cell is removed only while more cells than count remain, so drawing alone cannot
        // empty the list. With 5 missiles and 8 cells, the first three draws shrink it to 5; the
        // fourth cell then stays and the fifth missile may hit it again.
        if (count < static_cast<int>(targetPoints.size())) targetPoints.erase(targetPoints.begin() + index);
        manager->FireBullet("bt_bx_monster_corn_missile", record, target, true);
        co_await platform::WaitForSeconds{*period};
    }
    targetPoints.clear();
}
