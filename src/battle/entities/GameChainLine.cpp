/*
 * Runs a pooled chain through three states: hidden, linked to a target, and ending. Activate
 * stores the target and goes through Attach, which resets the timers and draws the first frame;
 * from then on Update calls Step, and Refresh either redraws the linked chain or releases it when
 * the target is gone. Deactivate starts the ending, during which the lines keep their last
 * positions and only their width changes, and Hide clears the state and reports to the pool. The
 * flags isUsing and isDeactivated together encode the state, so they must change in step.
 */
#include "battle/entities/GameChainLine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/render/LineRenderer.h"

namespace {

using Json = nlohmann::ordered_json;

void Refuse(const platform::GameObject& object, const std::string& why) {
    GlobalLogger::LogError(LogCategory::Game, "[GameChainLine] " + object.Name() + ": " + why);
}

// A missing key keeps the component's default silently. A value of the wrong type is logged and
// also keeps the default, because the conversion throws before the assignment.
template <class T> void Read(const platform::GameObject& object, const Json& params, const char* key, T& into) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    try {
        into = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        Refuse(object, std::string(key) + ": wrong type");
    }
}


// Finds the counterpart of a part in a copied hierarchy by its path below the original root. An
// empty path gives null, which leaves the copy's part unset.
platform::Transform* Rebind(const platform::Transform& from, const platform::Ref<platform::Transform>& part, platform::Transform& to) {
    const std::string path = BeamParts::PathBelow(from, part.Get());
    if (path.empty()) return nullptr;
    return to.Find(path);
}

} // namespace

void GameChainLine::RegisterComponent() {
    // Registered to run after the children because the lines and parts are resolved from child
    // paths.
    GameScene::RegisterComponentAfterChildren("GameChainLine", [](platform::GameObject& object, const Json& params) {
        auto* line = object.AddComponent<GameChainLine>();
        Read(object, params, "sfx", line->sfx);
        Read(object, params, "sfxLoop", line->sfxLoop);
        Read(object, params, "lookTarget", line->lookTarget);
        Read(object, params, "followTarget", line->followTarget);
        Read(object, params, "hookTime", line->hookTime);
        Read(object, params, "isCheckTargetLive", line->isCheckTargetLive);
        Read(object, params, "endTime", line->endTime);
        BeamParts::ReadCurve("GameChainLine", object, params, "hookCurve", line->hookCurve);
        BeamParts::ReadCurve("GameChainLine", object, params, "endCurve", line->endCurve);
        line->lines = BeamParts::FindLines("GameChainLine", object, params);
        line->start = BeamParts::FindPart("GameChainLine", object, params, "start");
        line->center = BeamParts::FindPart("GameChainLine", object, params, "center");
        line->end = BeamParts::FindPart("GameChainLine", object, params, "end");
        if (platform::Transform* fx = BeamParts::FindPart("GameChainLine", object, params, "fxDeactivate")) {
            line->fxDeactivate = &fx->GetGameObject();
        }
    });
}

void GameChainLine::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    // The flag keeps the effects from being collected again if Initialize runs more than once.
    if (!particlesCollected) {
        particlesCollected = true;
        BeamParts::CollectEmitting(start.Get(), startParticles);
        BeamParts::CollectEmitting(end.Get(), endParticles);
    }
    BeamParts::PrepareLines(lines);
    if (platform::GameObject* fx = fxDeactivate.Get()) fx->SetActive(false);
    Hide();
}

// The id is stored beside the reference because the same entity object may later carry another id.
// Linked at id 7 and later found with id 9, the chain lets go.
void GameChainLine::Activate(GameEntity& entity) {
    target = &entity;
    targetId = entity.EntityId;
    targetComponent = nullptr;
    isTargetEntity = true;
    Attach();
}

void GameChainLine::Activate(GameComponent& component) {
    targetComponent = &component;
    target = nullptr;
    targetId = -1;
    isTargetEntity = false;
    Attach();
}

