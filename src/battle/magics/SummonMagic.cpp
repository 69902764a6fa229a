/*
 * Creates monsters and magics in timed sets, on a signal or when its live time reaches a set
 * point. OnSignal enables the animator, whose clip event calls StartSummon, or calls it directly
 * when there is no animator. StartSummon runs a routine that plays two sets side by side; each
 * step picks one weighted entry and hands it to SummonPlacement. The magic may die or deactivate
 * once both sets are done.
 */
#include "battle/magics/SummonMagic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/entities/GameBullet.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/WeightUtility.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"

namespace {

GameEntity::Property HpAndDef(int hp, int def) {
    GameEntity::Property made;
    made.hp = hp;
    made.def = def;
    return made;
}

} // namespace

// The first creation comes at once, so n creations have n - 1 gaps: 4 over 3 s gives a period of 1
// s, at 0, 1, 2 and 3 s. A single creation has no gap, and the whole duration becomes the wait
// after it.
float SummonSetPeriod(int n, float duration) {
    if (std::fabs(duration) < 8.0f * std::numeric_limits<float>::denorm_min()) return 0.0f;
    if (n <= 1) return duration;
    return duration / static_cast<float>(n - 1);
}

void SummonMagic::RegisterAnimationEvents() {
    platform::AnimationEvents::Register<SummonMagic>().Method("StartSummon", &SummonMagic::StartSummon);
}

void SummonMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    // Seeded once per object: a later Initialize keeps the generator and goes on with its
    // sequence.
    if (!random.has_value()) random.emplace(platform::Random::Range(INT32_MIN, INT32_MAX));
}

void SummonMagic::Activate() {
    if (hp.IntValue() > 0) Configure(HpAndDef(hp.IntValue(), def.IntValue()), std::string());
    GameMagic::Activate();
    if (platform::Animator* a = animator.Get()) a->SetEnabled(false);
    autoSummon = autoSummonTime.FloatValue();
    GameManager* manager = Manager();
    if (manager != nullptr && autoSummon > 0.0f && !noAutoSummonGauge) {
        SummonPlacement::ShowDangerGauge(*manager, *this, autoTimeGauge, autoSummon, autoSummon);
    }
}

void SummonMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    if (platform::Animator* a = animator.Get()) a->SetEnabled(false);
    SummonPlacement::DropGauge(autoTimeGauge);
}

void SummonMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    if (!IsValid || autoSummon <= 0.0f) return;
    if (IGameTimeGauge* gauge = autoTimeGauge.Get()) gauge->Refresh(autoSummon - LiveTime, autoSummon);
    if (LiveTime < autoSummon) return;
    if (autoSummonRepeat) {
        // `autoSummon` is a point on LiveTime, not a countdown: with a time of 5 it goes 5, 10,
        // 15. Adding to the old point keeps a late frame from shifting the schedule.
        autoSummon += autoSummonTime.FloatValue();
    } else {
        autoSummon = 0.0f;
        SummonPlacement::DropGauge(autoTimeGauge);
    }
    OnSignal();
}

void SummonMagic::OnSignal() {
    GameMagic::OnSignal();
    platform::Animator* a = animator.Get();
    if (a == nullptr) {
        StartSummon();
        return;
    }
    a->SetEnabled(true);
    if (!animationState.empty()) a->Play(animationState);
}

void SummonMagic::StartSummon() {
    // Every start runs a routine of its own, also while an earlier one still runs.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(SummonRoutine());
}

platform::Routine SummonMagic::SummonRoutine() {
    if (dieAfterSummon || deactivateAfterSummon) SetCollider(false, false);
    const platform::RoutineHandle first = StartRoutine(SetRoutine(&summonCount, &summonDuration, &summonDatas));
    const platform::RoutineHandle second = StartRoutine(SetRoutine(&summonCount2, &summonDuration2, &summonDatas2));
    while (!first.IsDone()) co_await platform::NextFrame{};
    while (!second.IsDone()) co_await platform::NextFrame{};
    if (dieAfterSummon) Die(true);
    else if (deactivateAfterSummon) Deactivate();
}

platform::Routine SummonMagic::SetRoutine(const Parameter* count, const Parameter* duration,
                                          const std::vector<SummonData>* datas) {
    // A count of 0 or less still makes one pick.
    const int n = std::max(1, count->IntValue());
    const float period = SummonSetPeriod(n, duration->FloatValue());
    for (int i = 0; i < n; ++i) {
        const SummonData picked = WeightUtility::SelectValue(*datas, *random);
        Create(picked);
        // Also waits after the last pick, so 4 picks with a period of 1 s keep the set running for
        // about 4 s.
        co_await platform::WaitForSeconds{period};
    }
}

void SummonMagic::Create(const SummonData& data) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // One picked entry carries both a monster id and a magic id; each use gets its own creation,
    // the monster first.
    for (const SummonPlacement::Use use : {SummonPlacement::Use::Monster, SummonPlacement::Use::Magic}) {
        const bool isMonster = use == SummonPlacement::Use::Monster;
        SummonPlacement::Creation what{use,        isMonster ? data.unitId : data.magicId, data.count.IntValue(),
                                       data.isShieldOn, createImmediately, ActorType, ActorId};
        SummonPlacement::Create(*manager, *this, creationPosition.Get(), firePosition.Get(), data.bulletId,
                                data.bulletRange.IntValue(), data.rangeMin, data.snap, std::move(what), launches);
    }
}
