/*
 * Runs a piano boss whose four attacks are routines started by animation events: strikes that
 * bounce on into key summons, waves that hurt the player's side directly, a rain of note bombs
 * that die together, and candle shots that power an organ. OnReady finds the organ and the candles
 * on the stage, and Process then switches the organ off once no candle is lit. Strike and Bomb
 * work on the same targetPoints list and can overlap, so they test it again before each shot. The
 * units to summon are looked up in Configure.
 */
#include "battle/casters/DevilPianoCaster.h"

#include "battle/casters/CasterHelpers.h"

#include "battle/casters/BossCasterSteps.h"

#include <cmath>
#include <memory>

#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/TriggerQuakeSummonMagics.h"
#include "masterdata/MasterData.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {


// The list must not be empty, which the callers check first. The upper bound is taken as
// exclusive, so three entries give 0, 1 or 2.
template <class L> size_t RandomIndex(const L& list) {
    return static_cast<size_t>(GameManager::Random(0, static_cast<int>(list.size())));
}

// Whatever stops the wave attack, the player's bullets are not left slowed.
struct SlowDownReset {
    platform::Ref<GameManager> battle;
    // A destructor covers each early co_return of the wave routine as well as the destruction of
    // its suspended frame. The manager may be gone by then, so it is looked up again.
    ~SlowDownReset() {
        if (GameManager* manager = battle.Get()) manager->SetPlayerBulletSlowDown(0.0f);
    }
};

} // namespace

Caster_DevilPiano::Caster_DevilPiano() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_DevilPiano, GameSkillCaster>()
                                        .Method("Strike", &Caster_DevilPiano::Strike)
                                        .Method("Wave", &Caster_DevilPiano::Wave)
                                        .Method("Bomb", &Caster_DevilPiano::Bomb)
                                        .Method("Organ", &Caster_DevilPiano::Organ),
                                    true);
    (void)registered;
}

void Caster_DevilPiano::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterBlackKey = MasterData::GetMonster(std::string("mo_piano_key_black"));
    masterWhiteKey = MasterData::GetMonster(std::string("mo_piano_key_white"));
    masterNoteBomb = MasterData::GetMonster(std::string("mo_note_bomb"));
}

void Caster_DevilPiano::OnReady() {
    GameParamCaster::OnReady();
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    // Links from an earlier start are dropped before the manager is checked, so without a manager
    // the caster has no organ and no candles instead of old ones.
    organ = nullptr;
    candles.clear();
    if (manager == nullptr) return;
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics("mg_organ", found);
    GameManager::Filtering(self, found);
    // The cast gives null if the first magic found is of another type. The organ is then unset,
    // and its users test for that.
    if (!found.empty()) organ = dynamic_cast<TriggerSummonMagic*>(found.front().Get());
    // One list serves both searches, so the organ results are removed before candles are looked
    // for.
    found.clear();
    manager->FindMagics("mg_candlelight", found);
    GameManager::Filtering(self, found);
    for (const platform::Ref<IGameMagic>& ref : found) {
        if (auto* candle = dynamic_cast<GameMagic*>(ref.Get())) candles.emplace_back(candle);
    }
}

bool Caster_DevilPiano::Process(float deltaTime) {
    // Candles are watched only while the organ is on. One lit candle is enough to keep it running,
    // and a candle that no longer exists counts as unlit, so the organ stops when the last one is
    // out or gone.
    if (isOrganPowerOn) {
        bool lit = false;
        for (const platform::Ref<GameMagic>& ref : candles) {
            const GameMagic* candle = ref.Get();
            if (candle != nullptr && candle->IsInteractionCompleted) {
                lit = true;
                break;
            }
        }
        if (!lit) PowerOff();
    }
    return GameParamCaster::Process(deltaTime);
}

void Caster_DevilPiano::PowerOff() {
    if (TriggerSummonMagic* powered = organ.Get()) powered->FinishSummon();
    // The flag is cleared even if the organ has disappeared, which ends the watching in Process.
    isOrganPowerOn = false;
}

void Caster_DevilPiano::Invalidate() {
    // The organ would otherwise summon on for the rest of the battle.
    if (isOrganPowerOn) PowerOff();
    GameParamCaster::Invalidate();
}

void Caster_DevilPiano::Strike() { StartRoutine(StrikeRoutine()); }
void Caster_DevilPiano::Wave() { StartRoutine(WaveRoutine()); }
void Caster_DevilPiano::Bomb() { StartRoutine(BombRoutine()); }
void Caster_DevilPiano::Organ() { StartRoutine(OrganRoutine()); }

