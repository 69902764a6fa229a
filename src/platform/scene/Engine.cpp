#include "platform/scene/Engine.h"

#include <algorithm>
#include <bit>

#include "platform/device/Log.h"
#include "platform/scene/Prefetch.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Templates.h"

namespace platform {

Engine* Engine::current_ = nullptr;

namespace {

std::unique_ptr<Engine>& EngineSlot() {
    // Statics die in reverse order of construction, and an engine torn down at exit frees the objects
    // still alive: the object table they leave must be made first, so that it goes last.
    static std::unique_ptr<Engine> engine = (static_cast<void>(Object::LiveCount()), nullptr);
    return engine;
}

constexpr double kTimeEpsilon = 1e-6;  // absorbs float drift when a wait ends exactly on a frame
constexpr int kMaxFixedStepsPerFrame = 16;

size_t NextSetBit(const std::vector<uint64_t>& bits, size_t slot, size_t end) {
    if (slot >= end) return end;
    size_t word = slot / 64;
    uint64_t found = bits[word] & (~uint64_t{0} << (slot % 64));
    while (found == 0) {
        if (++word * 64 >= end) return end;
        found = bits[word];
    }
    return std::min(word * 64 + static_cast<size_t>(std::countr_zero(found)), end);
}

// A pass over thousands of components waits on each one's cold lines in turn. Asking for the component a
// few set slots ahead lets those waits overlap. `ahead` is the slot asked for last; it is only a hint, so
// a component switched off or destroyed meanwhile costs the request and nothing else.
constexpr int kPassAhead = 4;

// GCC's dead-code pass drops a bare __builtin_prefetch whose address comes out of the bit scan, so on x86
// the request is written out; it reads nothing, so a stale or null address is harmless.
inline void AskForLine(const void* address) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    PrefetchAddress(address);
#endif
}

size_t AskAhead(const std::vector<Component*>& components, const std::vector<uint64_t>& bits, size_t at,
                size_t ahead, size_t end) {
    ahead = NextSetBit(bits, std::max(ahead, at) + 1, end);
    if (ahead < end) {
        // The object's header and the component's own flags lie on its first two lines.
        const char* c = reinterpret_cast<const char*>(components[ahead]);
        AskForLine(c);
        AskForLine(c + 64);
    }
    return ahead;
}

// Visits the components of the set slots below end() in slot order, asking kPassAhead slots ahead. end()
// is read again after each visit, for a pass that also visits what was made during it.
template <class End, class Visit>
void WalkSetSlots(const std::vector<Component*>& components, const std::vector<uint64_t>& bits, End end,
                  Visit visit) {
    size_t i = NextSetBit(bits, 0, end());
    size_t ahead = i;
    for (int k = 1; k < kPassAhead && ahead < end(); ++k) ahead = AskAhead(components, bits, ahead, ahead, end());
    for (; i < end(); i = NextSetBit(bits, i + 1, end())) {
        ahead = AskAhead(components, bits, i, ahead, end());
        visit(components[i]);
    }
}

}  // namespace

Engine& Engine::Instance() {
    auto& slot = EngineSlot();
    if (!slot) slot.reset(new Engine());  // private constructor: only Instance makes engines
    return *slot;
}

Engine::Engine() {
    current_ = this;
    auto first = std::make_unique<Scene>("Main");
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistentScene_->loaded_ = true;
}

Engine::~Engine() {
    current_ = nullptr;
    routines_.clear();
    scenes_.clear();
    persistentScene_.reset();
}

void Engine::Reset() {
    auto& slot = EngineSlot();
    if (slot) {
        Engine& engine = *slot;
        for (auto& scene : engine.scenes_) engine.DestroySceneObjects(*scene);
        engine.DestroySceneObjects(*engine.persistentScene_);
        for (auto& routine : engine.routines_) engine.FinishRoutine(*routine);
        slot.reset();
    }
    Templates::Clear();
    Instance();
}

void Engine::Step(float deltaSeconds) {
    // A frame run inside a frame would tidy the lists the outer one is walking.
    if (stepping_) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(stepping_);
    const Object::DeferredFrees deferredFrees;
    if (!(deltaSeconds >= 0.0f)) deltaSeconds = 0.0f;
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = deltaSeconds;
    clock_.deltaTime = deltaSeconds * clock_.timeScale;
    clock_.unscaledTime += deltaSeconds;
    clock_.scaledTime += clock_.deltaTime;

    const size_t count = components_.size();
    for (size_t i = NextSet(startBits_, 0, count); i < count; i = NextSet(startBits_, i + 1, count)) {
        Component* c = components_[i];
        if (!c->started_) {
            c->started_ = true;
            MarkStarted(i);
            c->Start();
        }
    }

    RunFixedSteps();

    WalkSetSlots(components_, updateBits_, [count] { return count; }, [](Component* c) {
        if (c->started_) c->Update();
    });

    PollAsyncOperations();
    ResumeReadyRoutines(RoutinePhase::Frame);

    WalkSetSlots(components_, lateUpdateBits_, [this] { return components_.size(); }, [](Component* c) {
        if (c->started_) c->LateUpdate();
    });

    ResumeReadyRoutines(RoutinePhase::EndOfFrame);
    DestroyQueued();

    if (destroyedComponents_ > 64 && destroyedComponents_ * 2 > components_.size()) {
        std::erase(components_, nullptr);
        for (SlotBits* bits : {&enabledBits_, &startBits_, &updateBits_, &lateUpdateBits_, &fixedUpdateBits_}) {
            std::fill(bits->begin(), bits->end(), 0);
        }
        for (size_t i = 0; i < components_.size(); ++i) {
            components_[i]->engineSlot_ = i;
            MarkEnabled(i, components_[i]->enableApplied_);
        }
        destroyedComponents_ = 0;
    }
    std::erase_if(routines_, [](const auto& r) { return r->done && r->running == 0; });
}

