/*
 * Hurts entities for as long as a signalled trap stays active: one trap ties chain lines to
 * entities in its area and hits them at a fixed step, the other switches on beams and hits what
 * they report. In the chain trap, Bind finds the targets and adds new bindings, then DamageBound
 * uses that same list to hit the bound entities or drop those that left. The two therefore run in
 * this order, and the list is cleared only after both. ReleaseAll ends the bindings after a use
 * and again at the next activation.
 */
#include "battle/magics/TriggerChainMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Time.h"
#include "platform/physics/Collider2D.h"

namespace {

// Seconds between two steps. DamageBound deals half of dmg at each step to match, so the two have
// to change together.
constexpr float CHAIN_STEP = 0.5f;

} // namespace

// Chain --------------------------------------------------------------------------------------------------

bool TriggerChainMagic::TargetInfo::IsValid() const {
    // The id is compared as well as the reference, because an entity object handed out again under
    // a new id is a different target.
    const GameEntity* bound = entity.Live();
    return bound != nullptr && bound->EntityId == entityId && bound->CanBeTarget();
}

void TriggerChainMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
    use.ShowFirstFrame(*this);
    SetToggle(togglePowerOn, false);
    GameManager* manager = Manager();
    // Built once and kept when the trap is reused; later activations only release its lines.
    if (!pool && manager != nullptr) {
        platform::Transform* parent = &GetTransform();
        // The template's chain is the look of every line; hidden, it is only copied.
        const platform::Ref<GameChainLine> authored = GetGameObject().GetComponentInChildren<GameChainLine>(true);
        if (GameChainLine* look = authored.Get()) look->GetGameObject().SetActive(false);
        pool = std::make_unique<OrvAsset::Pool<GameChainLine>>(
            OrvAsset::ObjectTemplate<GameChainLine>([authored](platform::Transform* under) {
                const GameChainLine* look = authored.Get();
                // Without an authored chain to copy, a plain line object is created instead.
                GameChainLine* line = look != nullptr ? look->MakeCopy(under)
                                                      : platform::GameObject::Create("ChainLine", under)->AddComponent<GameChainLine>();
                // A trap's line lets go at once: a fading one would still count against the limit.
                line->endTime = 0.0f;
                return line;
            }),
            parent, 1, [kept = platform::Ref<GameManager>(manager)](GameChainLine& line) {
                if (GameManager* battle = kept.Get()) line.Initialize(*battle);
            });
    }
    // A use cut short left its lines and bindings: none counts in the next.
    ReleaseAll();
}

void TriggerChainMagic::OnSignal() {
    if (!use.Signal(*this)) return;
    use.PlayForward();
    StartRoutine(FireRoutine());
}

void TriggerChainMagic::ReleaseAll() {
    if (pool) pool->ForEach([](GameChainLine& line) { line.Hide(); });
    targetInfos.clear();
    // Has to be emptied along with the bindings, or entities chained in this use would be refused
    // in the next.
    targetSet.clear();
}

void TriggerChainMagic::Bind(int maxChains, int& fireCount) {
    GameManager* manager = Manager();
    if (manager == nullptr || !pool) return;
    // Counting the lines in use lets a freed one be bound again; otherwise fireCount adds up over
    // the whole use. With a maximum of 3 and one of three lines released, the first way allows a
    // new target and the second does not.
    if (isLimitCountByAtOnce) fireCount = pool->UsingCount();
    targets.clear();
    // A selector shape, when there is one, replaces the circle and its range.
    if (const platform::Collider2D* shape = selector.Get()) {
        manager->FindTargets(shape, targetTeam, targets);
    } else {
        // The range is given in hundredths of a unit: 250 searches a radius of 2.5.
        manager->FindTargets(position, range.FloatValue() * 0.01f, targetTeam, targets);
    }
    for (const auto& candidate : targets) {
        if (fireCount >= maxChains) break;
        GameEntity* entity = candidate.Get();
        if (entity == nullptr || !entity->IsValid || entity->Team != targetTeam) continue;
        if (exceptMagicTarget && entity->EntityType() == MasterEntityType::Magic) continue;
        // The id stays in the set until ReleaseAll, so an entity is chained at most once per use,
        // even if it leaves and comes back.
        if (!targetSet.insert(entity->EntityId).second) continue;
        GameChainLine* line = pool->GetNext();
        if (line == nullptr) continue;
        line->Activate(*entity);
        targetInfos.push_back({entity->EntityId, MagicRef<GameEntity>(entity), platform::Ref<GameChainLine>(line)});
        ++fireCount;
    }
}

