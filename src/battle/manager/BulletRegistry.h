#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

class GameBullet;

// The bullets in play, in firing order. A frame walks thousands of pooled bullets spread over the heap,
// and each one's step reads its own fields, its transform, its fire effect and its target in turn, each of
// them cold. An entry keeps where those lie, taken when the bullet was fired, so a walk asks for them a few
// bullets ahead without a load of its own. The addresses are hints only: a stale one is no fault.
class BulletRegistry {
public:
    static constexpr std::size_t kMaxLines = 20;
    // The cache lines one bullet's frame reads, and the handles whose liveness it checks.
    struct Reads {
        std::array<const void*, kMaxLines> lines{};
        std::uint8_t count = 0;
        // The first lines are the bullet's own: a bullet in its dead time reads only those.
        std::uint8_t ownCount = 0;
        std::array<platform::ObjectHandle, 2> handles{};
        // Adds the line holding the address, once; past kMaxLines lines the rest go unasked.
        void Add(const void* address);
    };

    // Appends a bullet fired now.
    void Add(GameBullet& bullet);
    // Visits every bullet's index in order, as a walk over a list would: one added while the last is
    // visited waits for the next walk, one added before that is visited in this one.
    template <class F> void Walk(F&& visit) const {
        for (std::size_t i = 0; i < entries_.size();) {
            const bool last = i + 1 >= entries_.size();
            PrefetchAhead(i + kAhead);
            if (!entries_[i].dropped) visit(i);
            if (last) break;
            ++i;
        }
    }
    GameBullet* Get(std::size_t index) const { return entries_[index].bullet.Get(); }
    // Takes the bullet out of every later walk at once.
    void Drop(std::size_t index);
    // Whether the bullet was still flying when it last stepped: its hints then include its flight's reads.
    void SetFlying(std::size_t index, bool flying) {
        if (index < entries_.size()) entries_[index].flying = flying;
    }
    // After a walk that dropped bullets. Dropped entries at the end go at once, so the last entry is always
    // a bullet in play between walks (a walk's "last" above means the last bullet); those between close up
    // once they are an eighth of the entries.
    void Compact();
    void Clear();
    // Entries, dropped ones included: Get gives null for those.
    std::size_t Size() const { return entries_.size(); }

private:
    static constexpr std::size_t kAhead = 2;
    struct Entry {
        platform::Ref<GameBullet> bullet;
        Reads reads;
        bool flying = true;
        bool dropped = false;
    };
    void PrefetchAhead(std::size_t index) const;
    std::vector<Entry> entries_;
    std::size_t dropped_ = 0;
};
