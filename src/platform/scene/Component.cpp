/*
 * Moves a component through awake, enable, disable and destroy, and passes its routines and frame
 * passes to the engine. Flags record which steps have run, so a hook may re-enter these methods
 * without repeating a step. OnEnable and OnDisable alternate, and a destroyed component is not
 * enabled again.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyRevision.h"
#include "platform/device/Log.h"
#include "platform/scene/Ref.h"

namespace platform {

Component::~Component() {
    if (Engine* engine = Engine::current_) {
        for (auto& routine : routines_) engine->StopRoutine(routine);
        engine->UnregisterComponent(this);
    }
}

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

// An override that calls this base version also marks itself idle and drops out of the pass.
void Component::Update() {
    if (Engine::current_ != nullptr) Engine::current_->MarkIdle(*this, Engine::kUpdatePass);
}

void Component::LeaveUpdatePass() {
    if (Engine::current_ != nullptr) {
        Engine::current_->MarkIdle(*this, Engine::kUpdatePass);
    } else {
        // With no engine to tell, the component records the idle bit itself.
        idlePasses_ |= Engine::kUpdatePass;
    }
}

void Component::ReturnToUpdatePass() {
    if (Engine::current_ != nullptr) {
        Engine::current_->MarkBusy(*this, Engine::kUpdatePass);
    } else {
        idlePasses_ &= static_cast<uint8_t>(~Engine::kUpdatePass);
    }
}

void Component::LateUpdate() {
    if (Engine::current_ != nullptr) Engine::current_->MarkIdle(*this, Engine::kLateUpdatePass);
}

void Component::FixedUpdate() {
    if (Engine::current_ != nullptr) Engine::current_->MarkIdle(*this, Engine::kFixedUpdatePass);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        // Before Awake only the flag is stored; RunAwakeAndEnable reads it later.
        if (awoken_ && !destroyed_ && gameObject_->ActiveInHierarchy()) RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwakeAndEnable() {
    if (destroyed_) return;
    if (!awoken_) {
        awoken_ = true;
        // Awake may delete this component, so the reference is tested before any member is touched
        // again.
        const Ref<Component> self(this);
        Awake();
        if (!self) return;  // Awake destroyed it
    }
    // Awake may also have deactivated the object, so the state is read afresh.
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled_) RunEnable();
}

void Component::RunEnable() {
    // If Awake switches the component off and on again on an active object, SetEnabled has already
    // run OnEnable, and the call after Awake stops here.
    if (enableApplied_) return;
    enableApplied_ = true;
    if (Engine::current_ != nullptr) Engine::current_->SetComponentEnabled(*this, true);
    OnEnable();
}

void Component::RunDisable() {
    if (!enableApplied_) return;
    enableApplied_ = false;
    if (Engine::current_ != nullptr) Engine::current_->SetComponentEnabled(*this, false);
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Disabling comes first, so OnDisable still runs on a component not yet marked destroyed.
    RunDisable();
    if (destroyed_) return;  // its OnDisable destroyed it
    destroyed_ = true;
    hierarchy::Changed();
    StopAllRoutines();
    // A component that never awoke gets no OnDestroy.
    if (awoken_) OnDestroy();
    Engine::Instance().UnregisterComponent(this);
}

void Component::DestroyNow() {
    if (destroyed_) return;
    pendingDestroy_ = true;
    RunDestroy();
    gameObject_->RemoveComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Instance().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    // A handle to another component's routine, or an empty one, is ignored.
    if (handle.state_ && handle.state_->host == this) Engine::Instance().StopRoutine(handle.state_);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    // Stopped from a list of their own, since a stop may start or stop others here; the list's room comes
    // back unless a routine started meanwhile, so a host that starts routines again allocates no list.
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    routines.swap(routines_);
    Engine& engine = Engine::Instance();
    for (auto& routine : routines) engine.StopRoutine(routine);
    routines.clear();
    if (routines_.empty()) routines_.swap(routines);
}

}  // namespace platform
