/*
 * Gives each object a slot and generation on construction and takes the slot back in Retire, so
 * handles stop resolving before the memory goes. Destroyed objects reach Bury, which parks them
 * while any DeferredFrees lives and frees them at once otherwise. The slots sit in table_, the
 * other bookkeeping in Table().
 */
#include "platform/scene/Object.h"

#include <vector>

#include "platform/scene/Engine.h"

namespace platform {

namespace {

struct ObjectTable {
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
    int64_t nextInstanceId = 1;
    int destroyDepth = 0;                         // DestroyImmediate calls under way
    std::vector<std::unique_ptr<Object>> buried;  // destroyed, freed when the depth drops to 0
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {
    ObjectTable& table = Table();
    instanceId_ = table.nextInstanceId++;
    uint32_t slot;
    if (!table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(table_.slots.size());
        table_.slots.push_back({});
    }
    table_.slots[slot].object = this;
    handle_ = {slot, table_.slots[slot].generation};
    ++table.live;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // Bury retires an object ahead of its destructor, which calls this again; the flag keeps the
    // slot from entering freeSlots twice.
    if (retired_) return;
    retired_ = true;
    ObjectTable& table = Table();
    Slot& slot = table_.slots[handle_.slot];
    slot.object = nullptr;
    // A handle with generation 1 fails from here on, since the slot now holds 2, which its next
    // object takes over.
    ++slot.generation;
    table.freeSlots.push_back(handle_.slot);
    --table.live;
}

void Object::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Retire();
    ObjectTable& table = Table();
    if (table.destroyDepth > 0) table.buried.push_back(std::move(object));
    // Otherwise it is freed here.
}

size_t Object::LiveCount() { return Table().live; }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    Engine::Instance().QueueDestroy(object->Handle());
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    object->pendingDestroy_ = true;
    // Keeps the depth above zero until DestroyNow has returned, so Bury parks the object instead
    // of freeing it inside its own method.
    const DeferredFrees deferred;
    object->DestroyNow();
}

Object::DeferredFrees::DeferredFrees() { ++Table().destroyDepth; }

Object::DeferredFrees::~DeferredFrees() {
    ObjectTable& table = Table();
    if (--table.destroyDepth > 0) return;
    // Deleting may destroy more (a routine frame's locals); that lands in a fresh list.
    while (!table.buried.empty()) {
        auto doomed = std::move(table.buried);
        table.buried.clear();
        doomed.clear();
    }
}

}  // namespace platform
