#include "platform/render/ParticleSystem.h"

#include "platform/scene/EnabledList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, &ParticleSystem::PlaySelf);
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, &ParticleSystem::StopSelf);
}

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        (system->*action)();
}

void ParticleSystem::PlaySelf() {
    playing_ = true;
    time_ = 0.0f;
    ++playCount_;
}

void ParticleSystem::StopSelf() {
    playing_ = false;
}

const std::vector<ParticleSystem*>& ParticleSystem::Drawn() {
    return EnabledList<ParticleSystem>::Items();
}

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::Add(this);
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(this);
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::DeltaTime();
    if (!loop_ && time_ >= duration_) playing_ = false;
}

} // namespace platform