void TriggerChainMagic::DamageBound() {
    // Half of dmg for a half-second step, with ties going to the even number: 25 gives 12.5 and
    // hits for 12, 27 gives 13.5 and hits for 14, and 1 hits for 0.
    const int hit = platform::RoundHalfToEven(static_cast<double>(dmg.IntValue()) * 0.5);
    for (auto info = targetInfos.begin(); info != targetInfos.end();) {
        GameEntity* entity = info->entity.Get();
        // Compared with everything found in this step, including entities beyond the chain limit,
        // so a bound entity is kept wherever it stands in the list.
        const bool inside = info->IsValid() && std::any_of(targets.begin(), targets.end(),
                                                           [entity](const auto& t) { return t.Get() == entity; });
        if (!inside) {
            // The line lets go by itself when its target dies and may already chain another entity.
            GameChainLine* line = info->chain.Get();
            // The line is let go only if it still holds this entity under the same id; otherwise
            // another binding could lose its line.
            if (line != nullptr && line->IsLinked() && entity != nullptr && line->Target() == entity &&
                entity->EntityId == info->entityId) {
                line->Deactivate();
            }
            // Erasing returns the next entry, so the iterator moves on by itself only when the
            // entry is kept.
            info = targetInfos.erase(info);
            continue;
        }
        GameAttackInfo record = GameAttackInfo::Without(entity->Team, position, position, attType, hit, 999);
        record.actorType = ActorType;
        record.actorId = ActorId;
        entity->BeHit(weaponType, record, true);
        ++info;
    }
}

platform::Routine TriggerChainMagic::FireRoutine() {
    use.ShowFx();
    co_await platform::WaitForSeconds{delay};
    // Read once, so the limit stays the same for the whole use, as does the end time below.
    const int maxChains = maxCount.IntValue();
    int fireCount = 0;
    const float end = platform::Time::ScaledTime() + duration.FloatValue();
    SetToggle(togglePowerOn, true);
    // Tested before each step: a duration of 1.2 gives steps at 0, 0.5 and 1.0, and the chains are
    // released at about 1.5.
    while (platform::Time::ScaledTime() < end) {
        Bind(maxChains, fireCount);
        DamageBound();
        targets.clear();
        co_await platform::WaitForSeconds{CHAIN_STEP};
    }
    ReleaseAll();
    SetToggle(togglePowerOn, false);
    // Only a single-use trap gives up its collider; one that can be used again keeps it even with
    // offColliderAfterUse set.
    if (use.canUseOnlyOnce && offColliderAfterUse) SetCollider(false, false);
    use.Finish(*this);
}

// Laser --------------------------------------------------------------------------------------------------

void TriggerLaserMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
    use.ShowFirstFrame(*this);
    // Renewed at each hand-out, so a reused trap hears each report once.
    subscriptions.clear();
    // The beams are the template's children, found on the first hand-out.
    if (lasers.empty()) {
        for (GameHitLaser* beam : GetGameObject().GetComponentsInChildren<GameHitLaser>(true)) lasers.emplace_back(beam);
    }
    GameManager* manager = Manager();
    // Beams are initialized at each activation, while the list of them is kept from the first.
    for (const auto& laser : lasers) {
        GameHitLaser* beam = laser.Get();
        if (beam == nullptr || manager == nullptr) continue;
        beam->Initialize(*manager, *this);
        subscriptions.push_back(beam->OnHit().Subscribe([this](GameEntity* entity) { OnHit(entity); }));
    }
}

void TriggerLaserMagic::OnSignal() {
    if (!use.Signal(*this)) return;
    use.PlayForward();
    StartRoutine(FireRoutine());
}

void TriggerLaserMagic::OnHit(GameEntity* entity) {
    // The beams report whatever they touch, so the team is checked here, along with validity.
    if (entity == nullptr || !entity->IsValid || entity->Team != targetTeam) return;
    // Both points of the record are the entity's own position, not the trap's.
    GameAttackInfo record = GameAttackInfo::Without(entity->Team, entity->position, entity->position, attType,
                                                    att.IntValue(), pen.IntValue());
    record.actorType = ActorType;
    record.actorId = ActorId;
    entity->BeHit(WeaponType::Range, record, false);
}

platform::Routine TriggerLaserMagic::FireRoutine() {
    use.ShowFx();
    co_await platform::WaitForSeconds{delay};
    for (const auto& laser : lasers) {
        if (GameHitLaser* beam = laser.Get()) beam->Activate();
    }
    float elapsed = 0.0f;
    // The duration is read again each frame, so a change to it during the use takes effect. At 0
    // the beams are switched on and off in the same step.
    while (elapsed < duration.FloatValue()) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::DeltaTime();
    }
    // Switched off before Finish, so no beam of this use is left on when the trap becomes ready
    // again.
    for (const auto& laser : lasers) {
        if (GameHitLaser* beam = laser.Get()) beam->Deactivate();
    }
    use.Finish(*this);
}
