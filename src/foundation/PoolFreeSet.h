#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace OrvAsset {

// A bit per item of a pool: set when the item may be free (made, or told free since), cleared when a
// hand-out found it busy or destroyed. A set bit is only a hint the pool checks; a clear bit means the
// item is busy or gone, so the hand-out skips 64 such items a word at a time.
class PoolFreeSet {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t Size() const { return size_; }
    void Add() {
        if (size_ % 64 == 0) words_.push_back(0);
        ++size_;
        Mark(size_ - 1);
    }
    // Slots outside the set (an item of a cleared pool telling late) are ignored.
    void Mark(size_t slot) {
        if (slot < size_) words_[slot / 64] |= Bit(slot);
    }
    void Unmark(size_t slot) {
        if (slot < size_) words_[slot / 64] &= ~Bit(slot);
    }
    bool IsMarked(size_t slot) const { return slot < size_ && (words_[slot / 64] & Bit(slot)) != 0; }
    void Clear() {
        words_.clear();
        size_ = 0;
    }
    // The first marked slot in [from, end), or npos.
    size_t FindFrom(size_t from, size_t end) const {
        if (end > size_) end = size_;
        if (from >= end) return npos;
        size_t word = from / 64;
        uint64_t bits = words_[word] & (~uint64_t{0} << (from % 64));
        const size_t lastWord = (end - 1) / 64;
        while (true) {
            if (bits != 0) {
                const size_t slot = word * 64 + static_cast<size_t>(std::countr_zero(bits));
                return slot < end ? slot : npos;
            }
            if (++word > lastWord) return npos;
            bits = words_[word];
        }
    }

private:
    static uint64_t Bit(size_t slot) { return uint64_t{1} << (slot % 64); }

    std::vector<uint64_t> words_;
    size_t size_ = 0;
};

} // namespace OrvAsset
