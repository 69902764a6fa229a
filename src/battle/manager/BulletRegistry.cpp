/*
 * Keeps fired bullets in a vector whose indices stay put during a walk: a drop only marks its
 * entry, and Compact removes marked entries afterwards. Each entry carries the cache lines
 * collected at firing, which the walk prefetches for bullets further ahead.
 */
#include "battle/manager/BulletRegistry.h"

#include <algorithm>
#include <cstdint>

#include "battle/entities/GameBullet.h"
#include "platform/scene/Prefetch.h"

void BulletRegistry::Reads::Add(const void* address) {
    if (address == nullptr || count >= kMaxLines) return;
    // Clearing the low six bits gives the start of the 64-byte line: 0x1234 and 0x1238 both become
    // 0x1200, so the second is not stored again.
    const auto line = reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t{63};
    const void* start = reinterpret_cast<const void*>(line);
    if (std::find(lines.begin(), lines.begin() + count, start) != lines.begin() + count) return;
    lines[count++] = start;
}

void BulletRegistry::Add(GameBullet& bullet) {
    Entry& entry = entries_.emplace_back();
    entry.bullet = &bullet;
    bullet.CollectFrameReads(entry.reads);
}

void BulletRegistry::Drop(std::size_t index) {
    // A step may have emptied the registry (the battle cleared) under the walk.
    if (index >= entries_.size() || entries_[index].dropped) return;
    Entry& entry = entries_[index];
    entry.bullet = nullptr;
    entry.dropped = true;
    ++dropped_;
}

void BulletRegistry::Compact() {
    while (!entries_.empty() && entries_.back().dropped) {
        entries_.pop_back();
        --dropped_;
    }
    // Closing gaps shifts the later entries, so it waits until enough pile up: of 80 entries, 10
    // dropped ones stay and 11 are erased.
    if (dropped_ * 8 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.dropped; });
    dropped_ = 0;
}

void BulletRegistry::Clear() {
    entries_.clear();
    dropped_ = 0;
}

void BulletRegistry::PrefetchAhead(std::size_t index) const {
    if (index >= entries_.size()) return;
    const Entry& entry = entries_[index];
    if (entry.dropped) return;
    const Reads& reads = entry.reads;
    platform::PrefetchAddress(platform::Object::SlotAddress(entry.bullet.Handle()));
    // A bullet no longer flying needs just its own leading lines, and its handles are skipped
    // below.
    const std::size_t count = entry.flying ? reads.count : reads.ownCount;
    for (std::size_t i = 0; i < count; ++i) platform::PrefetchAddress(reads.lines[i]);
    if (!entry.flying) return;
    for (const platform::ObjectHandle& handle : reads.handles) {
        if (const void* slot = platform::Object::SlotAddress(handle)) platform::PrefetchAddress(slot);
    }
}
