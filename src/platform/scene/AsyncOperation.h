#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Event.h"

namespace platform {

// Work that completes on a later frame (scene loads). The frame loop polls its step once per frame
// until the step reports completion; a routine can await it.
class AsyncOperation {
public:
    explicit AsyncOperation(std::function<bool()> step) : step_(std::move(step)) {}

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    Event<>& Completed() { return completed_; }

    // Polled by the frame loop; returns whether the operation is now done.
    bool Poll() {
        if (done_) return true;
        if (step_ && !step_()) {
            progress_ = 0.9f;
            return false;
        }
        done_ = true;
        step_ = nullptr;
        completed_.Invoke();
        return true;
    }

private:
    std::function<bool()> step_;
    bool done_ = false;
    float progress_ = 0.0f;
    Event<> completed_;
};

}  // namespace platform
