/*
 * Moves units outside their normal walking: it takes them out of play and back, picks cells, and
 * flies thrown monsters along curves. Fly is a coroutine that sets the monster's position once a
 * frame, and it looks the monster up again after each wait because the monster may have gone in
 * the meantime. StartFlight hands that coroutine to the main host.
 */
#include "battle/casters/CasterMoves.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/IGamePlayer.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Time.h"

namespace CasterMoves {

void Except(GameEntity& entity) {
    entity.SetCollider(false, false);
    entity.SetTargetExcepted(true);
    entity.ClearKnockBackAndForce();
}

// Undoes the collider and targeting changes of Except. The knock-back and force cleared there were
// not saved, so they do not come back.
void Restore(GameEntity& entity) {
    entity.SetCollider(true, false);
    entity.SetTargetExcepted(false);
}

OrvAsset::Point PickCell(const std::vector<OrvAsset::Point>& cells) {
    // Relies on Random leaving out its upper bound: with 3 cells the index is 0, 1 or 2.
    return cells[static_cast<size_t>(GameManager::Random(0, static_cast<int>(cells.size())))];
}

OrvAsset::Point NearestCell(const std::vector<OrvAsset::Point>& cells, platform::Vector2 to) {
    OrvAsset::Point best = cells.front();
    float bestDistance = (CellPosition(best) - to).SqrMagnitude();
    for (const OrvAsset::Point cell : cells) {
        const float distance = (CellPosition(cell) - to).SqrMagnitude();
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

platform::Vector2 PlayerPosition(const GameManager& manager) {
    const IGamePlayer* player = manager.Player.Get();
    if (player == nullptr) return {};
    if (const GameBuilding* core = player->CoreEntity()) return core->position;
    const platform::Vector3 at = player->GetTransform().Position();
    return {at.x, at.y};
}

float RotationDegrees(const GameEntity& entity) {
    // fmod keeps the sign of its input, so -450 gives -90 here and the next line turns that into
    // 270.
    const float degrees = std::fmod(entity.GetTransform().RotationZ(), 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

namespace {

// Has to be true just before Place, which dereferences the live target without a check of its own.
bool Holds(const Flight& flight) {
    const GameManager* battle = flight.manager.Get();
    return battle != nullptr && !battle->IsSystemClosed && flight.target.Live() != nullptr;
}

void Place(const Flight& flight, float v) {
    GameEntity& thrown = *flight.target.Live();
    const float p = flight.pCurve.Evaluate(v);
    // The height curve is added on top of the straight line. From y 2 to y 6 at progress 0.5 with
    // a height of 1.5, the monster is drawn at 5.5.
    thrown.MovePosition({flight.start.x + (flight.end.x - flight.start.x) * p,
                         flight.start.y + (flight.end.y - flight.start.y) * p + flight.yCurve.Evaluate(v)});
    const float spin = flight.rCurve.Evaluate(v);
    thrown.GetTransform().SetRotationZ(thrown.IsLookLeft ? flight.angle - spin : flight.angle + spin);
}

} // namespace

platform::Routine Fly(Flight flight) {
    float time = 0.0f;
    // A flyTime of zero or less skips the loop, and with it the division, and the monster lands at
    // once.
    while (time < flight.flyTime) {
        if (!Holds(flight)) co_return;
        Place(flight, time / flight.flyTime);
        // Clamped so the curves are never read past 1. With a flyTime of 1 and frames of 0.4, the
        // loop places at 0, 0.4 and 0.8, and the call after it places at exactly 1.
        time = std::min(time + platform::Time::DeltaTime(), flight.flyTime);
        co_await platform::NextFrame{};
    }
    if (!Holds(flight)) co_return;
    Place(flight, 1.0f);
    GameEntity& thrown = *flight.target.Live();
    thrown.SetCollider(true, false);
    thrown.GetTransform().SetRotationZ(0.0f);
    if (flight.landed) flight.landed(thrown);
}

void StartFlight(Flight flight) { ShellServices::Main(Fly(std::move(flight))); }

} // namespace CasterMoves