platform::Routine Caster_DevilPiano::StrikeRoutine() {
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) co_return;
    // One random building cell becomes the centre of the whole volley. The list is then rebuilt
    // from the cells near it, so the shots fall close together and not over all the buildings.
    const OrvAsset::Point centre = targetPoints[RandomIndex(targetPoints)];
    targetPoints.clear();
    AddNearPoint(targetPoints, centre, 1);
    const DevilPianoParams params = p;
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Physics, params.strikeAtt, params.strikePen);
    SpreadVolley volley(params.strikeCount, params.strikeDuration);
    float elapsed = 0.0f;
    while (elapsed < params.strikeDuration) {
        // Several shots can be due in one long frame. The inner loop fires them all, so a slow
        // frame delays shots but does not drop them.
        while (volley.TakeNext(elapsed)) {
            // Another routine or the cast's end may have emptied the shared list: the volley ends as at its time.
            if (targetPoints.empty()) {
                strikeBouncePoints.clear();
                co_return;
            }
            // The shift of up to half a unit on each axis spreads out shots that draw the same
            // cell.
            const Vector2 aim = CasterHelpers::CellPosition(targetPoints[RandomIndex(targetPoints)]) +
                                Vector2{GameManager::Random(-0.5f, 0.5f), GameManager::Random(-0.5f, 0.5f)};
            // The colours alternate by shot number: 0 and 2 are black, 1 and 3 are white. The
            // colour decides which key the bounce will summon.
            if (volley.LastIndex() % 2 == 0) {
                Fire("bt_bx_devil_piano_strike_black", record, aim, {}, [this](GameBullet& bullet) {
                    OnStrikeHit(bullet, "bt_bx_devil_piano_strike_black_summon",
                                [this](GameBullet& summon) { OnStrikeBlack(summon); });
                });
            } else {
                Fire("bt_bx_devil_piano_strike_white", record, aim, {}, [this](GameBullet& bullet) {
                    OnStrikeHit(bullet, "bt_bx_devil_piano_strike_white_summon",
                                [this](GameBullet& summon) { OnStrikeWhite(summon); });
                });
            }
        }
        elapsed += platform::Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    strikeBouncePoints.clear();
}

// Turns the end of a strike into a second bullet, which flies from there to a cell around the boss
// and runs onDestroy when it ends in turn.
void Caster_DevilPiano::OnStrikeHit(GameBullet& bullet, const std::string& bulletId,
                                    GamePlayerCastListeners::EndAction onDestroy) {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const OrvAsset::Point c = GridPoint();
    const int min = p.strikeBounceMin;
    const int max = p.strikeBounceMax;
    for (int dx = -max; dx <= max; ++dx) {
        for (int dy = -max; dy <= max; ++dy) {
            // Both offsets must reach min, so the kept cells form four corner blocks around the
            // boss. With min 2 and max 3 each offset is -3, -2, 2 or 3, which gives 16 cells
            // before the ground check.
            if (std::abs(dx) < min || std::abs(dy) < min) continue;
            const OrvAsset::Point cell{c.x + dx, c.y + dy};
            if (manager->IsGroundOrPlayerBuilding(cell)) strikeBouncePoints.push_back(cell);
        }
    }
    const platform::Vector3 from = bullet.GetTransform().Position();
    // The bounce starts where the strike ended, not at one of the boss's fire positions, and its
    // attack and penetration are 0.
    GameAttackInfo record =
        GameAttackInfo::Without(self->GetTargetTeam(), {from.x, from.y}, {from.x, from.y}, MasterAttackType::Physics, 0, 0);
    record.actorType = self->ActorType;
    record.actorId = self->ActorId;
    // RandomIndex needs an entry to choose from, so an empty list falls back to the zero cell.
    const OrvAsset::Point bounce =
        strikeBouncePoints.empty() ? OrvAsset::Point::zero : strikeBouncePoints[RandomIndex(strikeBouncePoints)];
    const platform::Vector3 at = manager->AdjustUnitCreationPosition(bounce);
    Fire(bulletId, record, Vector2{at.x, at.y}, {}, std::move(onDestroy));
}

void Caster_DevilPiano::OnStrikeBlack(GameBullet& bullet) { HatchOnEnd(masterBlackKey)(bullet); }
void Caster_DevilPiano::OnStrikeWhite(GameBullet& bullet) { HatchOnEnd(masterWhiteKey)(bullet); }