void Engine::RunFixedSteps() {
    int steps = 0;
    while (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.scaledTime + kTimeEpsilon) {
        if (++steps > kMaxFixedStepsPerFrame) {
            // Too far behind: drop the backlog rather than spiral.
            clock_.fixedTime = clock_.scaledTime;
            break;
        }
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.fixedSteps += 1;
        clock_.inFixedStep = true;
        fixedStep_.Invoke(clock_.fixedDeltaTime);
        const size_t count = components_.size();
        WalkSetSlots(components_, fixedUpdateBits_, [count] { return count; }, [](Component* c) {
            if (c->started_) c->FixedUpdate();
        });
        ResumeReadyRoutines(RoutinePhase::FixedStep);
        clock_.inFixedStep = false;
    }
}

void Engine::QueueAsyncOperation(std::shared_ptr<AsyncOperation> operation) {
    asyncOperations_.push_back({std::move(operation), clock_.frameCount});
}

void Engine::PollAsyncOperations() {
    // A poll may queue another operation, which waits for the next frame: walk by index up to today's count
    // (the vector may grow under the walk), so no copy of the list is made each frame.
    for (size_t i = 0, count = asyncOperations_.size(); i < count && i < asyncOperations_.size(); ++i) {
        if (asyncOperations_[i].frame >= clock_.frameCount) continue;
        const std::shared_ptr<AsyncOperation> operation = asyncOperations_[i].operation;
        operation->Poll();
    }
    std::erase_if(asyncOperations_, [](const auto& q) { return q.operation->IsDone(); });
}

void Engine::RegisterComponent(Component* component) {
    component->engineSlot_ = components_.size();
    components_.push_back(component);
    if (enabledBits_.size() * 64 < components_.size()) {
        for (SlotBits* bits : {&enabledBits_, &startBits_, &updateBits_, &lateUpdateBits_, &fixedUpdateBits_}) {
            bits->push_back(0);
        }
    }
    MarkEnabled(component->engineSlot_, component->enableApplied_);
}

void Engine::UnregisterComponent(Component* component) {
    const size_t slot = component->engineSlot_;
    if (slot < components_.size() && components_[slot] == component) {
        components_[slot] = nullptr;
        MarkEnabled(slot, false);
        ++destroyedComponents_;
    }
    component->engineSlot_ = SIZE_MAX;
}

void Engine::SetComponentEnabled(const Component& component, bool enabled) {
    const size_t slot = component.engineSlot_;
    if (slot < components_.size() && components_[slot] == &component) MarkEnabled(slot, enabled);
}

void Engine::MarkEnabled(size_t slot, bool enabled) {
    SetBit(enabledBits_, slot, enabled);
    const Component* c = enabled ? components_[slot] : nullptr;
    SetBit(startBits_, slot, c != nullptr && !c->started_);
    SetBit(updateBits_, slot, c != nullptr && (c->idlePasses_ & kUpdatePass) == 0);
    SetBit(lateUpdateBits_, slot, c != nullptr && (c->idlePasses_ & kLateUpdatePass) == 0);
    SetBit(fixedUpdateBits_, slot, c != nullptr && (c->idlePasses_ & kFixedUpdatePass) == 0);
}

void Engine::MarkStarted(size_t slot) { SetBit(startBits_, slot, false); }

void Engine::MarkIdle(Component& component, Pass pass) {
    component.idlePasses_ |= pass;
    const size_t slot = component.engineSlot_;
    if (slot >= components_.size() || components_[slot] != &component) return;
    SetBit(pass == kUpdatePass ? updateBits_ : pass == kLateUpdatePass ? lateUpdateBits_ : fixedUpdateBits_, slot, false);
}

void Engine::MarkBusy(Component& component, Pass pass) {
    component.idlePasses_ &= static_cast<uint8_t>(~pass);
    const size_t slot = component.engineSlot_;
    if (slot >= components_.size() || components_[slot] != &component) return;
    const bool enabled = (enabledBits_[slot / 64] >> (slot % 64)) & 1u;
    SetBit(pass == kUpdatePass ? updateBits_ : pass == kLateUpdatePass ? lateUpdateBits_ : fixedUpdateBits_, slot,
           enabled);
}

