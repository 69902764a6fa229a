#pragma once

#include <optional>

// A volley whose shots are spread evenly over a duration: shot k (from 0) is due once the elapsed time
// reaches duration * k / count, so the first is due at once and several can fall due in one frame. The
// caller owns the clock and decides whether it adds the frame's delta before or after asking.
class SpreadVolley {
public:
    SpreadVolley(int count, float duration) : count_(count), duration_(duration) {}

    // Takes the next shot when it is due at `elapsed`; never more than `count` in all, none for a count of
    // 0 or less.
    bool TakeNext(float elapsed) {
        if (fired_ >= count_) {
            return false;
        }
        if (elapsed < duration_ * static_cast<float>(fired_) / static_cast<float>(count_)) {
            return false;
        }
        ++fired_;
        return true;
    }

    // Index of the shot taken last (0 for the first).
    int LastIndex() const { return fired_ - 1; }
    int Fired() const { return fired_; }
    bool Complete() const { return fired_ >= count_; }

    // The wait between shots of a periodic volley; none when there is nothing to fire.
    static std::optional<float> Period(int count, float duration) {
        if (count <= 0) {
            return std::nullopt;
        }
        return duration / static_cast<float>(count);
    }

private:
    int count_;
    float duration_;
    int fired_ = 0;
};
