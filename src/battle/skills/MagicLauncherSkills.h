#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/entities/GameActorId.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/manager/GameManager.h"
#include "battle/magics/EscortMagics.h"
#include "battle/magics/MineMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/GameSkill.h"
#include "battle/skills/LauncherSkills.h"
#include "battle/skills/NoRecoverAttackSkill.h"
#include "battle/skills/SkillEffectRules.h"
#include "battle/skills/SkillRoutines.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/ShellServices.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

// The launchers that leave magics: a mine where a lobbed bullet lands, attack magics on the fire positions.
// They are written over the magic class they make (Mine with attType, att, pen, knockBack, duration,
// noRecover; Attack bound to its owner by `Configure`), so tests can launch magics of their own.

struct MagicLauncherSkillProperty {
    std::string mg;
    float minRange = 0.0f;
    float duration = 0.0f;
    static constexpr auto Fields() {
        using P = MagicLauncherSkillProperty;
        return std::make_tuple(SkillField("mg", &P::mg), SkillField("minRange", &P::minRange),
                               SkillField("duration", &P::duration, kSummed));
    }
};

// Each attack lobs the entity's own bullet to a free random spot in range, where it leaves a mine; the
// entity keeps attacking with no target in range.
template <class Mine> class MagicLauncherSkillOf final : public GameSkillOf<MagicLauncherSkillProperty> {
public:
    static constexpr int TRIES = 10;
    static constexpr float FREE_RADIUS = 0.25f;

    const char* ClassName() const override { return "MagicLauncherSkill"; }

    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        RegisterTick();
    }

    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override {
        GameSkill::OnEntityAttack(index, target, position, isFiringBlocked);
        isFiringBlocked = true;
        GameEntity* entity = Entity();
        GameManager* manager = Manager();
        if (entity == nullptr || manager == nullptr || entity->BulletId.empty()) return;
        const platform::Vector3 from = entity->GetTransform().Position();
        const float range = entity->RealRange;
        platform::Vector3 point = from;
        std::array<platform::Collider2D*, 1> blocking{};
        for (int i = 0; i < TRIES; ++i) {
            point = GameManager::RandomPosition(from, std::min(property.minRange, range), range);
            // After the last failure its point is used anyway.
            if (platform::Physics2D::OverlapCircle({point.x, point.y}, FREE_RADIUS, std::span(blocking),
                                                   GameManager::LAYERMASK_BUILDING_OBJECT_GROUND_WALL) == 0) {
                break;
            }
        }
        GameBullet* bullet = manager->FireBullet(entity->BulletId, entity, entity->GetFirePosition(0),
                                                 entity->GetLinePosition(0), platform::Vector2{point.x, point.y}, false);
        if (bullet == nullptr) return;
        const platform::Ref<GameEntity> owner(entity);
        const int ownerId = entity->EntityId;
        const GameActorType actorType = ActorType;
        // The interned id copies a pointer, not the text, at every shot.
        const GameActorId actorId = ActorId;
        listeners.Listen(*bullet, {}, [this, owner, ownerId, actorType, actorId](GameBullet& ended) {
            OnBulletDestroy(ended, owner.Get(), ownerId, actorType, actorId);
        });
    }

protected:
    bool OnTick() override { return launcherskill::KeepAttacking(*this); }

private:
    void OnBulletDestroy(GameBullet& bullet, GameEntity* entity, int entityId, GameActorType actorType,
                         const GameActorId& actorId) {
        GameManager* manager = Manager();
        // A pooled entity handed out again under another id is not the launcher any more.
        if (manager == nullptr || entity == nullptr || entity->EntityId != entityId || !entity->IsValid) return;
        const platform::Vector3 end = bullet.GetTransform().Position();
        // One reference to the shot's values, so the set-up fits a function's own room.
        const struct {
            GameEntity& entity;
            GameActorType actorType;
            const GameActorId& actorId;
            float duration;
            float noRecover;
        } shot{*entity, actorType, actorId, property.duration, NoRecoverAttackSkill::DurationOf(*entity)};
        manager->CreateMagic<Mine>(entity->Team, {end.x, end.y, 0.0f}, property.mg, [&shot](Mine& mine) {
            mine.ActorType = shot.actorType;
            mine.ActorId = shot.actorId;
            mine.attType = shot.entity.AttType;
            mine.att = shot.entity.Att();
            mine.pen = shot.entity.Pen();
            mine.knockBack = shot.entity.Knockback();
            mine.duration = shot.duration;
            mine.noRecover = shot.noRecover;
        });
    }

    GamePlayerCastListeners listeners;
};

