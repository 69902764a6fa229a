/*
 * Runs an animation controller: each layer has a current state and a time in it, in seconds.
 * LateUpdate feeds the frame's time to Advance, which takes the layers in order; AdvanceLayer
 * alternates between taking transitions and moving time forward, firing the clip events it passes.
 * Parameters set by name decide which transitions may be taken and are shared by the layers. An
 * event handler can change or destroy the animator in the middle of this walk, so the functions
 * below Advance report false when it has to end.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"

namespace platform {

namespace {

// Bounds on one layer's work in one frame, so that authored loops of empty states or a tiny looping
// clip under a huge step cannot hang the frame; what lies beyond is dropped.
constexpr int kMaxStepsPerFrame = 64;
// A double, because the pass count is compared with it before the cast to int, which a huge count
// would overflow.
constexpr double kMaxPassesPerStep = 1000.0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

double ExitPoint(const AnimatorTransition& transition, const AnimatorState& state) {
    return static_cast<double>(transition.exitTime) * static_cast<double>(state.Length());
}

// An event placed outside the clip is moved to its nearer end, so it still fires. The length must
// not be negative.
double EventTime(const AnimationEvent& event, double length) {
    return std::clamp(static_cast<double>(event.time), 0.0, length);
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

// The controller is stored first, since both resets read their sizes and defaults from it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    ResetLayers();
    Changed();
}

void Animator::ResetLayers() {
    layers_.assign(controller_ ? controller_->layers.size() : 0, LayerState{});
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers[i];
        const int count = static_cast<int>(layer.states.size());
        // A default state out of range falls back to the first state; -1 marks a layer without
        // states, which AdvanceLayer leaves alone.
        layers_[i].state =
            layer.defaultState >= 0 && layer.defaultState < count ? layer.defaultState : (count > 0 ? 0 : -1);
    }
}

// Keeps parameters_ in step with the controller's list, index by index; lookups and transition
// conditions use one index for both. A trigger starts unset whatever its default says.
void Animator::ResetParameters() {
    parameters_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        parameters_.push_back(
            {p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
    }
}

void Animator::Rebind() {
    ResetParameters();
    ResetLayers();
    Changed();
}

// Without keepStateOnDisable_, enabling discards parameter values as well as the current states,
// so values set while disabled are lost.
void Animator::OnEnable() {
    if (!keepStateOnDisable_) Rebind();
}

// Negative, infinite and NaN speeds become zero, which halts the animator, as Advance ignores a
// step that is not positive.
void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// Layer -1 searches the layers from the first and plays the state on the first one that has it;
// the others go on unchanged.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator(" + GetGameObject().Name() + ").Play: no controller to play '" +
                     std::string(state) + "' on");
        return;
    }
    if (layer < -1 || layer >= LayerCount()) {
        Log::Warning("Animator(" + GetGameObject().Name() + ").Play: no layer " + std::to_string(layer) +
                     " for state '" + std::string(state) + "'");
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = first; i <= last; ++i) {
        const int index = controller_->layers[i].FindState(state);
        if (index >= 0) {
            PlayState(i, index, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator(" + GetGameObject().Name() + ").Play: state '" + std::string(state) +
                 "' could not be found");
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator(" + GetGameObject().Name() + ").Play: no controller to play state hash " +
                     std::to_string(stateHash) + " on");
        return;
    }
    if (layer < -1 || layer >= LayerCount()) {
        Log::Warning("Animator(" + GetGameObject().Name() + ").Play: no layer " + std::to_string(layer) +
                     " for state hash " + std::to_string(stateHash));
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = first; i <= last; ++i) {
        const int index = controller_->layers[i].FindState(stateHash);
        if (index >= 0) {
            PlayState(i, index, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator(" + GetGameObject().Name() + ").Play: state hash " + std::to_string(stateHash) +
                 " could not be found");
}

// Expects indices already checked by the caller.
void Animator::PlayState(int layer, int state, float normalizedTime) {
    LayerState& current = layers_[layer];
    // Negative infinity asks to keep the current time: nothing happens if the state is already
    // playing, and otherwise the state starts at zero.
    const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (keepTime && current.state == state) return;
    const double start = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0;
    // Turns the normalized start into seconds: 0.5 in a 2 second state gives 1.0. The final true
    // marks the state as fresh, so the next advance fires the events lying exactly on the start.
    current = {state, start * controller_->layers[layer].states[state].Length(), true};
    Changed();
}

bool Animator::HasState(int layer, std::string_view state) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return false;
    return controller_->layers[layer].FindState(state) >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return false;
    return controller_->layers[layer].FindState(stateHash) >= 0;
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
    // Casting const away is sound because this overload is called on a non-const animator; the
    // checks then live in one place.
    return const_cast<ParameterValue*>(std::as_const(*this).Parameter(name, type));
}

// Gives null after a warning when the name is unknown or the type differs; setters then do nothing
// and getters return false or zero. Int and Float do not stand in for each other.
const Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("Animator(" + GetGameObject().Name() + "): parameter '" + std::string(name) +
                     "' does not exist");
        return nullptr;
    }
    if (controller_->parameters[index].type != type) {
        Log::Warning("Animator(" + GetGameObject().Name() + "): parameter '" + std::string(name) +
                     "' is not a " + TypeName(type));
        return nullptr;
    }
    return &parameters_[index];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Bool)) p->b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Bool);
    return p && p->b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Float)) p->f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Int)) p->i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Int);
    return p ? p->i : 0;
}

// A trigger shares the bool slot and stays set until a transition with a condition on it is taken,
// ResetTrigger is called or the parameters are reset.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger)) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger)) p->b = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger);
    return p && p->b;
}

// Zero without a controller, so a layer index that passes the range check also shows that
// controller_ is set.
int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

std::string Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return {};
    return controller_->layers[layer].states[layers_[layer].state].name;
}

// Time is not wrapped at the end of a pass: 5 seconds into a 2 second loop gives 2.5. A state
// without length counts as finished.
float Animator::CurrentNormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return 0.0f;
    const double length = controller_->layers[layer].states[layers_[layer].state].Length();
    return length > 0.0 ? static_cast<float>(layers_[layer].time / length) : 1.0f;
}

float Animator::CurrentStateLength(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return 0.0f;
    return controller_->layers[layer].states[layers_[layer].state].Length();
}

void Animator::LateUpdate() {
    // Running here, after the frame's updates, lets parameters set in them take effect in the same
    // frame. Unscaled time keeps the animator going while the time scale is zero.
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float deltaSeconds) {
    const double delta = static_cast<double>(deltaSeconds) * speed_;
    // Written as a negation so that a NaN step is refused as well.
    if (!controller_ || !(delta > 0.0)) return;
    // Held here so that an event replacing the controller leaves the data being walked alive.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    for (int i = 0; i < static_cast<int>(controller->layers.size()); ++i) {
        // After a false result the animator may no longer exist, so no member is touched and the
        // remaining layers wait for the next advance.
        if (!AdvanceLayer(i, delta)) return;
    }
}

// Returns false when an event has ended the walk, and true when the layer is done for this frame.
// The references to the layer and its states stay valid through events because Advance holds the
// controller.
bool Animator::AdvanceLayer(int layerIndex, double delta) {
    const AnimatorLayer& layer = controller_->layers[layerIndex];
    double remaining = delta;
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        // Read anew in each step, as a transition may have changed the state.
        const int stateIndex = layers_[layerIndex].state;
        if (stateIndex < 0 || stateIndex >= static_cast<int>(layer.states.size())) return true;
        const AnimatorState& state = layer.states[stateIndex];
        if (layers_[layerIndex].fresh) {
            // Cleared before the events fire, so a handler that starts a state leaves its new mark
            // in place. The span covers just the start time, which the ordinary spans below leave
            // out; an event at time 0 would otherwise be missed.
            layers_[layerIndex].fresh = false;
            const double start = layers_[layerIndex].time;
            if (!FireEvents(layerIndex, state, start, start, true)) return false;
        }
        // Taking a transition costs a step but no time. The new state is then treated like any
        // other, so several short states can pass in one frame.
        if (TryTransition(layerIndex)) continue;

        const double speed = std::isfinite(state.speed) && state.speed > 0.0f ? state.speed : 0.0;
        // Checked after the transitions, so that one falling due exactly at the end of the frame's
        // time is still taken in this frame.
        if (!(remaining > 0.0) || speed <= 0.0) return true;
        const double from = layers_[layerIndex].time;
        const double to = from + remaining * speed;
        // At a very large time a tiny step can vanish in rounding; without this check the steps
        // would be spent on no progress.
        if (!(to > from)) return true;
        // Stop at the first exit time ahead whose conditions hold, so the transition lands exactly there
        // and the rest of the frame's time goes on in the next state.
        double stop = to;
        for (const AnimatorTransition& transition : state.transitions) {
            if (!transition.hasExitTime || !Eligible(layerIndex, transition)) continue;
            const double at = ExitPoint(transition, state);
            // Exit times at or before the current time need no stop, since TryTransition has just
            // dealt with them.
            if (at > from && at < stop) stop = at;
        }
        if (!FireEvents(layerIndex, state, from, stop, false)) return false;
        // Set after the events, because Fire moves the time to each event; when one ends the walk,
        // the time stays as the handler left it.
        layers_[layerIndex].time = stop;
        // Dividing by the speed turns state time back into frame time. At speed 2, from 0.5 with
        // 0.4 left would reach 1.3; a stop at 1.0 uses 0.25 and leaves 0.15. Reaching the full
        // target gives exactly zero, free of rounding residue.
        remaining = stop == to ? 0.0 : remaining - (stop - from) / speed;
    }
    return true;
}

// All conditions must hold, so a transition without conditions is always eligible if its
// destination exists. A bad parameter index makes it ineligible. Exit time is left to the callers.
bool Animator::Eligible(int layerIndex, const AnimatorTransition& transition) const {
    const AnimatorLayer& layer = controller_->layers[layerIndex];
    if (transition.destination < 0 || transition.destination >= static_cast<int>(layer.states.size()))
        return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.parameter < 0 || condition.parameter >= static_cast<int>(parameters_.size()))
            return false;
        const AnimatorParameterType type = controller_->parameters[condition.parameter].type;
        const ParameterValue& value = parameters_[condition.parameter];
        // Ints are compared as floats, which is exact up to 16777216 in magnitude.
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value.b; break;
        case AnimatorConditionMode::IfNot: holds = !value.b; break;
        case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = number == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within each list the first ready one
// wins, so the authored order is the priority.
bool Animator::TryTransition(int layerIndex) {
    const AnimatorLayer& layer = controller_->layers[layerIndex];
    const LayerState& current = layers_[layerIndex];
    const AnimatorState& state = layer.states[current.state];
    auto ready = [&](const AnimatorTransition& transition) {
        // Once passed, the exit time stays open: a condition that turns true later lets the
        // transition go at once instead of waiting for the next pass.
        if (transition.hasExitTime && current.time < ExitPoint(transition, state)) return false;
        return Eligible(layerIndex, transition);
    };
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        // Without this, a condition that stays true would restart the state again and again.
        if (transition.destination == current.state && !transition.canTransitionToSelf) continue;
        if (ready(transition)) {
            Enter(layerIndex, transition);
            return true;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        if (ready(transition)) {
            Enter(layerIndex, transition);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int layerIndex, const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller_->parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            // Just the triggers named by the taken transition are used up. As layers share the
            // parameters, a trigger taken by one layer is already unset for the layers after it.
            parameters_[condition.parameter].b = false;
        }
    }
    const AnimatorState& next = controller_->layers[layerIndex].states[transition.destination];
    const double offset =
        std::isfinite(transition.offset) && transition.offset > 0.0f ? transition.offset : 0.0;
    // The offset is a fraction of the next state's length: 0.25 of 2 seconds starts it at 0.5.
    // Marking it fresh fires the events at that point.
    layers_[layerIndex] = {transition.destination, offset * next.Length(), true};
}

// Fires the events after from and up to to, both in unwrapped state time. Returns false as soon as
// Fire does, leaving the later events unfired.
bool Animator::FireEvents(int layerIndex, const AnimatorState& state, double from, double to,
                          bool includeFrom) {
    const AnimationClip* clip = state.clip.get();
    if (clip == nullptr || clip->events.empty()) return true;
    const double length = clip->length > 0.0f ? clip->length : 0.0;
    // Leaving out the start while including the end makes an event on the border between two steps
    // fire once, in the earlier step.
    auto due = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };

    if (!state.Loops()) {
        for (const AnimationEvent& event : clip->events) {
            const double at = EventTime(event, length);
            if (due(at) && !Fire(layerIndex, *clip, event, at)) return false;
        }
        return true;
    }
    const double firstPass = std::floor(from / length);
    // Counts the passes touched. With length 2, from 1.5 to 4.5 touches passes 0, 1 and 2; an
    // event at 0.5 falls at 0.5, 2.5 and 4.5, and the last two fire. A zero length gives a
    // non-finite count, which the next check rejects.
    const double passes = std::floor(to / length) - firstPass + 1.0;
    // Past 2^53 a pass number no longer moves by one; such times only come from absurd speeds.
    if (!std::isfinite(passes) || !(firstPass < 9.0e15)) return true;
    const int count = static_cast<int>(std::min(passes, kMaxPassesPerStep));
    if (passes > kMaxPassesPerStep) {
        Log::Warning("Animator(" + GetGameObject().Name() + "): clip '" + clip->name +
                     "' looped too often in one frame; later passes fire no events");
    }
    for (int k = 0; k < count; ++k) {
        const double pass = firstPass + k;
        // Events fire in the clip's list order within a pass; they are not sorted by time here.
        for (const AnimationEvent& event : clip->events) {
            const double at = pass * length + EventTime(event, length);
            if (due(at) && !Fire(layerIndex, *clip, event, at)) return false;
        }
    }
    return true;
}

bool Animator::Fire(int layerIndex, const AnimationClip& clip, const AnimationEvent& event, double at) {
    // A handler that asks for the current time sees the event's moment, not the end of the frame's
    // step.
    layers_[layerIndex].time = at;
    // Compared after the call to tell whether the handler changed the animator underneath the
    // walk.
    const uint64_t generation = generation_;
    const Ref<Animator> self(this);
    const int called =
        AnimationEvents::Send(GetGameObject(), event.functionName,
                              {event.intParameter, event.floatParameter, event.stringParameter});
    // The handler may have destroyed this animator, so this test must precede any use of a member.
    if (!self) return false;
    if (called == 0) {
        Log::Error("AnimationEvent '" + event.functionName + "' on animation '" + clip.name + "' of '" +
                   GetGameObject().Name() + "' has no receiver");
    }
    // A handler that disables the component or its object also ends the walk, so no further events
    // fire from it in this advance.
    return generation_ == generation && IsActiveAndEnabled();
}

}  // namespace platform
