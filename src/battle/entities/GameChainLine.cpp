#include "battle/entities/GameChainLine.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/render/LineRenderer.h"

void GameChainLine::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    line = GetGameObject().GetComponent<platform::LineRenderer>();
    if (platform::LineRenderer* renderer = line.Get()) {
        renderer->SetUseWorldSpace(true);
        renderer->SetPositionCount(2);
    }
    Hide();
}

void GameChainLine::Activate(GameEntity& entity) {
    target = &entity;
    targetId = entity.EntityId;
    time = fadeTime = 0.0f;
    isUsing = isLinked = true;
    IsValid = true;
    GetGameObject().SetActive(true);
    if (!sfxStart.empty()) ShellServices::Play(sfxStart);
    if (OrvAsset::PoolableAudio* playing = loop.Get()) playing->Stop();
    loop = sfxLoop.empty() ? nullptr : ShellServices::Play(sfxLoop, true);
    Follow();
}

void GameChainLine::Deactivate() {
    if (!isLinked) return;
    isLinked = false;
    fadeTime = 0.0f;
    if (OrvAsset::PoolableAudio* playing = loop.Get()) playing->Stop();
    loop = nullptr;
    if (endTime <= 0.0f) Hide();
}

void GameChainLine::Step(float deltaTime) {
    if (!isUsing) return;
    if (!isLinked) {
        fadeTime += deltaTime;
        if (platform::LineRenderer* renderer = line.Get(); renderer != nullptr && endTime > 0.0f) {
            renderer->SetWidthMultiplier(fadeTime < endTime ? 1.0f - fadeTime / endTime : 0.0f);
        }
        if (fadeTime >= endTime) Hide();
        return;
    }
    time += deltaTime;
    const GameManager* manager = Manager();
    const GameEntity* linked = target.Get();
    if (linked == nullptr || !linked->IsValid || linked->EntityId != targetId ||
        (manager != nullptr && manager->IsSystemClosed)) {
        Deactivate();
        return;
    }
    Follow();
}

GameChainLine* GameChainLine::MakeCopy(platform::Transform* parent) const {
    platform::GameObject* object = platform::GameObject::Create(GetGameObject().Name(), parent);
    if (const platform::LineRenderer* renderer = line.Get()) {
        platform::LineRenderer* copied = object->AddComponent<platform::LineRenderer>();
        copied->SetStartWidth(renderer->StartWidth());
        copied->SetEndWidth(renderer->EndWidth());
        copied->SetStartColor(renderer->StartColor());
        copied->SetEndColor(renderer->EndColor());
    }
    auto* copy = object->AddComponent<GameChainLine>();
    copy->endTime = endTime;
    copy->sfxStart = sfxStart;
    copy->sfxLoop = sfxLoop;
    object->SetActive(false);
    return copy;
}

void GameChainLine::Update() {
    Step(platform::Time::DeltaTime());
}

void GameChainLine::Follow() {
    const GameEntity* linked = target.Get();
    if (linked == nullptr) return;
    const platform::Transform* hook = linked->hookPosition.Get();
    endPoint = hook != nullptr ? hook->Position() : platform::Vector3{linked->position.x, linked->position.y, 0.0f};
    if (platform::LineRenderer* renderer = line.Get()) {
        renderer->SetWidthMultiplier(1.0f);
        renderer->SetPosition(0, GetTransform().Position());
        renderer->SetPosition(1, endPoint);
    }
}

void GameChainLine::Hide() {
    isUsing = isLinked = false;
    IsValid = false;
    target = nullptr;
    targetId = -1;
    GetGameObject().SetActive(false);
}
