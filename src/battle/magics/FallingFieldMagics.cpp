/*
 * Drops bullets on random cells picked from a list of free ground that is gathered once per
 * activation. Both fields count time down in their frame step and send each shot through one
 * shared method, which fires the bullet and then registers what happens on a hit and at its end.
 * In the quake field the end of a meteor calls back into the field and starts a quake, which then
 * advances ring by ring from the frame step. These callbacks can come after the field is gone or
 * in use again, so they look it up anew before touching it.
 */
#include "battle/magics/FallingFieldMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace {

// The field while its object lives, named by its handle alone: beside a stun time or an entity id an
// action then fits std::function's own room, so the many drops of a quake allocate nothing.
template <class T> T* Resolved(platform::ObjectHandle handle) { return static_cast<T*>(platform::Object::Resolve(handle)); }

}  // namespace

// Shared ---------------------------------------------------------------------------------------------------

void FallingFieldMagic::CollectGroundPoints() {
    groundPoints.clear();
    GameManager* manager = Manager();
    IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    for (const OrvAsset::Point& point : stage->GroundPoints()) {
        if (manager->CanStandAt(point)) groundPoints.push_back(point);
    }
}

GameBullet* FallingFieldMagic::Drop(const std::string& bullet, OrvAsset::Point point, platform::Vector2 from,
                                    MasterAttackType attType, int att, int pen, bool isTargetAll,
                                    std::optional<float> stun, GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, from, from, attType, att, pen);
    record.actorType = ActorType;
    record.actorId = ActorId;
    record.isTargetAll = isTargetAll;
    GameBullet* fired = manager->FireBullet(bullet, record, point.ToVector(), true);
    // Without a bullet neither action is registered, so the end action will not run for this shot.
    if (fired == nullptr) return nullptr;
    GamePlayerCastListeners::HitAction onHit;
    // Only a missing time leaves out the hit action; a time of 0 still gives the effect, with 0
    // seconds.
    if (stun.has_value()) {
        onHit = [field = Handle(), time = *stun](GameBullet&, GameEntity& hit) {
            // Set, not merged: the stun replaces a longer one.
            if (const GameEntity* giver = Resolved<GameEntity>(field)) {
                MagicEffects::Give<StunEffect>(*giver, hit, "ef_stun", [time](StunEffect& effect) { effect.remainTime = time; });
            }
        };
    }
    listeners.Listen(*fired, std::move(onHit), std::move(onEnd));
    return fired;
}

// Falling rocks --------------------------------------------------------------------------------------------

void GameFieldMagic_FallingRock::Activate() {
    FallingFieldMagic::Activate();
    RemainTime = duration.FloatValue();
    CollectGroundPoints();
}

void GameFieldMagic_FallingRock::Process(float deltaTime) {
    FallingFieldMagic::Process(deltaTime);
    if (!IsValid) return;
    counter -= deltaTime;
    if (counter > 0.0f) return;
    // Adding the period, not setting it, keeps the overshoot: with period 1 and the counter at
    // -0.2 the next rock comes after 0.8 s. A frame drops one rock at most, however long it is.
    counter += period.FloatValue();
    if (groundPoints.empty()) return;
    const OrvAsset::Point point = OrvAsset::CollectionExtension::Random(groundPoints);
    Drop(bulletId, point, point.ToVector() + fallingOffset, MasterAttackType::Physics, att.IntValue(), pen.IntValue(),
         true, stun.FloatValue());
}

// Hell quake -----------------------------------------------------------------------------------------------

void GameFieldMagic_HellQuake::Activate() {
    FallingFieldMagic::Activate();
    CollectGroundPoints();
    counter = 0.0f;
    fallCount = quakeCounter = 0;
    for (Quake& quake : quakes) quake.isRunning = false;
    // The reached cells of a quake are kept over the ground's bounding box.
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    // Sizes of zero make Reach refuse every cell, so without ground a quake consists of its start
    // cell alone.
    groundWidth = groundHeight = 0;
    if (stage == nullptr || stage->GroundPoints().empty()) return;
    OrvAsset::Point low = stage->GroundPoints().front();
    OrvAsset::Point high = low;
    for (const OrvAsset::Point& point : stage->GroundPoints()) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    groundMin = low;
    // Both border cells count, hence the 1: x from -3 to 4 gives a width of 8.
    groundWidth = high.x - low.x + 1;
    groundHeight = high.y - low.y + 1;
}