void GameChainLine::Attach() {
    // Read once even when followTarget is false; the chain then keeps reaching for this starting
    // point.
    targetPosition = ReadTargetPosition();
    isDeactivated = false;
    time = deactivatedTime = 0.0f;
    IsValid = true;
    // Undoes the narrowing that an earlier ending left on a reused chain.
    BeamParts::SetWidthMultiplier(lines, endCurve.Evaluate(0.0f));
    BeamParts::SetEmitting(startParticles, true);
    BeamParts::SetEmitting(endParticles, true);
    if (platform::GameObject* fx = fxDeactivate.Get()) fx->SetActive(false);
    GetGameObject().SetActive(true);
    // Must be set before Refresh: if the target is already gone, Refresh calls Deactivate, which
    // does nothing unless the chain is linked.
    isUsing = true;
    Refresh();
    // A target gone already releases the chain at its first drawing: no sound starts for it.
    if (!IsLinked()) return;
    if (!sfx.empty()) ShellServices::Play(sfx);
    // A chain activated again while still linked has its earlier loop running; it is stopped
    // before the reference is overwritten.
    if (OrvAsset::PoolableAudio* playing = loop.Get()) playing->Stop();
    loop = sfxLoop.empty() ? nullptr : ShellServices::Play(sfxLoop, true);
}

void GameChainLine::Deactivate() {
    if (!IsLinked()) return;
    BeamParts::SetEmitting(startParticles, false);
    BeamParts::SetEmitting(endParticles, false);
    // Only the loop this chain started: two chains of one clip are released one by one.
    if (OrvAsset::PoolableAudio* playing = loop.Get()) playing->Stop();
    loop = nullptr;
    if (platform::GameObject* fx = fxDeactivate.Get()) fx->SetActive(true);
    isDeactivated = true;
    deactivatedTime = 0.0f;
    // Without an ending it is free at once, so an owner counting its chains sees the release now.
    if (endTime <= 0.0f) Hide();
}

void GameChainLine::Update() { Step(platform::Time::DeltaTime()); }

// A linked chain only redraws. If that redraw releases it, the ending starts counting on the next
// step.
void GameChainLine::Step(float deltaTime) {
    if (!isUsing) return;
    time += deltaTime;
    if (!isDeactivated) {
        Refresh();
        return;
    }
    const float before = deactivatedTime;
    deactivatedTime += deltaTime;
    // A step of zero time leaves the width alone. With endTime 0.2, a first ending step of 0.05
    // evaluates the end curve at 0.25.
    if (deactivatedTime > before) {
        BeamParts::SetWidthMultiplier(lines, endTime > 0.0f ? endCurve.Evaluate(deactivatedTime / endTime) : 1.0f);
    }
    if (deactivatedTime >= endTime) Hide();
}

platform::Vector3 GameChainLine::ReadTargetPosition() const {
    if (isTargetEntity) {
        const GameEntity* entity = target.Get();
        // A vanished target returns the last known point, so the end does not jump.
        if (entity == nullptr) return targetPosition;
        if (const platform::Transform* hook = entity->hookPosition.Get()) return hook->Position();
        return {entity->position.x, entity->position.y, 0.0f};
    }
    const GameComponent* component = targetComponent.Get();
    return component != nullptr ? component->GetTransform().Position() : targetPosition;
}