void Engine::SetBit(SlotBits& bits, size_t slot, bool set) {
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (set) {
        bits[slot / 64] |= bit;
    } else {
        bits[slot / 64] &= ~bit;
    }
}

size_t Engine::NextSet(const SlotBits& bits, size_t slot, size_t end) { return NextSetBit(bits, slot, end); }

void Engine::QueueDestroy(ObjectHandle handle) { destroyQueue_.push_back(handle); }

void Engine::DestroyQueued() {
    // Destruction may queue more; carry it all out before the frame ends.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const ObjectHandle& handle : queue) {
            if (Object* object = Object::Resolve(handle)) Object::DestroyImmediate(object);
        }
    }
}

void Engine::VisitActiveObjects(const std::function<bool(GameObject&)>& visit) const {
    auto visitScene = [&visit](const Scene& scene) {
        for (size_t i = 0; i < scene.roots_.size(); ++i) {
            if (!scene.roots_[i]->VisitHierarchy(false, [&visit](const GameObject& o) {
                    return visit(const_cast<GameObject&>(o));
                })) {
                return false;
            }
        }
        return true;
    };
    for (const auto& scene : scenes_) {
        if (!visitScene(*scene)) return;
    }
    visitScene(*persistentScene_);
}

RoutineHandle Engine::StartRoutine(Component* host, Routine routine) {
    if (routine.IsEmpty()) return {};
    if (host == nullptr || host->destroyed_ || !host->gameObject_->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host ? host->GetGameObject().Name() : std::string("null")) + "' is inactive!");
        return {};
    }
    auto state = std::allocate_shared<detail::RoutineState>(RecycledAllocator<detail::RoutineState>{});
    Routine::Handle handle = routine.Release();
    handle.promise().state = state.get();
    state->root = handle;
    state->leaf = handle;
    state->host = host;
    state->hostHandle = host->Handle();
    routines_.push_back(state);
    std::erase_if(host->routines_, [](const auto& r) { return r->done; });
    host->routines_.push_back(state);
    ResumeRoutine(state);
    return RoutineHandle(state);
}

void Engine::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || (state->done && !state->root)) return;
    state->done = true;
    if (state->running > 0) {
        state->stopRequested = true;  // finished once its current step returns
        return;
    }
    FinishRoutine(*state);
}

void Engine::ResumeRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->done) return;
    const auto keepAlive = state;
    state->wait = {};
    ++state->running;
    state->leaf.resume();
    --state->running;
    if (state->running == 0 && (state->done || state->stopRequested)) FinishRoutine(*state);
}

void Engine::FinishRoutine(detail::RoutineState& state) {
    state.done = true;
    state.wait = {};
    if (state.root) {
        auto root = std::exchange(state.root, nullptr);
        state.leaf = nullptr;
        root.destroy();
    }
}

void Engine::ResumeReadyRoutines(RoutinePhase phase) {
    const uint64_t boundary = clock_.waitSequence;
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kPassAhead < count) AskForLine(routines_[i + kPassAhead].get());
        // Most routines are still waiting: only one that resumes is held here, since what it runs may
        // start routines and move the list. The list keeps the rest alive until the frame ends.
        detail::RoutineState* state = routines_[i].get();
        if (state->done || state->running > 0 || state->wait.kind == detail::WaitKind::None) continue;
        if (!Object::IsAlive(state->hostHandle)) {
            FinishRoutine(*state);
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(*state, phase, boundary);
        } catch (...) {
            // A wait's predicate is the routine's own code: it ends the routine as a throw inside would.
            detail::ReportRoutineFailure(std::current_exception());
            FinishRoutine(*state);
            continue;
        }
        if (ready) ResumeRoutine(std::shared_ptr<detail::RoutineState>(routines_[i]));
    }
}

bool Engine::IsReady(const detail::RoutineState& state, RoutinePhase phase, uint64_t boundary) const {
    using detail::WaitKind;
    const detail::Wait& w = state.wait;
    switch (phase) {
        case RoutinePhase::EndOfFrame: return w.kind == WaitKind::EndOfFrame && w.sequence <= boundary;
        case RoutinePhase::FixedStep: return w.kind == WaitKind::FixedUpdate && w.fixedSteps < clock_.fixedSteps;
        case RoutinePhase::Frame: break;
    }
    if (static_cast<uint64_t>(clock_.frameCount) <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return clock_.scaledTime + kTimeEpsilon >= w.until;
        case WaitKind::RealTime: return clock_.unscaledTime + kTimeEpsilon >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        case WaitKind::Routine: return !w.routine || w.routine->done;
        case WaitKind::Async: return !w.async || w.async->IsDone();
        case WaitKind::Object: return w.object == nullptr || !w.object->KeepWaiting();
        default: return false;
    }
}

}  // namespace platform
