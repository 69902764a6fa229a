/*
 * Casts a circle along one axis each frame, cuts the beam at the nearest collider that is not the
 * owner's, and moves the end part and line ends there. Initialize must come first, because Refresh
 * does nothing without an owner. Activate then resets the clocks and shows the object, and Update
 * feeds the frame time to Step. Deactivate only marks the beam as ending; Step then stops casting,
 * follows the end curve and hides the object once endTime has passed.
 */
#include "battle/magics/GameHitLaser.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"

namespace {

void Refuse(const platform::GameObject& object, const std::string& why) {
    GlobalLogger::LogError(LogCategory::Game, "[GameHitLaser] " + object.Name() + ": " + why);
}


// A missing key or a value that is not a number gives the fallback. Callers pass the field's
// current value, so the default stands.
float Number(const nlohmann::ordered_json& params, const char* key, float fallback) {
    const auto found = params.find(key);
    return found != params.end() && found->is_number() ? found->get<float>() : fallback;
}

} // namespace

// The subscription needs onHit to exist already, so onHit must stay declared before
// silentListener.
GameHitLaser::GameHitLaser() : silentListener(onHit.Subscribe([](GameEntity*) {})) {}

void GameHitLaser::RegisterComponent() {
    GameScene::RegisterComponentAfterChildren("GameHitLaser", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* laser = object.AddComponent<GameHitLaser>();
        if (const auto found = params.find("direction"); found != params.end()) {
            static const std::pair<const char*, Direction> names[] = {
                {"Left", Direction::Left}, {"Right", Direction::Right}, {"Up", Direction::Up}, {"Down", Direction::Down}};
            bool known = false;
            for (const auto& [name, value] : names) {
                if (found->is_string() && found->get<std::string>() == name) {
                    laser->direction = value;
                    known = true;
                }
            }
            // An unknown name is logged and the direction keeps its default, Right.
            if (!known) Refuse(object, "direction: expected Left, Right, Up or Down");
        }
        laser->radius = Number(params, "radius", laser->radius);
        laser->startTime = Number(params, "startTime", laser->startTime);
        laser->endTime = Number(params, "endTime", laser->endTime);
        BeamParts::ReadCurve("GameHitLaser", object, params, "startCurve", laser->startCurve);
        BeamParts::ReadCurve("GameHitLaser", object, params, "endCurve", laser->endCurve);
        laser->lines = BeamParts::FindLines("GameHitLaser", object, params);
        laser->start = BeamParts::FindPart("GameHitLaser", object, params, "start");
        laser->end = BeamParts::FindPart("GameHitLaser", object, params, "end");
    });
}

platform::Vector2 GameHitLaser::DirectionVector(Direction direction) {
    switch (direction) {
    case Direction::Left: return {-1.0f, 0.0f};
    case Direction::Right: return {1.0f, 0.0f};
    case Direction::Up: return {0.0f, 1.0f};
    case Direction::Down: return {0.0f, -1.0f};
    }
    return {1.0f, 0.0f};
}

void GameHitLaser::Initialize(GameManager& manager, GameEntity& owner) {
    gameManager = &manager;
    entity = &owner;
    if (!particlesCollected) {
        particlesCollected = true;
        BeamParts::CollectEmitting(start.Get(), startParticles);
        BeamParts::CollectEmitting(end.Get(), endParticles);
    }
    BeamParts::PrepareLines(lines);
    GetGameObject().SetActive(false);
}

void GameHitLaser::Activate() {
    time = deactivatedTime = 0.0f;
    isDeactivated = false;
    // Without a start time the beam is at full width from its first frame.
    BeamParts::SetWidthMultiplier(lines, startTime > 0.0f ? startCurve.Evaluate(0.0f) : 1.0f);
    BeamParts::SetEmitting(startParticles, true);
    BeamParts::SetEmitting(endParticles, true);
    // Places the beam while the object is still hidden, so it does not appear with the last
    // firing's end points. No hit is reported here.
    Refresh(false, 0.0f);
    GetGameObject().SetActive(true);
}

void GameHitLaser::Deactivate() {
    BeamParts::SetEmitting(startParticles, false);
    BeamParts::SetEmitting(endParticles, false);
    // The object stays active, since Step still has to run the ending phase and hide it.
    isDeactivated = true;
}

