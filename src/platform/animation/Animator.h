#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/animation/AnimatorController.h"

namespace platform {

enum class AnimatorUpdateMode {
    Normal,        // scaled time: stands still while the time scale is 0
    UnscaledTime,  // real time, for interface animations that play while the game is paused
};

// An object's animation state machine: named states on layers, each playing a clip of a length, and
// bool, float, int and trigger parameters that transitions test. Nothing is drawn; what counts is the
// time in each state and the clip events, which call methods by name on the components of the
// animator's own object (see AnimationEvents).
//
// When it runs: in the animator's LateUpdate, so after every Update and routine of the frame, with the
// frame's scaled delta time (or the real one, see AnimatorUpdateMode) times Speed() times the state's
// own speed. A disabled animator, or one on an inactive object, neither advances nor fires events.
//
// Events: an event at time t of a clip fires exactly once per pass of the clip, on the frame whose
// advance crosses t: each frame covers the interval (time before, time after], and the start of a
// state, at the moment it is entered, is covered by its first advance. Speed changes and pauses only
// change how far a frame moves, so they can neither skip an event nor fire it twice. A looping clip
// fires its events again on every pass, each pass in order. When one frame crosses several events,
// they fire in order of time (a later pass after an earlier one; equal times in authoring order),
// layer after layer. If an event disables or destroys the animator, deactivates its object, plays a
// state, rebinds it or changes its controller, the events still due in that frame are dropped.
//
// Enabling resets: each time the animator becomes enabled (and active) it rebinds, so a pooled
// object starts its default state afresh; SetKeepStateOnDisable(true) turns that off.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The state machine to run; every layer starts in its default state and every parameter at its
    // default.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Switches to the named state ("State" or "Layer.State") on the layer, or with layer -1 on the first
    // layer that has it. With a normalised time the state starts there (1 is the end of the first
    // pass); without one, a state that is already current goes on where it is and any other starts
    // from 0. Events from the start point on fire from the next advance. An unknown state or layer
    // logs a warning and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, std::string_view state) const;
    bool HasState(int layer, int stateHash) const;
    static int StringToHash(std::string_view name);

    // Back to the default pose and values: every layer in its default state at time 0, every
    // parameter at its default. The speed is kept.
    void Rebind();

    float Speed() const { return speed_; }
    // Negative and non-finite speeds are taken as 0 (no reverse playback).
    void SetSpeed(float speed);

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Parameters are those the controller declares; an unknown name or a parameter of another type
    // logs a warning and changes nothing, and reads as 0 or false. A trigger stays set until a
    // transition that tests it is taken or it is reset.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    int LayerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    // Empty when the layer does not exist or has no state.
    std::string CurrentStateName(int layer = 0) const;
    // Time in the current state as a fraction of its clip's length: 1.5 is halfway through the second
    // pass of a looping clip, and a clip that does not loop goes on counting past 1 while it stays. A
    // state of length 0 is always at its end (1). During an event it is the event's own time.
    float CurrentNormalizedTime(int layer = 0) const;
    float CurrentStateLength(int layer = 0) const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        double time = 0.0;  // seconds in the state, counted across passes
        bool fresh = true;  // the start point has not been covered by an advance yet
    };

    void ResetLayers();
    void ResetParameters();
    void Changed() { ++generation_; }
    ParameterValue* Parameter(std::string_view name, AnimatorParameterType type);
    const ParameterValue* Parameter(std::string_view name, AnimatorParameterType type) const;
    void PlayState(int layer, int state, float normalizedTime);

    // Frame advance. Each returns false when an event changed the animator so that the rest of the
    // frame must be dropped (and `this` may be gone).
    void Advance(float deltaSeconds);
    bool AdvanceLayer(int layer, double delta);
    bool TryTransition(int layer);
    bool Eligible(int layer, const AnimatorTransition& transition) const;
    void Enter(int layer, const AnimatorTransition& transition);
    bool FireEvents(int layer, const AnimatorState& state, double from, double to, bool includeFrom);
    bool Fire(int layer, const AnimationClip& clip, const AnimationEvent& event, double at);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    uint64_t generation_ = 0;  // bumped by every change from outside the frame advance
};

}  // namespace platform
