#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Values by integer id in one open-addressed table (linear probing, deletion by shifting back), so the
// registry's lookups and its many short-lived entries never allocate a node each. Walks over it follow
// the table, not the ids: only order-blind clean-ups walk it.
template <class Key, class Value> class FlatIdMap {
public:
    Value* Find(Key key) {
        const size_t at = Locate(key);
        return at != kNone ? &slots_[at].value : nullptr;
    }
    const Value* Find(Key key) const {
        const size_t at = Locate(key);
        return at != kNone ? &slots_[at].value : nullptr;
    }
    bool Contains(Key key) const { return Locate(key) != kNone; }

    // The value under the key and whether it was added; an existing one is left as it is.
    std::pair<Value*, bool> TryEmplace(Key key, Value value) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        size_t at = Home(key);
        while (slots_[at].used) {
            if (slots_[at].key == key) return {&slots_[at].value, false};
            at = (at + 1) & Mask();
        }
        slots_[at] = {key, std::move(value), true};
        ++count_;
        return {&slots_[at].value, true};
    }
    Value& operator[](Key key) { return *TryEmplace(key, Value()).first; }

    bool Erase(Key key) {
        const size_t at = Locate(key);
        if (at == kNone) return false;
        EraseAt(at);
        return true;
    }
    // Erases the entries whose value the predicate accepts.
    template <class Pred> void EraseIf(Pred&& pred) {
        for (size_t at = 0; at < slots_.size();) {
            // A shift may move a later entry into this slot: look at it again.
            if (slots_[at].used && pred(slots_[at].value)) {
                EraseAt(at);
            } else {
                ++at;
            }
        }
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() {
        for (Slot& slot : slots_) slot = Slot();
        count_ = 0;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t Mask() const { return slots_.size() - 1; }
    size_t Home(Key key) const {
        // Fibonacci hashing spreads the consecutive ids over the table.
        const std::uint64_t mixed = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & Mask();
    }
    size_t Locate(Key key) const {
        if (count_ == 0) return kNone;
        for (size_t at = Home(key);; at = (at + 1) & Mask()) {
            if (!slots_[at].used) return kNone;
            if (slots_[at].key == key) return at;
        }
    }
    void EraseAt(size_t hole) {
        slots_[hole] = Slot();
        --count_;
        // Shift back the entries of the run after the hole that may not stay behind it.
        for (size_t at = (hole + 1) & Mask(); slots_[at].used; at = (at + 1) & Mask()) {
            const size_t home = Home(slots_[at].key);
            const bool movable = hole <= at ? (home <= hole || home > at) : (home <= hole && home > at);
            if (!movable) continue;
            slots_[hole] = std::move(slots_[at]);
            slots_[at] = Slot();
            hole = at;
        }
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot());
        count_ = 0;
        for (Slot& slot : old) {
            if (slot.used) TryEmplace(slot.key, std::move(slot.value));
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};
