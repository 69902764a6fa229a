#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace platform {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks in its usual order:
// Awake and OnEnable when the object first becomes active (or at once when added to an active
// object), Start before the component's first Update, Update and LateUpdate each frame while the
// component is enabled and its object active in the hierarchy, FixedUpdate on each fixed step,
// OnDisable when it stops being enabled-and-active, OnDestroy when it is destroyed after an Awake.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    // The object's layer, kept here by the object so that hot paths need not reach the object.
    int ObjectLayer() const { return objectLayer_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine's first step now and the rest from the frame loop. Deactivating the object
    // (or destroying the component) stops it; disabling the component does not. On an inactive
    // object nothing starts: the error is logged and the handle is done at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base passes do nothing; reaching one tells the engine that this component's class has nothing to
    // do in that pass, and the engine stops calling it there.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For an Update that has nothing to do until a setting changes: the engine stops calling it, and calls
    // it again from the next frame after ReturnToUpdatePass.
    void LeaveUpdatePass();
    void ReturnToUpdatePass();

private:
    friend class GameObject;
    friend class Engine;

    void DestroyNow() override;
    void RunAwakeAndEnable();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    int objectLayer_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableApplied_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // The frame passes (Engine::Pass bits) whose hook is the empty base one.
    uint8_t idlePasses_ = 0;
    size_t engineSlot_ = SIZE_MAX;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace platform

#include "platform/scene/GameObject.h"
