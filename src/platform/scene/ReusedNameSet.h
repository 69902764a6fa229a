#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A small set of names emptied and refilled again and again: emptying keeps every slot's string, so
// refilling with names no longer than before allocates nothing.
class ReusedNameSet {
public:
    // True when the name was not in the set yet (it is now).
    bool Insert(const std::string& name) {
        for (std::size_t i = 0; i < used_; ++i) {
            if (slots_[i] == name) return false;
        }
        if (used_ == slots_.size()) {
            // Most sets hold a few names: room for four at the first, so a new set grows once, not twice.
            if (slots_.capacity() == 0) slots_.reserve(kFirstRoom);
            slots_.push_back(name);
        } else {
            slots_[used_].assign(name);
        }
        ++used_;
        return true;
    }
    bool Contains(const std::string& name) const {
        for (std::size_t i = 0; i < used_; ++i) {
            if (slots_[i] == name) return true;
        }
        return false;
    }
    void Clear() { used_ = 0; }
    std::size_t Size() const { return used_; }

private:
    static constexpr std::size_t kFirstRoom = 4;
    std::vector<std::string> slots_;
    std::size_t used_ = 0;
};

}  // namespace platform
