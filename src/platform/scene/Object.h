#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Names one live engine object: a slot in the object table plus the slot's generation, so a handle
// to a destroyed object never resolves again, even once its slot is reused.
struct ObjectHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// The object table's slots: constant-initialised and never destroyed, so an object held by any static,
// made before or after the table's first use, can still retire its slot at exit.
union ObjectSlotTable {
    constexpr ObjectSlotTable() : slots() {}
    ~ObjectSlotTable() {}
    std::vector<ObjectSlot> slots;
};

}  // namespace detail

// Base of everything the engine owns and can destroy: scene objects and their components.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the life of the process, in creation order.
    int64_t InstanceId() const { return instanceId_; }
    ObjectHandle Handle() const { return handle_; }

    // True between Destroy and the end of the frame that carries it out.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // Inline: every stored reference asks it on every read.
    static bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
    // Where the handle's liveness is read, for a walk that asks for it ahead; null for a slot out of range.
    static const void* SlotAddress(ObjectHandle handle) {
        return handle.slot < table_.slots.size() ? &table_.slots[handle.slot] : nullptr;
    }
    static Object* Resolve(ObjectHandle handle) {
        if (handle.slot >= table_.slots.size()) return nullptr;
        const Slot& slot = table_.slots[handle.slot];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    // How many engine objects exist; tests use it to see that nothing leaked.
    static size_t LiveCount();

    // Deferred to the end of the frame; a second call changes nothing.
    static void Destroy(Object* object);
    // Carried out at once: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(Object* object);

    // While one lives, destroyed objects keep their memory (their handles are dead at once); the last
    // one to end frees them. The frame loop holds one for the whole frame, so code that destroys
    // objects synchronously (a scene load from an Update, a DestroyImmediate) never frees the caller
    // out from under itself.
    class DeferredFrees {
    public:
        DeferredFrees();
        ~DeferredFrees();
        DeferredFrees(const DeferredFrees&) = delete;
        DeferredFrees& operator=(const DeferredFrees&) = delete;
    };

protected:
    friend class Engine;
    friend class GameObject;
    virtual void DestroyNow() = 0;
    // Frees a destroyed object once the outermost destruction under way has returned, so that the
    // hooks and loops still on the stack never touch freed memory. Its handle stops resolving at once.
    static void Bury(std::unique_ptr<Object> object);
    // The handle stops resolving now, ahead of the object's deletion.
    void Retire();
    bool pendingDestroy_ = false;

private:
    using Slot = detail::ObjectSlot;
    static constinit inline detail::ObjectSlotTable table_{};

    std::string name_;
    int64_t instanceId_;
    ObjectHandle handle_;
    bool retired_ = false;
};

// An engine object's null test: missing when null or destroyed.
inline bool IsMissing(const Object* object) { return object == nullptr; }

}  // namespace platform
