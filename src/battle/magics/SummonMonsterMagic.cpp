/*
 * Turns a signal, a run-out timer or an animation event into batches of monsters. OnSignal either
 * summons at once or enables the animator, whose events then call OnSummon and OnMagic. OnMagic
 * fills the list of planted copies, and from then on OnSummon passes signals to them instead of
 * creating monsters itself. SummonPlacement picks the points, and a bullet launch runs as a
 * routine so that it can wait first. Initialize must come before a summon, because the weighted
 * pick reads the generator seeded there.
 */
#include "battle/magics/SummonMonsterMagic.h"

#include <algorithm>
#include <cstdint>

#include "battle/entities/GameBullet.h"
#include "battle/magics/SummonPlacement.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/WeightUtility.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"

void SummonMonsterMagic::RegisterAnimationEvents() {
    platform::AnimationEvents::Register<SummonMonsterMagic>()
        .Method("OnSummon", &SummonMonsterMagic::OnSummon)
        .Method("OnMagic", &SummonMonsterMagic::OnMagic);
}

void SummonMonsterMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    // A later Initialize of the same copy keeps the generator, so it takes no further number from
    // the shared one and the picks continue their sequence.
    if (!random.has_value()) random.emplace(platform::Random::Range(INT32_MIN, INT32_MAX));
}

void SummonMonsterMagic::Activate() {
    // An hp of 0 or less leaves the stats untouched here, def included.
    if (hp.IntValue() > 0) {
        Property made;
        made.hp = hp.IntValue();
        made.def = def.IntValue();
        Configure(made, std::string());
    }
    GameMagic::Activate();
    // The animator rests until OnSignal enables it, so its events do not summon or plant before a
    // signal.
    if (platform::Animator* a = animator.Get()) a->SetEnabled(false);
    // A pooled copy relays to nothing of its last life: it plants its own sub-summoners first.
    magics.reset();
    // Refilled in each life because Process zeroes it after firing; 0 or less means no timer and
    // no gauge.
    autoSummon = autoSummonTime.FloatValue();
    GameManager* manager = Manager();
    if (manager != nullptr && autoSummon > 0.0f) {
        SummonPlacement::ShowDangerGauge(*manager, *this, autoTimeGauge, autoSummon, autoSummon);
    }
}

void SummonMonsterMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    if (platform::Animator* a = animator.Get()) a->SetEnabled(false);
    SummonPlacement::DropGauge(autoTimeGauge);
}

void SummonMonsterMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    if (!IsValid || autoSummon <= 0.0f) return;
    // The gauge shows the time left: with autoSummon 5 and LiveTime 2 it is refreshed to 3 of 5.
    if (IGameTimeGauge* gauge = autoTimeGauge.Get()) gauge->Refresh(autoSummon - LiveTime, autoSummon);
    if (LiveTime < autoSummon) return;
    // Zeroed before the signal, which makes the timer fire once per life: the next Process stops
    // at the guard above.
    autoSummon = 0.0f;
    SummonPlacement::DropGauge(autoTimeGauge);
    OnSignal();
}

void SummonMonsterMagic::OnSignal() {
    GameMagic::OnSignal();
    platform::Animator* a = animator.Get();
    // Without an animator there are no events to wait for, so the summon happens within the signal
    // itself.
    if (a == nullptr) {
        OnSummon();
        return;
    }
    a->SetEnabled(true);
    if (!animationState.empty()) a->Play(animationState);
}

int SummonMonsterMagic::Batches() const { return std::max(1, bulletCount.IntValue()); }