struct SubAttackSkillProperty {
    std::string mg;
    int count = 0;
    int bonus = 0;
    static constexpr auto Fields() {
        using P = SubAttackSkillProperty;
        return std::make_tuple(SkillField("mg", &P::mg), SkillField("count", &P::count, kSummed),
                               SkillField("bonus", &P::bonus, kSummed));
    }
};

// The entity never shoots: attack magics mounted one by one on its fire positions do, with its properties,
// kept in step with its buffs and debuffs on every tick.
template <class Attack> class SubAttackSkillOf final : public GameSkillOf<SubAttackSkillProperty> {
public:
    const char* ClassName() const override { return "SubAttackSkill"; }

    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        activateRoutine = ShellServices::Main(SetUp());
        // With nothing to mount the routine ended within its first step.
        if (activateRoutine.IsFinished()) activateRoutine = {};
    }

    void Deactivate() override {
        GameSkill::Deactivate();
        if (activateRoutine) activateRoutine.Stop();
        activateRoutine = {};
        GameManager* manager = Manager();
        platform::Transform* root = manager != nullptr ? manager->MagicRoot() : nullptr;
        for (const auto& item : magics) {
            Attack* magic = item.Get();
            if (magic == nullptr) continue;
            if (root != nullptr) magic->GetTransform().SetParent(root, true);
            magic->Deactivate();
        }
        magics.clear();
    }

    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override {
        GameSkill::OnEntityAttack(index, target, position, isFiringBlocked);
        isFiringBlocked = true;
    }

    // Every mounted magic takes its owner's properties again.
    void Configure() {
        const GameEntity* entity = Entity();
        if (entity == nullptr) return;
        for (const auto& item : magics) {
            if (Attack* magic = item.Get()) {
                magic->CopyProperty(*entity);
                magic->RecalculateProperty();
            }
        }
    }

    const std::vector<platform::Ref<Attack>>& Magics() const { return magics; }
    bool IsSettingUp() const { return static_cast<bool>(activateRoutine); }

protected:
    bool OnTick() override {
        if (!ValidateTickEvent()) return false;
        Configure();
        return true;
    }

private:
    platform::Routine SetUp() {
        const skillroutine::Guard guard(*this);
        const platform::Ref<SubAttackSkillOf> self(this);
        magics.clear();
        const int count = property.count;
        const float wait = count > 0 ? static_cast<float>(guard.Entity()->OriginalDelay) * 0.01f /
                                           static_cast<float>(count * 3)
                                     : 0.0f;
        for (int i = 0; i < count; ++i) {
            if (!self || !guard.Holds()) co_return;
            Mount(*guard.Entity(), *guard.Manager(), i);
            Configure();
            co_await platform::WaitForSeconds{wait};
        }
        if (!self || !guard.Holds()) co_return;
        RegisterTick();
        activateRoutine = {};
    }

    void Mount(GameEntity& entity, GameManager& manager, int index) {
        platform::Transform* fire = entity.GetFirePosition(index);
        // Without fire positions the magic rides at the entity's own place.
        platform::Transform& mount = fire != nullptr ? *fire : entity.GetTransform();
        const platform::Vector3 at = mount.Position();
        const GameActorType actorType = ActorType;
        const std::string actorId = ActorId;
        Attack* magic = manager.CreateMagic<Attack>(entity.Team, at, property.mg, [&](Attack& made) {
            made.ActorType = actorType;
            made.ActorId = actorId;
            made.Configure(entity);
        });
        if (magic == nullptr) return;
        magic->GetTransform().SetParent(&mount, true);
        magic->GetTransform().SetPosition(at);
        magics.emplace_back(magic);
        const int bonus = property.bonus;
        skillrules::FindOrAddCredited<BonusDmgEffect>(*this, magic, "ef_bonus_dmg", [bonus](BonusDmgEffect& effect) {
            effect.attRatio = std::max(effect.attRatio, bonus);
            skillrules::RaiseTime(effect.remainTime, skillrules::LASTING_TIME);
        });
    }

    OrvAsset::SafeCoroutine activateRoutine;
    std::vector<platform::Ref<Attack>> magics;
};

// The classes the templates name.
using MagicLauncherSkill = MagicLauncherSkillOf<MineMagic>;
using SubAttackSkill = SubAttackSkillOf<AttackMagic>;
