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

namespace {

// The systems of GetComponentsInChildren(true) in its order (the object, then its children depth first),
// without gathering them: each object's slots are walked in place, so effects played and stopped every
// frame allocate nothing. Playing and stopping change no hierarchy and no object's components.
void Visit(const GameObject& object, void (ParticleSystem::*action)()) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* system = dynamic_cast<ParticleSystem*>(object.ComponentAt(i))) (system->*action)();
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) Visit(transform.GetChild(i)->GetGameObject(), action);
}

}  // namespace

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    Visit(GetGameObject(), action);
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
