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
    if (loop_) {
        FollowClock();
    } else {
        KeepTime();
    }
}

void ParticleSystem::StopSelf() {
    if (onClock_) KeepTime();
    playing_ = false;
}

void ParticleSystem::SetLoop(bool loop) {
    loop_ = loop;
    if (!playing_) return;
    if (loop_ && !onClock_) {
        FollowClock();
    } else if (!loop_ && onClock_) {
        KeepTime();
    }
}

float ParticleSystem::Time() const {
    return onClock_ ? time_ + (Time::ScaledTime() - playedAt_) : time_;
}

void ParticleSystem::FollowClock() {
    playedAt_ = Time::ScaledTime();
    onClock_ = true;
    LeaveUpdatePass();
}

void ParticleSystem::KeepTime() {
    if (onClock_) time_ += Time::ScaledTime() - playedAt_;
    onClock_ = false;
    ReturnToUpdatePass();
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
    StopSelf();
}

void ParticleSystem::Update() {
    if (!playing_) {
        // Nothing to do until it plays again.
        LeaveUpdatePass();
        return;
    }
    time_ += Time::DeltaTime();
    if (!loop_ && time_ >= duration_) StopSelf();
}

} // namespace platform