platform::Routine Caster_DevilPiano::WaveRoutine() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || entity.Get() == nullptr) co_return;
    const DevilPianoParams params = p;
    const std::optional<float> period = SpreadVolley::Period(params.waveCount, params.waveDuration);
    const GameAttackInfo bulletRecord = BossCasterSteps::PlayerRecord(*this, 1, MasterAttackType::Energy, 0, 0);
    // Two records are needed because the wave bullet carries no damage. The damage goes straight
    // to the targets in the loop below, whether or not the bullet touches them.
    const GameAttackInfo damage = BossCasterSteps::PlayerRecord(*this, 1, MasterAttackType::Energy, params.waveDmg, 999);
    // The guard is built before the slow-down is set, so each way out of the routine from here on
    // lifts it.
    const SlowDownReset reset{manager};
    manager->SetPlayerBulletSlowDown(params.waveSlow);
    for (int wave = 0; period && wave < params.waveCount; ++wave) {
        // The manager and the boss can vanish during a wait, so both are looked up again for each
        // wave.
        GameManager* battle = reset.battle.Get();
        const GameEntity* self = entity.Get();
        if (battle == nullptr || self == nullptr) co_return;
        Fire("bt_bx_devil_piano_wave", bulletRecord, self->position);
        battle->FindTargets(TeamType::Player, targets);
        // The hits walk a local copy and the shared list is emptied beforehand, so code that BeHit
        // sets off can use targets without disturbing this loop.
        const EntityList hit = targets;
        targets.clear();
        for (const platform::Ref<GameEntity>& ref : hit) {
            // An earlier hit in the same loop may have made this target invalid, so it is checked
            // just before its own hit.
            if (GameEntity* victim = ref.Get(); victim != nullptr && victim->IsValid) {
                victim->BeHit(GameEntity::WeaponType::Range, damage, true);
            }
        }
        co_await platform::WaitForSeconds{*period};
    }
}

platform::Routine Caster_DevilPiano::BombRoutine() {
    AddStandPoints(targetPoints);
    ExceptPlayerPoints(targetPoints, 2);
    if (targetPoints.empty()) co_return;
    const DevilPianoParams params = p;
    const std::optional<float> period = SpreadVolley::Period(params.bombCount, params.bombDuration);
    const GameAttackInfo record = AttackRecord(0, 0, 2);
    for (int bomb = 0; period && bomb < params.bombCount; ++bomb) {
        // An overlapping rain that ended first emptied the shared list.
        if (targetPoints.empty()) co_return;
        const size_t index = RandomIndex(targetPoints);
        const OrvAsset::Point cell = targetPoints[index];
        // A cell is used up only while more cells than bombs remain. With 12 cells and 10 bombs
        // the first two shots remove theirs; the other 10 cells then stay, and later bombs may
        // share one. This loop alone therefore never empties the list.
        if (targetPoints.size() > static_cast<size_t>(params.bombCount)) {
            targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
        }
        Fire("bt_bx_devil_piano_bomb", record, CasterHelpers::CellPosition(cell), {}, [this](GameBullet& bullet) { OnBombSummon(bullet); });
        co_await platform::WaitForSeconds{*period};
    }
    targetPoints.clear();
    // The delay counts from the end of the last firing period, so all the bombs go off together
    // and not each at its own time.
    co_await platform::WaitForSeconds{params.bombBoomTime};
    // The exchange leaves the member empty, so bombs summoned from now on wait for a later
    // routine, and nothing that Die sets off can change the list being walked.
    const std::vector<NoteBomb> bombs = std::exchange(noteBombs, {});
    for (const NoteBomb& bomb : bombs) {
        // The id stored at the summon must still match, so a unit object that now stands for
        // another entity is not killed in the bomb's place.
        GameUnit* unit = bomb.unit.Get();
        if (unit != nullptr && unit->IsValid && !unit->IsDead && unit->EntityId == bomb.entityId) unit->Die(false);
    }
}

void Caster_DevilPiano::OnBombSummon(GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    // A summon that yields no unit is simply not recorded.
    if (GameUnit* unit = CreateUnit(masterNoteBomb, {at.x, at.y})) noteBombs.push_back({unit, unit->EntityId});
}

platform::Routine Caster_DevilPiano::OrganRoutine() {
    // The counter is shared with the bullet callbacks, which can run after this routine has ended.
    // Each cast has its own, so overlapping casts do not count each other's shots.
    const auto remaining = std::make_shared<int>(static_cast<int>(candles.size()));
    for (size_t i = 0; i < candles.size(); ++i) {
        // Shots alternate between two fire positions: candles 0 and 2 use position 3, candles 1
        // and 3 use position 4.
        const GameAttackInfo record = AttackRecord(0, 0, i % 2 == 0 ? 3 : 4);
        const platform::Ref<GameMagic> candle = candles[i];
        Fire("bt_bx_devil_piano_candle", record, candle.Get(), {}, [this, candle, remaining](GameBullet&) {
            if (GameMagic* lit = candle.Get(); lit != nullptr && lit->IsValid) lit->OnSignal();
            // The count drops even if the candle is gone, so a lost candle does not block the
            // organ. With four candles the fourth callback brings it to 0 and goes on to the
            // organ.
            if (--*remaining != 0) return;
            if (TriggerSummonMagic* powered = organ.Get()) {
                if (powered->IsValid) powered->OnSignal();
                // From here on Process watches the candles. The flag is set only if an organ
                // exists, since otherwise there is nothing to switch off.
                isOrganPowerOn = true;
            }
        });
        co_await platform::WaitForSeconds{candleFirePeriod};
    }
}
