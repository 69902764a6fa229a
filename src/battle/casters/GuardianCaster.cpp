/*
 * Runs three attacks, each begun by an animation event. Swords and the strike volley draw cells
 * from one shared point list, so either can change it while the other is in progress, and
 * finishing the cast empties it. A sword leads on through its bullet callbacks to a stun on hit
 * and a delayed blast where it ended. The statue phase is switched on by Statue, kept up by a tick
 * registered with the manager, and closed by Process once no statue holds it, or by Invalidate.
 */
#include "battle/casters/GuardianCaster.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/CollectionExtension.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {

constexpr const char* kStatueId = "mg_bx_guardian_statue";


}  // namespace

Caster_Guardian::Caster_Guardian() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_Guardian, GameSkillCaster>()
                                        .Method("FireSword", &Caster_Guardian::FireSword)
                                        .Method("FireStrike", &Caster_Guardian::FireStrike)
                                        .Method("Statue", &Caster_Guardian::Statue),
                                    true);
    (void)registered;
}

void Caster_Guardian::OnReady() {
    GameSkillCaster::OnReady();
    statues.clear();
    if (GameManager* manager = gameManager.Get()) {
        manager->FindMagics(kStatueId, statues);
        GameManager::Filtering(entity.Get(), statues);
    }
}

bool Caster_Guardian::Process(float deltaTime) {
    if (isStatueOn) {
        const bool held =
            std::any_of(statues.begin(), statues.end(), [](const platform::Ref<IGameMagic>& ref) {
                const auto* statue = dynamic_cast<const GameMagic*>(ref.Get());
                // A statue taken out of the battle holds nothing, whatever it reported last.
                return statue != nullptr && statue->IsValid && statue->IsInteractionCompleted;
            });
        // With no statue in the list any_of gives false, so a phase begun without statues ends at
        // the next Process call.
        if (!held) EndStatuePhase();
    }
    return GameSkillCaster::Process(deltaTime);
}

void Caster_Guardian::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // Emptying the list also stops a strike volley that is waiting for its next frame, unless the
    // list is filled again before it resumes.
    targetPoints.clear();
    fireIndex = 0;
}

void Caster_Guardian::Invalidate() {
    // Ending the phase needs gameManager to unregister the tick and reach the camera, so it comes
    // before the base class invalidates.
    EndStatuePhase();
    GameSkillCaster::Invalidate();
}

void Caster_Guardian::EndStatuePhase() {
    // Process and Invalidate can both arrive here, so the flag makes a second call do nothing.
    if (!isStatueOn) return;
    isStatueOn = false;
    if (GameManager* manager = gameManager.Get()) manager->UnregisterTickEvent(this);
    SetColorFilter(false);
}

void Caster_Guardian::SetColorFilter(bool on) {
    colorFilterOn = on;
    GameManager* manager = gameManager.Get();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->SetFilter(colorFilter, on);
}

void Caster_Guardian::FireSword() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const Vector2 at = CasterHelpers::CellPosition(TakeFallPoint(targetPoints, fireIndex == 0));
    // The offsets lead back from the landing cell to where the sword starts: with the defaults -5
    // and -10, a cell at (3, 4) gives a start of (-2, -6).
    const Vector2 start{at.x + swordX, at.y + swordY};
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, start, start, MasterAttackType::Energy,
                                                    p.swordAtt, p.swordPen);
    Stamp(record);
    if (const platform::Transform* fire = self->GetFirePosition(0)) record.z = fire->Position().z;
    GameBullet* bullet = manager->FireBullet("bt_bx_guardian_sword", record, at, false);
    if (bullet != nullptr) {
        bulletListeners.Listen(
            *bullet, [this](GameBullet& hit, GameEntity& target) { OnSwordHit(hit, target); },
            [this](GameBullet& ended) { OnSwordDestroy(ended); });
    }
    ++fireIndex;
}

void Caster_Guardian::OnSwordHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    StunOnHit(target, p.swordStun, false);
}

void Caster_Guardian::OnSwordDestroy(GameBullet& bullet) {
    // The position is copied now, since the blast comes swordBoomDelay later, when the bullet may
    // no longer exist.
    const platform::Vector3 at = bullet.GetTransform().Position();
    StartRoutine(SwordBoomRoutine({at.x, at.y}));
}