void GameFieldMagic_HellQuake::Process(float deltaTime) {
    FallingFieldMagic::Process(deltaTime);
    if (!IsValid) return;
    if (fallCount < count.IntValue()) {
        counter -= deltaTime;
        if (counter <= 0.0f) {
            counter += period;
            ++fallCount;
            if (!groundPoints.empty()) {
                const OrvAsset::Point point = OrvAsset::CollectionExtension::Random(groundPoints);
                // A quake starts where the meteor ends, unless the field has gone meanwhile.
                Drop(bulletId, point, point.ToVector() + fallingOffset, MasterAttackType::Physics, attRock.IntValue(),
                     penRock.IntValue(), false, std::nullopt, [self = Handle(), life = EntityId](GameBullet& meteor) {
                         GameFieldMagic_HellQuake* field = Resolved<GameFieldMagic_HellQuake>(self);
                         // The object may serve a new activation by the time the meteor ends, so
                         // the entity id is compared too; a meteor from an earlier life starts
                         // nothing in the new one.
                         if (field == nullptr || !field->IsValid || field->EntityId != life) return;
                         const platform::Vector3 at = meteor.GetTransform().Position();
                         field->StartQuake(IGameStage::GetGridPoint(at.x, at.y, 1));
                     });
            }
        }
    }
    for (Quake& quake : quakes) {
        if (!quake.isRunning) continue;
        quake.waited += deltaTime;
        // A quake spreads by one ring per frame at most, as Spread sets the wait back to zero and
        // drops the excess.
        if (quake.waited >= quakePeriod) Spread(quake);
    }
    // Ended quakes are counted here, not fallen meteors: with a count of 3 the field outlives its
    // third meteor until the third quake has run out.
    if (quakeCounter >= count.IntValue()) Die(false);
}

void GameFieldMagic_HellQuake::StartQuake(OrvAsset::Point start) {
    auto idle = std::find_if(quakes.begin(), quakes.end(), [](const Quake& quake) { return !quake.isRunning; });
    // A new entry is added only when all others are running, so the list grows to the largest
    // number of quakes that overlapped. Adding can move the entries, so the reference is taken
    // afterwards.
    if (idle == quakes.end()) idle = quakes.emplace(quakes.end());
    Quake& quake = *idle;
    quake.isRunning = true;
    quake.ring.assign(1, start);
    quake.next.clear();
    quake.reached.assign(static_cast<size_t>(groundWidth) * static_cast<size_t>(groundHeight), 0);
    Spread(quake);
}

bool GameFieldMagic_HellQuake::Reach(Quake& quake, OrvAsset::Point point) const {
    // The subtraction is done in 64 bits so that coordinates far apart cannot overflow before the
    // range test.
    const int64_t x = static_cast<int64_t>(point.x) - groundMin.x;
    const int64_t y = static_cast<int64_t>(point.y) - groundMin.y;
    if (x < 0 || y < 0 || x >= groundWidth || y >= groundHeight) return false;
    // Cells are stored row by row: with groundMin (-3, 2) and width 8, the point (0, 3) becomes x
    // 3, y 1 and index 11.
    std::uint8_t& cell = quake.reached[static_cast<size_t>(y * groundWidth + x)];
    if (cell != 0) return false;
    cell = 1;
    return true;
}

void GameFieldMagic_HellQuake::Spread(Quake& quake) {
    quake.waited = 0.0f;
    // An empty ring is noticed only at the next spread, so a quake ends one quakePeriod after its
    // last ring was fired.
    if (quake.ring.empty()) {
        quake.isRunning = false;
        ++quakeCounter;
        return;
    }
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    const int att = attQuake.IntValue();
    const int pen = penQuake.IntValue();
    const float stunTime = stun.FloatValue();
    for (const OrvAsset::Point& point : quake.ring) {
        Drop(quakeBulletId, point, point.ToVector(), MasterAttackType::Energy, att, pen, false, stunTime);
        for (const OrvAsset::Point neighbour : {point.Up(), point.Down(), point.Left(), point.Right()}) {
            // Reach goes first because it also marks the cell: a neighbour shared by two cells of
            // the ring is added once, and a cell that is no ground is not looked up again in this
            // quake.
            if (Reach(quake, neighbour) && stage != nullptr && stage->IsGroundTile(neighbour)) quake.next.push_back(neighbour);
        }
    }
    // Swapping hands the new ring over without copying and leaves the old buffer to be filled next
    // time.
    std::swap(quake.ring, quake.next);
    quake.next.clear();
}

void GameFieldMagic_HellQuake::OnInvalidate() {
    FallingFieldMagic::OnInvalidate();
    for (Quake& quake : quakes) quake.isRunning = false;
}
