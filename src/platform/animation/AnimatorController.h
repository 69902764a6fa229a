#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Curve.h"

namespace platform {

// A moment of a clip at which the animator calls a method by name on the components of its object.
// The method takes no argument or one of the three parameters; which one is up to its signature.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, within [0, length]
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// What a curve of a clip drives on its element. Position moves an interface element's anchored
// position (else the local position), scale the local scale, alpha the element's canvas group, colour
// the element's graphic (else its sprite renderer). A field is a number of the clip's owner, which
// reads it itself (a cover's shake radius).
enum class AnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, Alpha,
                              ColorR, ColorG, ColorB, ColorA, Field };

// One keyframe curve of a clip on a named property of the element at `path` below the animated
// object ("" is the object itself).
struct AnimationCurveBinding {
    std::string path;
    std::string property;  // as authored: "position.x", "scale.y", "alpha", "color.a", "field.<name>"
    AnimatedProperty target = AnimatedProperty::Field;
    Curve curve;

    // The target of an authored property name; false for a name that is none.
    static bool ParseProperty(std::string_view property, AnimatedProperty& target);
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time; events at the same time in authoring order
    std::vector<AnimationCurveBinding> curves;  // in authoring order; later curves win on one property

    // The curve on a field of the owner ("field." + name) at the path; null when the clip has none.
    const AnimationCurveBinding* FindField(std::string_view path, std::string_view fieldName) const;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Switches a layer to another state at once (no blending: nothing is drawn in between). With an exit
// time it can be taken only once the state's normalised time has reached it; its conditions must all
// hold. Triggers named in the conditions are used up when it is taken.
struct AnimatorTransition {
    int destination = -1;  // index into the layer's states
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float offset = 0.0f;               // normalised time at which the destination starts
    bool canTransitionToSelf = false;  // only read for any-state transitions
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state of length 0
    float speed = 1.0f;                         // multiplies the animator's speed
    std::vector<AnimatorTransition> transitions;

    float Length() const { return clip ? clip->length : 0.0f; }
    bool Loops() const { return clip && clip->loop && clip->length > 0.0f; }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own

    // By "State" or "Layer.State"; -1 when missing.
    int FindState(std::string_view stateName) const;
    // By the hash of "State" or of "Layer.State".
    int FindState(int stateHash) const;
};

// The authored state machine an Animator runs: parameters and layers of states. Shared, read-only,
// between every animator that uses it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view parameterName) const;
    int FindLayer(std::string_view layerName) const;

    // The hash by which states can be played. Our own (32-bit FNV-1a), stable across runs and machines.
    static int StringToHash(std::string_view text);
};

}  // namespace platform