platform::Routine Caster_Guardian::SwordBoomRoutine(Vector2 position) {
    // Built before the wait: the blast keeps the numbers of its sword.
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, position, position,
                                                    MasterAttackType::Energy, p.swordBoomAtt, p.swordBoomPen);
    Stamp(record);
    co_await platform::WaitForSeconds{swordBoomDelay};
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) co_return;
    manager->FireBullet("bt_bx_guardian_sword_boom_x", record, position, false);
    manager->FireBullet("bt_bx_guardian_sword_boom_y", record, position, false);
}

void Caster_Guardian::FireStrike() { StartRoutine(FireStrikeRoutine()); }

platform::Routine Caster_Guardian::FireStrikeRoutine() {
    AddGroundPoints(targetPoints);
    if (targetPoints.empty()) co_return;
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::SimpleShuffle(targetPoints, draw);
    float elapsed = 0.0f;
    // One record serves the whole volley, so every strike carries the numbers taken when it began.
    GameAttackInfo record = AttackRecord(p.strikeAtt, p.strikePen, 0);
    record.targetTeam = TeamType::Player;
    record.attType = MasterAttackType::Energy;
    int read = static_cast<int>(targetPoints.size()) - 1;
    SpreadVolley volley(p.strikeCount, p.strikeDuration);
    while (!volley.Complete()) {
        elapsed += platform::Time::DeltaTime();
        if (targetPoints.empty()) break;
        // One frame can fire several strikes, since this repeats for as long as TakeNext accepts
        // the same elapsed time.
        while (!targetPoints.empty() && volley.TakeNext(elapsed)) {
            // A sword of the same cast may have shrunk or refilled the shared list under the volley.
            if (read < 0 || read >= static_cast<int>(targetPoints.size())) read = static_cast<int>(targetPoints.size()) - 1;
            // Points are taken from the back of the shuffled list and erased, so if no sword
            // interferes a list of five is read at 4, 3, 2, 1 and 0 before any entry comes round
            // again.
            const OrvAsset::Point point = targetPoints[static_cast<size_t>(read)];
            targetPoints.erase(targetPoints.begin() + read);
            --read;
            // Refilled at once, because an empty list at the top of the loop ends the volley. With
            // five ground points and a strikeCount of 12, refills come after the 5th and 10th
            // strikes.
            if (targetPoints.empty()) {
                AddGroundPoints(targetPoints);
                OrvAsset::CollectionExtension::SimpleShuffle(targetPoints, draw);
                read = static_cast<int>(targetPoints.size()) - 1;
            }
            if (GameManager* manager = gameManager.Get())
                manager->FireBullet("bt_bx_guardian_strike", record, CasterHelpers::CellPosition(point), true);
        }
        // The last strikes' frame is waited out before the list is emptied.
        co_await platform::NextFrame{};
    }
    targetPoints.clear();
}

void Caster_Guardian::Statue() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    for (const platform::Ref<IGameMagic>& ref : statues) {
        auto* statue = dynamic_cast<GameMagic*>(ref.Get());
        if (statue == nullptr) continue;
        const GameAttackInfo record =
            GameAttackInfo::FromAttacker(*self, self->GetFirePosition(1), self->GetLinePosition(0), 0, 0);
        manager->FireBullet("bt_bx_guardian_statue", record, static_cast<GameEntity*>(statue), true);
        statue->OnSignal();
    }
    isStatueOn = true;
    // The caster's own pointer is the key that EndStatuePhase uses to unregister this tick.
    manager->RegisterTickEvent(this, [this] { return OnStatueTick(); });
    SetColorFilter(true);
}

bool Caster_Guardian::OnStatueTick() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr || !self->ValidateTickEvent()) return false;
    manager->FindTargets(
        TeamType::Monster, [](GameEntity& found) { return found.EntityType() == MasterEntityType::Unit; },
        targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        // Each tick raises the remaining time to at least 1 and never shortens a longer one: 0.3
        // becomes 1, while 2.5 stays. EndStatuePhase removes no effect; it only stops this topping
        // up.
        manager->FindOrAddEffect<ImmortalEffect>(
            ref.Get(), "ef_invincibility",
            [](ImmortalEffect& effect) { effect.remainTime = std::max(effect.remainTime, 1.0f); },
            [this](ImmortalEffect& effect) { Stamp(effect); });
    }
    targets.clear();
    return true;
}