void GameChainLine::Refresh() {
    const GameManager* manager = Manager();
    // Without a manager, or once its systems are closed, the chain counts its target as gone
    // whatever the target's state.
    bool gone = manager == nullptr || manager->IsSystemClosed;
    if (isTargetEntity) {
        const GameEntity* entity = target.Get();
        gone = gone || entity == nullptr || !entity->IsValid || entity->EntityId != targetId || (isCheckTargetLive && entity->IsDead);
    } else {
        const GameComponent* component = targetComponent.Get();
        gone = gone || component == nullptr || !component->IsValid;
    }
    if (gone) {
        Deactivate();
        return;
    }
    if (followTarget) targetPosition = ReadTargetPosition();
    const platform::Vector3 origin = GetTransform().Position();
    const platform::Vector2 toTarget{targetPosition.x - origin.x, targetPosition.y - origin.y};
    // Both ends turn, or neither: a chain authored with one of them skips the turn.
    platform::Transform* startPart = start.Get();
    platform::Transform* endPart = end.Get();
    // A zero direction has no angle, so the ends keep their previous rotation when the target sits
    // on the origin.
    if (lookTarget && startPart != nullptr && endPart != nullptr && (toTarget.x != 0.0f || toTarget.y != 0.0f)) {
        // Up along the chain: the angle of the direction less the quarter turn from right to up.
        const float degrees = std::atan2(toTarget.y, toTarget.x) * 57.29578f - 90.0f;
        // A target straight above gives 0 degrees, and one straight to the right gives -90.
        startPart->SetRotationZ(degrees);
        endPart->SetRotationZ(degrees);
    }
    // The end part sits at the target, and the center at the midpoint, from the first frame, even
    // while the lines are still reaching out.
    if (endPart != nullptr) endPart->SetPosition({targetPosition.x, targetPosition.y, 0.0f});
    if (platform::Transform* middle = center.Get()) {
        middle->SetPosition({(origin.x + targetPosition.x) * 0.5f, (origin.y + targetPosition.y) * 0.5f, 0.0f});
    }
    // Share of the distance drawn so far, clamped so a line cannot overshoot. With hookTime 0.4
    // and time 0.1 the curve is read at 0.25; a result of 0.25 towards a target 8 away draws 2. No
    // hook time means full length at once.
    const float reach = hookTime > 0.0f ? std::clamp(hookCurve.Evaluate(time / hookTime), 0.0f, 1.0f) : 1.0f;
    for (const auto& ref : lines) {
        platform::LineRenderer* line = ref.Get();
        // Only the first and last points are moved, so a line needs at least two.
        if (line == nullptr || line->PositionCount() < 2) continue;
        const float z = origin.z + line->GetTransform().Position().z;
        line->SetPosition(0, {origin.x, origin.y, z});
        line->SetPosition(line->PositionCount() - 1, {origin.x + toTarget.x * reach, origin.y + toTarget.y * reach, z});
    }
}

void GameChainLine::Hide() {
    // Once released, the loop has already been stopped by Deactivate; this covers a chain hidden
    // while still linked.
    if (isUsing && !isDeactivated) {
        if (OrvAsset::PoolableAudio* playing = loop.Get()) playing->Stop();
        loop = nullptr;
    }
    isUsing = isDeactivated = false;
    IsValid = false;
    target = nullptr;
    targetComponent = nullptr;
    targetId = -1;
    GetGameObject().SetActive(false);
    // Told last, so the pool finds the chain already cleared and inactive.
    TellPoolFree();
}

// Copies the look and the authored values, not the running state. The effect lists are not copied
// either; the new chain collects its own when it is initialized.
GameChainLine* GameChainLine::MakeCopy(platform::Transform* parent) const {
    const platform::GameObject& source = GetGameObject();
    platform::GameObject* object = BeamParts::CopyLook(source, parent);
    object->SetActive(false);
    auto* copy = object->AddComponent<GameChainLine>();
    copy->sfx = sfx;
    copy->sfxLoop = sfxLoop;
    copy->lookTarget = lookTarget;
    copy->followTarget = followTarget;
    copy->hookTime = hookTime;
    copy->hookCurve = hookCurve;
    copy->isCheckTargetLive = isCheckTargetLive;
    copy->endTime = endTime;
    copy->endCurve = endCurve;
    const platform::Transform& from = source.GetTransform();
    platform::Transform& to = object->GetTransform();
    for (const auto& ref : lines) {
        const platform::LineRenderer* line = ref.Get();
        const std::string path = line != nullptr ? BeamParts::PathBelow(from, &line->GetTransform()) : std::string();
        // An empty path has two meanings here: a line on the root itself maps to the copy's root,
        // while a dead reference maps to nothing. Lines without a counterpart are left out.
        platform::GameObject* found = path.empty() ? (line != nullptr && &line->GetTransform() == &from ? object : nullptr)
                                                   : (to.Find(path) != nullptr ? &to.Find(path)->GetGameObject() : nullptr);
        if (found == nullptr) continue;
        if (auto* made = found->GetComponent<platform::LineRenderer>()) copy->lines.emplace_back(made);
    }
    copy->start = Rebind(from, start, to);
    copy->center = Rebind(from, center, to);
    copy->end = Rebind(from, end, to);
    // Rebind works on transforms, so the effect object is passed by its transform, or as an empty
    // reference when there is none.
    if (platform::Transform* fx = Rebind(from, fxDeactivate.Get() != nullptr ? platform::Ref<platform::Transform>(&fxDeactivate->GetTransform())
                                                                             : platform::Ref<platform::Transform>(), to)) {
        copy->fxDeactivate = &fx->GetGameObject();
    }
    return copy;
}
