/*
 * Carries out the cactus camel's attacks through methods that the constructor registers for
 * animation events. Thorns and cannon shots share targetPoints: a thorn rain narrows it to one
 * block and draws from it over several frames, cannon shots thin it out from shot to shot, and the
 * end of the cast empties it for both. The sandstorm does its work in a hit callback on its
 * bullet. The summon uses the cacti collected in OnReady, which has to run before BeforeSummon and
 * Summon can reach them.
 */
#include "battle/casters/CactusCamelCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/magics/TurretMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameHpBar.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"

using BossCasterSteps::CellPosition;

namespace {

constexpr const char* kGiantCactus = "mg_giant_cactus";

// Lengthens the effect but does not shorten it: 3 seconds left and 5 asked gives 5, while 8 left
// stays 8.
template <class E> void AtLeast(GameManager& manager, GameEntity& target, const char* id, float seconds) {
    manager.FindOrAddEffect<E>(&target, id, [seconds](E& effect) { effect.remainTime = std::max(effect.remainTime, seconds); });
}

} // namespace

Caster_CactusCamel::Caster_CactusCamel() {
    // A function-local static runs the registration just once, with the first caster built; the
    // comma operator drops its result and stores true.
    static const bool registered = (platform::AnimationEvents::Register<Caster_CactusCamel, GameSkillCaster>()
                                        .Method("FireThorn", &Caster_CactusCamel::FireThorn)
                                        .Method("FireSandStorm", &Caster_CactusCamel::FireSandStorm)
                                        .Method("FireCannon", &Caster_CactusCamel::FireCannon)
                                        .Method("BeforeSummon", &Caster_CactusCamel::BeforeSummon)
                                        .Method("Summon", &Caster_CactusCamel::Summon),
                                    true);
    (void)registered;
}

void Caster_CactusCamel::OnReady() {
    GameParamCaster::OnReady();
    // Cleared first so a second OnReady does not list the same cactus twice. Without a manager the
    // list stays empty and both summon steps do nothing.
    giantCactusList.clear();
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics(kGiantCactus, found);
    for (const platform::Ref<IGameMagic>& ref : found) {
        if (auto* cactus = dynamic_cast<TurretMagic*>(ref.Get())) giantCactusList.emplace_back(cactus);
    }
}

void Caster_CactusCamel::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
    // A zero index makes the next cast's first cannon shot gather its cells afresh.
    cannonIndex = 0;
}

void Caster_CactusCamel::FireThorn() { StartRoutine(FireThornRoutine()); }

platform::Routine Caster_CactusCamel::FireThornRoutine() {
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) co_return;
    const OrvAsset::Point centre = BossCasterSteps::RandomCell(targetPoints);
    targetPoints.clear();
    AddNearPoint(targetPoints, centre, 1);
    // Copied because the routine runs on over later frames; the record too is built once, so the
    // whole rain keeps the numbers from its start.
    const CactusCamelParams params = p;
    const GameAttackInfo record =
        BossCasterSteps::PlayerRecord(*this, 1, MasterAttackType::Physics, params.thornAtt, params.thornPen);
    SpreadVolley volley(params.thornCount, params.thornDuration);
    float elapsed = 0.0f;
    while (elapsed < params.thornDuration) {
        // A loop, since several thorns may be due within one frame.
        while (volley.TakeNext(elapsed)) {
            // The block is the cast's list: the cast's end or another attack may have emptied it.
            if (targetPoints.empty()) co_return;
            const platform::Vector2 cell = CellPosition(BossCasterSteps::RandomCell(targetPoints));
            // Scatters the thorns over the cell: one at x 4 is struck between 3.5 and 4.5.
            const platform::Vector2 at{cell.x + GameManager::Random(-0.5f, 0.5f), cell.y + GameManager::Random(-0.5f, 0.5f)};
            BossCasterSteps::FireAt(*this, "bt_bx_cactus_camel_thorn", record, at, true);
        }
        elapsed += platform::Time::DeltaTime();
        co_await platform::NextFrame{};
    }
}

void Caster_CactusCamel::FireSandStorm() {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    GameEntity* target = GetRandomTarget();
    if (target != nullptr) self->SetLook(target, true);
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, 2, MasterAttackType::Physics, p.sandAtt, p.sandPen);
    // A null target is allowed: FireAt then shoots at (0, 0).
    BossCasterSteps::FireAt(*this, "bt_bx_cactus_camel_sandstorm", record, target, false,
                            {[this](GameBullet& bullet, GameEntity& hit) { OnHitSandStorm(bullet, hit); }, {}, {}});
}

void Caster_CactusCamel::OnHitSandStorm(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || target.EntityType() != MasterEntityType::Building) return;
    const auto seconds = static_cast<float>(p.sandDuration);
    AtLeast<NoAttackEffect>(*manager, target, "ef_no_attack", seconds);
    AtLeast<NoRecoverEffect>(*manager, target, "ef_no_recover", seconds);
}

void Caster_CactusCamel::FireCannon(int index) {
    if (entity.Get() == nullptr) return;
    // Cells are gathered at the cast's first shot and again once earlier shots have used them up.
    // If none turn up, RandomCell gives the grid origin.
    if (cannonIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target = BossCasterSteps::RandomCell(targetPoints);
    ExceptInnerPoints(targetPoints, target, 2);
    // Alternates between positions 3 and 4 and stays in that range for a negative index: 0 gives
    // 3, 1 gives 4, and -1 gives (-1 + 2) % 2 + 3 = 4.
    const int firePosition = (index % 2 + 2) % 2 + 3;
    const GameAttackInfo record =
        BossCasterSteps::PlayerRecord(*this, firePosition, MasterAttackType::Physics, p.cannonAtt, p.cannonPen);
    BossCasterSteps::FireAt(*this, "bt_bx_cactus_camel_cannon", record, CellPosition(target), false);
    ++cannonIndex;
}

void Caster_CactusCamel::BeforeSummon() {
    for (const platform::Ref<TurretMagic>& ref : giantCactusList) {
        if (TurretMagic* cactus = ref.Get()) cactus->SetCustomObjects("fx_on", true);
    }
}

void Caster_CactusCamel::Summon() {
    for (const platform::Ref<TurretMagic>& ref : giantCactusList) {
        TurretMagic* cactus = ref.Get();
        if (cactus == nullptr) continue;
        cactus->PowerOn();
        cactus->ModifyHp(cactus->HpMax(), false);
        if (IGameHpBar* bar = cactus->hpBar.Get()) bar->ClearTime();
    }
}
