#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {

class AnimatorController;

// An object's animation state machine: named states on layers, each playing a clip of a length,
// with bool, float, int and trigger parameters. It advances on scaled time in its LateUpdate and
// fires the clip events it passes by calling methods by name on the components of its object.
// A disabled animator neither advances nor fires events.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The state machine to run; the animator starts each layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Switches to the named state ("Layer.State" or "State"), on the given layer or, with -1, on the
    // first layer that has it. Without a normalised time a state that is already playing goes on where
    // it is; any other starts from 0. An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, std::string_view state) const;
    // Back to the default pose and values: every layer in its default state at time 0, every
    // parameter at its default.
    void Rebind();

    float Speed() const { return speed_; }
    void SetSpeed(float speed);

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
    std::string CurrentStateName(int layer = 0) const;
    // Time in the current state as a fraction of its clip's length: 1.5 is halfway through the
    // second pass of a looping clip.
    float CurrentNormalizedTime(int layer = 0) const;

private:
    struct Parameter;
    struct LayerState;

    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void ResetLayers();
    void ResetParameters();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
};

}  // namespace platform