void GameHitLaser::Update() { Step(platform::Time::DeltaTime()); }

void GameHitLaser::Step(float deltaTime) {
    const float previous = time;
    time += deltaTime;
    // Testing the previous time lets the step that crosses startTime still set the width: with 0.2
    // s, a step from 0.19 to 0.21 evaluates at 1.05. A startTime of 0 never gets here, so nothing
    // is divided by zero.
    if (previous < startTime) BeamParts::SetWidthMultiplier(lines, startCurve.Evaluate(time / startTime));
    if (!isDeactivated) {
        Refresh(true, deltaTime);
        const GameManager* manager = gameManager.Get();
        // Checked after the refresh, so a closing battle still gets this step's cast; the ending
        // phase starts with the next step.
        if (manager == nullptr || manager->IsSystemClosed) Deactivate();
        return;
    }
    const float before = deactivatedTime;
    deactivatedTime += deltaTime;
    // A step of zero length leaves the width alone. With endTime 0 the object is hidden below in
    // the same step.
    if (deactivatedTime > before) {
        BeamParts::SetWidthMultiplier(lines, endTime > 0.0f ? endCurve.Evaluate(deactivatedTime / endTime) : 1.0f);
    }
    if (deactivatedTime >= endTime) GetGameObject().SetActive(false);
}

void GameHitLaser::Refresh(bool reportHit, float deltaTime) {
    const GameEntity* owner = entity.Get();
    // Without its owner the beam freezes where it was and reports nothing.
    if (owner == nullptr) return;
    const platform::Transform* from = start.Get();
    const platform::Vector3 origin = from != nullptr ? from->Position() : GetTransform().Position();
    const platform::Transform* to = end.Get();
    endPoint = to != nullptr ? to->Position() : origin;
    const platform::Vector2 d = DirectionVector(direction);
    const int count = platform::Physics2D::CircleCast({origin.x, origin.y}, radius, d, results, MAX_DISTANCE,
                                                      GameManager::LAYERMASK_ENTITYTARGET_OBJECT_WALL);
    const GameManager* manager = gameManager.Get();
    const platform::RaycastHit2D* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const platform::RaycastHit2D& hit = results[static_cast<size_t>(i)];
        // The owner is skipped twice: by its target collider, which works without a manager, and
        // by any other collider the manager maps to it.
        if (hit.collider == nullptr || hit.collider == owner->targetCollider.Get()) continue;
        if (manager != nullptr && manager->GetEntity(hit.collider) == owner) continue;
        if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
    }
    // With nothing hit the beam runs its full length: from x = 3 to the left it ends at x = -29.
    const platform::Vector2 hitPoint = nearest != nullptr ? nearest->point : platform::Vector2{origin.x, origin.y} + d * MAX_DISTANCE;
    // Only the coordinate along the beam comes from the hit. A circle can touch off its axis, so a
    // hit at (7, 5.08) with the end part at y = 5 ends the beam at (7, 5) and keeps it straight.
    if (direction == Direction::Left || direction == Direction::Right) {
        endPoint.x = hitPoint.x;
    } else {
        endPoint.y = hitPoint.y;
    }
    endPoint.z = 0.0f;
    if (reportHit) {
        hitTime -= deltaTime;
        if (hitTime <= 0.0f) {
            // Adding the period instead of resetting keeps the remainder: 0.01 left and a 0.03 s
            // step give -0.02, then 0.23. There is at most one report a step, so after a long
            // frame the next step reports again.
            hitTime += HIT_PERIOD;
            GameEntity* hitEntity = nearest != nullptr && manager != nullptr ? manager->GetEntity(nearest->collider) : nullptr;
            // Listeners already read the new EndPoint, while the end part and the lines still
            // stand at their old places.
            onHit.Invoke(hitEntity);
        }
    }
    if (platform::Transform* endPart = end.Get()) endPart->SetPosition(endPoint);
    for (const auto& ref : lines) {
        platform::LineRenderer* line = ref.Get();
        if (line == nullptr || line->PositionCount() < 2) continue;
        const float z = line->GetTransform().Position().z;
        line->SetPosition(0, {origin.x, origin.y, origin.z + z});
        line->SetPosition(line->PositionCount() - 1, {endPoint.x, endPoint.y, z});
    }
}
