#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {

// The frame loop and the owner of every scene, routine and pending destruction.
//
// One Step(dt) runs, in this order:
//   1. time: frame count + 1, real time + dt, scaled time + dt * time scale;
//   2. Start of every enabled, active component not started yet (creation order);
//   3. fixed steps: as many fixed steps of FixedDeltaTime as the scaled time allows, each one
//      raising FixedStep (physics), then FixedUpdate of every component, then resuming the
//      routines waiting for the fixed step;
//   4. Update of every enabled, active, started component (creation order);
//   5. async operations (scene loads and unloads) polled in start order;
//   6. routines whose wait is over, in start order;
//   7. LateUpdate (creation order);
//   8. routines waiting for the end of the frame;
//   9. destruction queued by Destroy, in call order.
// Components and routines created during a pass first run in the next frame's pass.
class Engine {
public:
    static Engine& Instance();
    // Destroys every object and routine and starts a new clock: tests call it between cases.
    static void Reset();

    void Step(float deltaSeconds);
    Event<float>& FixedStep() { return fixedStep_; }

    // The first component of type T on an object active in the hierarchy, searching the loaded
    // scenes in load order and then the persistent scene, each root depth first.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitActiveObjects([&found](GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    ~Engine();

private:
    friend class Object;
    friend class Time;
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class RoutineHandle;
    friend void detail::BeginWait(detail::RoutineState&, std::coroutine_handle<>, detail::Wait);
    friend void DontDestroyOnLoad(GameObject&);

    Engine();

    struct Clock {
        double scaledTime = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        int64_t frameCount = 0;
        uint64_t fixedSteps = 0;
        uint64_t waitSequence = 0;
        bool inFixedStep = false;
    };

    void VisitActiveObjects(const std::function<bool(GameObject&)>& visit) const;

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void SetComponentEnabled(const Component& component, bool enabled);
    void QueueDestroy(ObjectHandle handle);
    void DestroyQueued();

    // Routines
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void ResumeRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void FinishRoutine(detail::RoutineState& state);
    enum class RoutinePhase { Frame, EndOfFrame, FixedStep };
    void ResumeReadyRoutines(RoutinePhase phase);
    bool IsReady(const detail::RoutineState& state, RoutinePhase phase, uint64_t boundary) const;

    void RunFixedSteps();
    // Polled from the frame after the one that queued it, even when queued before this frame's poll.
    void QueueAsyncOperation(std::shared_ptr<AsyncOperation> operation);
    void PollAsyncOperations();

    // Scenes
    Scene* FindScene(std::string_view name) const;
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode);
    bool UnloadSceneNow(std::string_view name);
    void DestroySceneObjects(Scene& scene);

    static Engine* current_;  // null while no engine exists, including during teardown

    Clock clock_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    // Bits per slot, so that the frame's passes skip, without touching them, the components that would do
    // nothing there: the disabled and pooled ones (most of a battle's), those started already (the start
    // pass) and those whose class leaves the pass's hook empty (learned from its first call).
    enum Pass : uint8_t { kUpdatePass = 1, kLateUpdatePass = 2, kFixedUpdatePass = 4 };
    using SlotBits = std::vector<uint64_t>;
    SlotBits enabledBits_;     // alive with its enable applied
    SlotBits startBits_;       // enabled and not started
    SlotBits updateBits_;      // enabled and Update not known empty
    SlotBits lateUpdateBits_;
    SlotBits fixedUpdateBits_;
    void MarkEnabled(size_t slot, bool enabled);
    void MarkStarted(size_t slot);
    void MarkIdle(Component& component, Pass pass);
    void MarkBusy(Component& component, Pass pass);
    static void SetBit(SlotBits& bits, size_t slot, bool set);
    static size_t NextSet(const SlotBits& bits, size_t slot, size_t end);
    size_t destroyedComponents_ = 0;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;  // start order
    struct QueuedOperation {
        std::shared_ptr<AsyncOperation> operation;
        int64_t frame;  // frame that queued it
    };
    std::vector<QueuedOperation> asyncOperations_;
    Event<float> fixedStep_;

    std::unordered_map<std::string, SceneManager::Builder> sceneBuilders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // load order
    std::unique_ptr<Scene> persistentScene_;
    bool stepping_ = false;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;  // the scene whose builder is running: new roots go there
    Event<Scene&> sceneLoaded_;
    Event<const std::string&> sceneUnloaded_;
};

template <class T>
T* FindObjectOfType() {
    return Engine::Instance().FindObjectOfType<T>();
}

}  // namespace platform