void SummonMonsterMagic::OnSummon() {
    if (dieAfterSummon || deactivateAfterSummon) SetCollider(false, false);
    // Having a list decides, not its length: after an OnMagic that planted nothing, a summon
    // reaches nobody and creates no monsters.
    if (magics.has_value()) {
        // A copy its pool handed out again belongs to another summoner: only those still planted hear it.
        for (const MagicRef<SummonMonsterMagic>& planted : *magics) {
            if (SummonMonsterMagic* sub = planted.Live()) sub->OnSignal();
        }
    } else {
        for (int i = 0; i < Batches(); ++i) {
            CreateMonsters(monsterId, 1);
            if (summonDatas.empty()) continue;
            // One pick per batch. With bulletCount 3 and picks of count 2, the loop asks for 3
            // fixed monsters and 6 extra ones, 9 in all.
            const SummonData picked = WeightUtility::SelectValue(summonDatas, *random);
            CreateMonsters(picked.monsterId, std::max(1, picked.count));
        }
    }
    // Death wins when both flags are set.
    if (dieAfterSummon) Die(true);
    else if (deactivateAfterSummon) Deactivate();
}

void SummonMonsterMagic::OnMagic() {
    // Planting again empties the list first, so later signals reach only the newest plant.
    if (magics.has_value()) magics->clear();
    else magics.emplace();
    // A plant without a magic id has nothing to plant (the content check refuses such a template).
    if (magicId.empty()) return;
    for (int i = 0; i < Batches(); ++i) PlantSubSummoners();
}

void SummonMonsterMagic::CreateMonsters(const std::string& id, int count) {
    GameManager* manager = Manager();
    if (manager == nullptr || id.empty()) return;
    // Only a summoner with neither a bullet nor a magic id creates beside itself; either id
    // switches to a drawn target.
    if (bulletId.empty() && magicId.empty()) {
        const platform::Vector2 at = SummonPlacement::Direct(*manager, *this, creationPosition.Get(),
                                                             SummonPlacement::Use::Monster, false, createOnSide);
        SummonPlacement::SpawnMonsters(*manager, id, count, isShieldOn, at, createImmediately);
        return;
    }
    // Drawn anew in each call, so the fixed monster and the extra group of one batch can head for
    // different tiles.
    const platform::Vector2 target = SummonPlacement::LaunchTarget(*manager, *this, bulletRange.IntValue(), rangeMin,
                                                                   SummonPlacement::Use::Monster);
    // Without a bullet to carry them (the content check refuses such a template) they arrive at once.
    if (bulletId.empty()) {
        SummonPlacement::SpawnMonsters(*manager, id, count, false, target, true);
        return;
    }
    // On an inactive object no routine starts, and this group is not created.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(BulletRoutine(id, count, target));
}

void SummonMonsterMagic::PlantSubSummoners() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const platform::Vector2 target = SummonPlacement::LaunchTarget(*manager, *this, bulletRange.IntValue(), rangeMin,
                                                                   SummonPlacement::Use::Monster);
    // Copied into locals so that the setup function carries the values themselves: the planted
    // copy acts for the same actor as this summoner.
    const GameActorType actorType = ActorType;
    const std::string actorId = ActorId;
    auto* sub = manager->CreateMagic<SummonMonsterMagic>(GameEntity::TeamType::Monster, {target.x, target.y, 0.0f}, magicId,
                                                         [actorType, actorId](SummonMonsterMagic& made) {
                                                             made.ActorType = actorType;
                                                             made.ActorId = actorId;
                                                         });
    if (sub != nullptr) magics->emplace_back(sub);
}

// The id is taken by value because the routine can outlast its caller: the picked entry in
// OnSummon is gone after its loop step, while the delay may still be running.
platform::Routine SummonMonsterMagic::BulletRoutine(std::string id, int count, platform::Vector2 target) {
    if (bulletDelay > 0.0f) co_await platform::WaitForSeconds{bulletDelay};
    // Fetched after the wait, since the manager may be gone by then.
    GameManager* manager = Manager();
    if (manager == nullptr) co_return;
    SummonPlacement::Launch(*manager, *this, creationPosition.Get(), bulletId, target, launches,
                            [manager, id, count](GameBullet& bullet) {
                                // Where the bullet ended, which may not be the tile it was sent to.
                                const platform::Vector3 at = bullet.GetTransform().Position();
                                SummonPlacement::SpawnMonsters(*manager, id, count, false, {at.x, at.y}, true);
                            });
}
