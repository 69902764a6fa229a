#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The search's open lists. Both hand out entries by estimated total f, then by a tie key that
// orders the rest (the remaining estimate, then the cell); they differ only in speed.

// For searches whose entries never lie below the last f taken nor more than a window above it (a
// consistent heuristic with bounded step costs). One bucket per f, modulo a power of two above the
// window, so that a bucket only ever holds one f, and a bitmap of the buckets in use. Buckets
// gather their tie keys unordered and are sorted once, when their f comes up (least key last);
// what arrives in that bucket afterwards is inserted from the end. That is cheap when, as in the
// search, such an entry orders before the ones left from before: every step costs something, so
// its remaining estimate is smaller.
//
// The waiting buckets are chains through one list of entries and the bucket whose f is up is one
// list of its own, so the list's room is that of the largest search so far: a bucket of its own
// per f would each grow on its own, and a long run of searches would keep meeting buckets larger
// than they had been.
class BucketOpenList {
public:
    // Empties the list for entries spread over at most window above the smallest, then puts in
    // the first one, which must be the least.
    void Reset(uint64_t window, uint64_t f, uint64_t tie) {
        for (size_t word = 0; word < used_.size(); ++word) {
            for (uint64_t bits = used_[word]; bits != 0; bits &= bits - 1)
                heads_[word * 64 + static_cast<size_t>(std::countr_zero(bits))] = kNone;
            used_[word] = 0;
        }
        entries_.clear();
        const size_t count = std::max<size_t>(64, std::bit_ceil(static_cast<size_t>(window) + 1));
        if (count > heads_.size()) {
            heads_.assign(count, kNone);
            used_.assign(count / 64, 0);
        }
        mask_ = count - 1;
        current_ = static_cast<size_t>(f) & mask_;
        up_.clear();
        up_.push_back(tie);
        used_[current_ / 64] |= uint64_t{1} << (current_ % 64);
        size_ = 1;
    }

    bool Empty() const { return size_ == 0; }

    void Push(uint64_t f, uint64_t tie) {
        const size_t bucket = static_cast<size_t>(f) & mask_;
        ++size_;
        if (bucket == current_) {
            if (up_.empty()) used_[bucket / 64] |= uint64_t{1} << (bucket % 64);
            up_.push_back(tie);
            size_t i = up_.size() - 1;
            for (; i > 0 && up_[i - 1] < tie; --i) up_[i] = up_[i - 1];
            up_[i] = tie;
            return;
        }
        uint32_t& head = heads_[bucket];
        if (head == kNone) used_[bucket / 64] |= uint64_t{1} << (bucket % 64);
        entries_.push_back({tie, head});
        head = static_cast<uint32_t>(entries_.size() - 1);
    }

    // The tie key of the least entry, taken off the list.
    uint64_t Pop() {
        if (up_.empty()) {
            current_ = NextUsed(current_);
            for (uint32_t at = heads_[current_]; at != kNone; at = entries_[at].next) up_.push_back(entries_[at].tie);
            heads_[current_] = kNone;
            SortDescending(up_);
        }
        const uint64_t tie = up_.back();
        up_.pop_back();
        if (up_.empty()) used_[current_ / 64] &= ~(uint64_t{1} << (current_ % 64));
        --size_;
        return tie;
    }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    struct Entry {
        uint64_t tie;
        uint32_t next;  // the entry put in the same bucket before it
    };

    static void SortDescending(std::vector<uint64_t>& keys) {
        // Buckets are mostly small: an insertion sort beats the library's call per element there.
        if (keys.size() > 8) {
            std::sort(keys.begin(), keys.end(), std::greater<>());
            return;
        }
        uint64_t* const k = keys.data();
        for (size_t i = 1; i < keys.size(); ++i) {
            const uint64_t key = k[i];
            size_t j = i;
            for (; j > 0 && k[j - 1] < key; --j) k[j] = k[j - 1];
            k[j] = key;
        }
    }

    // The first bucket in use after from, going round; the list must not be empty.
    size_t NextUsed(size_t from) const {
        const size_t words = (mask_ + 1) / 64;
        size_t word = from / 64;
        uint64_t bits = used_[word] & (~uint64_t{1} << (from % 64));
        while (bits == 0) {
            word = word + 1 == words ? 0 : word + 1;
            bits = used_[word];
        }
        return word * 64 + static_cast<size_t>(std::countr_zero(bits));
    }

    std::vector<Entry> entries_;   // the waiting buckets' keys, each bucket a chain from its head
    std::vector<uint32_t> heads_;  // per bucket: its last entry, or kNone
    std::vector<uint64_t> used_;   // buckets that hold keys
    std::vector<uint64_t> up_;     // the keys of the bucket of the last f taken, least last
    size_t mask_ = 0;
    size_t current_ = 0;  // the bucket of the last f taken
    size_t size_ = 0;
};

// For any search: a binary heap of (f, remaining estimate, cell).
class HeapOpenList {
public:
    void Reset(uint64_t f, uint64_t h, uint32_t cell) {
        heap_.clear();
        Push(f, h, cell);
    }
    bool Empty() const { return heap_.empty(); }

    void Push(uint64_t f, uint64_t h, uint32_t cell) {
        heap_.push_back({f, h, cell});
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }

    // The cell of the least entry, taken off the list.
    uint32_t Pop() {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        const uint32_t cell = heap_.back().cell;
        heap_.pop_back();
        return cell;
    }

private:
    struct Entry {
        uint64_t f;
        uint64_t h;
        uint32_t cell;
    };
    static bool Later(const Entry& a, const Entry& b) {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.cell > b.cell;
    }

    std::vector<Entry> heap_;
};

}  // namespace platform
