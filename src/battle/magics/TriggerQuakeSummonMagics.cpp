/*
 * Holds two signal traps built on TriggerUse: one sends a wave out cell by cell in a routine, the
 * other creates magics and counts their time in Process. Each claims its use with Signal and hands
 * it back with Finish when the wave or the summon is over. The bullets' attack records and the
 * created magics carry the trap's ActorType and ActorId.
 */
#include "battle/magics/TriggerQuakeSummonMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/IGameSkillMagics.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameStage.h"

// Quake --------------------------------------------------------------------------------------------------

void TriggerQuakeMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
    SetToggle(togglePower, false);
}

void TriggerQuakeMagic::OnSignal() {
    if (use.Signal(*this)) StartRoutine(Routine());
}

platform::Routine TriggerQuakeMagic::Routine() {
    SetToggle(togglePower, true);
    up = down = left = right = gridPoint;
    GameManager* manager = Manager();
    const platform::Rect range = manager != nullptr ? manager->PlayRange : platform::Rect();
    bool fired = true;
    while (fired) {
        fired = false;
        // The fronts step before the first test, so the trap's own cell is left out. In a range of
        // 0 to 3 on both axes with the trap at (1, 1), the first round reaches four cells, the
        // second (1, 3) and (3, 1), and the third none, which ends the loop after one more wait.
        ++up.y;
        --down.y;
        --left.x;
        ++right.x;
        // Only the moving coordinate of each front is tested.
        const std::pair<bool, OrvAsset::Point> fronts[] = {
            {range.YMax() >= static_cast<float>(up.y), up}, {range.YMin() <= static_cast<float>(down.y), down},
            {range.XMin() <= static_cast<float>(left.x), left}, {range.XMax() >= static_cast<float>(right.x), right}};
        for (const auto& [inside, front] : fronts) {
            if (!inside) continue;
            fired = true;
            Boom(front);
        }
        co_await platform::WaitForSeconds{period};
    }
    SetToggle(togglePower, false);
    use.Finish(*this);
}

void TriggerQuakeMagic::Boom(OrvAsset::Point point) {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    // This also covers a missing manager. Ground and standing room are separate questions below,
    // so a cell can get a bullet, a magic, both or nothing.
    if (stage == nullptr) return;
    const platform::Vector2 at{static_cast<float>(point.x), static_cast<float>(point.y)};
    if (stage->IsGroundTile(point)) {
        GameAttackInfo record = GameAttackInfo::Without(targetTeam, GetFirePosition(0), nullptr, attType, att.IntValue(), pen.IntValue());
        record.actorType = ActorType;
        record.actorId = ActorId;
        manager->FireBullet(bulletId, record, at, true, hooks.Join(*this));
    }
    if (manager->CanStandAt(point)) {
        manager->CreateMagic(Team, {at.x, at.y, 0.0f}, magicId, [this](IGameMagic& magic) {
            magic.ActorType = ActorType;
            magic.ActorId = ActorId;
        });
    }
}

void TriggerQuakeMagic::OnBulletHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    if (const float time = stun.FloatValue(); time > 0.0f) MagicEffects::GiveFor<StunEffect>(*this, target, "ef_stun", time);
}

// Summon -------------------------------------------------------------------------------------------------

void TriggerSummonMagic::Activate() {
    GameMagic::Activate();
    use.Activate();
    RemainTime = 0.0f;
    isSummon = false;
    summonTime = 0.0f;
    SetToggle(toggleSummon, false);
}

void TriggerSummonMagic::OnSignal() {
    if (!use.Signal(*this)) return;
    GameManager* manager = Manager();
    // A count of zero or less still summons one.
    const int n = std::max(1, count.IntValue());
    for (int i = 0; i < n && manager != nullptr; ++i) {
        auto* magic = manager->CreateMagic<GameMagic>(team, {position.x, position.y, 0.0f}, magicId);
        if (magic == nullptr) continue;
        magic->ActorType = ActorType;
        magic->ActorId = ActorId;
        // Four drones get 0, 0.25, 0.5 and 0.75. The casts are needed, as whole-number division
        // would give 0 for each. Since i also counts failed creations, such a drone leaves a gap
        // in the circle.
        if (auto* drone = dynamic_cast<IDroneMagic*>(magic)) drone->SetRotationOffset(static_cast<float>(i) / static_cast<float>(n));
        const bool listed = std::any_of(summonMagics.begin(), summonMagics.end(),
                                        [magic](const MagicRef<GameMagic>& kept) { return kept.Get() == magic; });
        if (!listed) summonMagics.emplace_back(magic);
    }
    SetToggle(toggleSummon, true);
    isSummon = true;
    summonTime = duration.FloatValue();
}

void TriggerSummonMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    // A summon with a duration of zero or less is not timed here and lasts until FinishSummon is
    // called from elsewhere, for example on invalidation.
    if (!isSummon || summonTime <= 0.0f) return;
    summonTime -= deltaTime;
    if (summonTime <= 0.0f) FinishSummon();
}

void TriggerSummonMagic::FinishSummon() {
    // Makes a repeated call do nothing, as when the trap is invalidated after its time ran out, so
    // Finish runs once per summon.
    if (!isSummon) return;
    isSummon = false;
    for (const MagicRef<GameMagic>& kept : summonMagics) {
        // A magic handed out again under another id belongs to its new use.
        if (GameMagic* magic = kept.Get()) magic->RemainTime = 0.0f;
    }
    summonMagics.clear();
    SetToggle(toggleSummon, false);
    use.Finish(*this);
}

void TriggerSummonMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    FinishSummon();
}
