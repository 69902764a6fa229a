#pragma once

#include <functional>
#include <string_view>

#include "foundation/Poolable.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A pooled object driven by its state machine: busy from Play until Stop or until its clip's end calls
// OnFinish. The stored callback runs at most once.
class PoolableAnimator : public platform::Component, public OrvAsset::Poolable {
public:
    using Callback = std::function<void()>;

    platform::Ref<platform::Animator> animator;

    PoolableAnimator();

    platform::Animator* Animator() const { return animator.Get(); }
    bool IsUsing() const override { return isUsing; }

    void Play(Callback onFinish);
    void Play(std::string_view stateName, Callback onFinish);
    void Play(int stateHash, Callback onFinish);
    void Stop();
    // The clip's end: the object stays shown.
    void OnFinish();

private:
    void Finish();

    Callback onFinish;
    bool isUsing = false;
};
