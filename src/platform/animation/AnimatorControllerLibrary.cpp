/*
 * Loads animator controllers from JSON content and shares one object per path. Load looks in the
 * cache, then reads the file and hands its text to Parse, which fills the plain file records and
 * lets Build turn them into a controller. Build works from parameters to clips to layers, since
 * states refer to clips and transitions refer to parameters and states by name. The first problem
 * throws a JsonError that carries its place in the file; Parse catches it, so a caller gets either
 * a complete controller or null.
 */
#include "platform/animation/AnimatorControllerLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/scene/Singleton.h"
#include "platform/device/Storage.h"

namespace platform {

namespace {

// The file's shape, read strictly; Build then resolves names and checks what a record cannot.
struct EventFile {
    float time = 0.0f;
    std::string function;
    // The three parameters have the JSON names "int", "float" and "string", which differ from the
    // member names.
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("time", &EventFile::time), JsonField("function", &EventFile::function),
            JsonField("int", &EventFile::intParameter), JsonField("float", &EventFile::floatParameter),
            JsonField("string", &EventFile::stringParameter));
    }
};

struct CurveFile {
    std::string path;
    std::string property;
    // The inner lists have no fixed length here; BuildCurve accepts two or four numbers.
    std::vector<std::vector<float>> keys;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("path", &CurveFile::path), JsonField("property", &CurveFile::property),
                               JsonField("keys", &CurveFile::keys));
    }
};

struct ClipFile {
    float length = 0.0f;
    bool loop = false;
    std::vector<EventFile> events;
    std::vector<CurveFile> curves;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("length", &ClipFile::length), JsonField("loop", &ClipFile::loop),
                               JsonField("events", &ClipFile::events), JsonField("curves", &ClipFile::curves));
    }
};

struct ParameterFile {
    std::string name;
    std::string type;
    // Kept as raw JSON because the kind of value allowed depends on the type field; BuildParameter
    // checks it once the type is known.
    nlohmann::ordered_json defaultValue;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("name", &ParameterFile::name),
                               JsonField("type", &ParameterFile::type),
                               JsonField("default", &ParameterFile::defaultValue));
    }
};

struct ConditionFile {
    std::string parameter;
    std::string mode;
    float threshold = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("parameter", &ConditionFile::parameter),
                               JsonField("mode", &ConditionFile::mode),
                               JsonField("threshold", &ConditionFile::threshold));
    }
};

struct TransitionFile {
    std::string to;
    // Optional so that an exit time of 0 can be told from none: 0 still counts as an exit time,
    // while none leaves the transition to its conditions alone.
    std::optional<float> exitTime;
    float offset = 0.0f;
    bool canTransitionToSelf = false;
    std::vector<ConditionFile> conditions;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("to", &TransitionFile::to),
                               JsonField("exitTime", &TransitionFile::exitTime),
                               JsonField("offset", &TransitionFile::offset),
                               JsonField("canTransitionToSelf", &TransitionFile::canTransitionToSelf),
                               JsonField("conditions", &TransitionFile::conditions));
    }
};

struct StateFile {
    std::string name;
    // Empty means a state without a clip, which has length 0; any other name must be a key of the
    // file's clips.
    std::string clip;
    float speed = 1.0f;
    std::vector<TransitionFile> transitions;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("name", &StateFile::name), JsonField("clip", &StateFile::clip),
                               JsonField("speed", &StateFile::speed),
                               JsonField("transitions", &StateFile::transitions));
    }
};

struct LayerFile {
    std::string name;
    // Empty selects the first state.
    std::string defaultState;
    std::vector<StateFile> states;
    std::vector<TransitionFile> anyState;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("name", &LayerFile::name), JsonField("defaultState", &LayerFile::defaultState),
            JsonField("states", &LayerFile::states), JsonField("anyState", &LayerFile::anyState));
    }
};

struct ControllerFile {
    std::string name;
    std::vector<ParameterFile> parameters;
    // Keyed by clip name, which is how states refer to a clip and where the built clip gets its
    // name.
    std::map<std::string, ClipFile> clips;
    std::vector<LayerFile> layers;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("name", &ControllerFile::name), JsonField("parameters", &ControllerFile::parameters),
            JsonField("clips", &ControllerFile::clips), JsonField("layers", &ControllerFile::layers));
    }
};

// Never returns, so functions that choose a value can end in a call to it without a return
// statement. The message reads like "layers[0].states[2].speed: must be 0 or more".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonError(where + ": " + what);
}

// Calls nest to build a path: Indexed("layers", 0) + ".states" passed on with 2 gives
// "layers[0].states[2]".
std::string Indexed(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Names are matched exactly, case included.
AnimatorParameterType ParameterType(const std::string& text, const std::string& where) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    Fail(where + ".type", "unknown parameter type '" + text + "'");
}

AnimatorParameter BuildParameter(const ParameterFile& file, const std::string& where) {
    AnimatorParameter parameter;
    parameter.name = file.name;
    parameter.type = ParameterType(file.type, where);
    const auto& value = file.defaultValue;
    // A null default keeps the struct's own values: 0, 0 and false.
    if (value.is_null()) return parameter;
    const std::string at = where + ".default";
    switch (parameter.type) {
    case AnimatorParameterType::Float:
        // Whole numbers pass as well, so a float default may be written as 1.
        if (!value.is_number()) Fail(at, "expected a number");
        parameter.defaultFloat = value.get<float>();
        // A number such as 1e39 is valid JSON but becomes infinite as a float.
        if (!std::isfinite(parameter.defaultFloat)) Fail(at, "out of float range");
        break;
    case AnimatorParameterType::Int:
        // The JSON type decides, not the value: 3 is accepted and 3.0 is refused.
        if (!value.is_number_integer()) Fail(at, "expected an integer");
        if (value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
            Fail(at, "out of int range");
        parameter.defaultInt = value.get<int>();
        break;
    case AnimatorParameterType::Bool:
        if (!value.is_boolean()) Fail(at, "expected true or false");
        parameter.defaultBool = value.get<bool>();
        break;
    // Reached only with a default that is not null, so even false is refused for a trigger.
    case AnimatorParameterType::Trigger: Fail(at, "a trigger has no default");
    }
    return parameter;
}

// Ties each mode to the parameter types it can test, so a condition in a built controller never
// compares a flag with a threshold. Equals and NotEqual are for Int alone; a Float has only
// Greater and Less.
AnimatorConditionMode ConditionMode(const std::string& text, AnimatorParameterType type,
                                    const std::string& where) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool number = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    if (text == "If" && flag) return AnimatorConditionMode::If;
    if (text == "IfNot" && flag) return AnimatorConditionMode::IfNot;
    if (text == "Greater" && number) return AnimatorConditionMode::Greater;
    if (text == "Less" && number) return AnimatorConditionMode::Less;
    if (text == "Equals" && type == AnimatorParameterType::Int) return AnimatorConditionMode::Equals;
    if (text == "NotEqual" && type == AnimatorParameterType::Int) return AnimatorConditionMode::NotEqual;
    // A misspelt mode also ends up here, since it matches none of the lines above.
    Fail(where + ".mode", "mode '" + text + "' does not fit a " +
                              (flag ? std::string("bool or trigger") : std::string("number")) + " parameter");
}

// The controller must already hold all its parameters, because conditions are stored as indices
// into them. The destination is looked up in the file's layer rather than the built one, and by
// its plain name only, without a "Layer." prefix.
AnimatorTransition BuildTransition(const TransitionFile& file, const AnimatorController& controller,
                                   const LayerFile& layer, bool anyState, const std::string& where) {
    AnimatorTransition transition;
    const auto target = std::find_if(layer.states.begin(), layer.states.end(),
                                     [&file](const StateFile& s) { return s.name == file.to; });
    if (target == layer.states.end()) Fail(where + ".to", "no state '" + file.to + "' in this layer");
    // The position in the file serves as the index into the built layer, because Build appends
    // exactly one state per entry in the same order. Skipping or reordering states there would
    // send transitions to the wrong state.
    transition.destination = static_cast<int>(target - layer.states.begin());
    if (file.exitTime) {
        if (anyState) Fail(where + ".exitTime", "an any-state transition has no exit time");
        // The negated comparison also refuses NaN, which a plain "< 0" would let through. Values
        // above 1 are allowed: 2.5 is halfway through the third pass of a looping clip.
        if (!(*file.exitTime >= 0.0f)) Fail(where + ".exitTime", "must be 0 or more");
        transition.hasExitTime = true;
        transition.exitTime = *file.exitTime;
    }
    if (!(file.offset >= 0.0f)) Fail(where + ".offset", "must be 0 or more");
    transition.offset = file.offset;
    transition.canTransitionToSelf = file.canTransitionToSelf;
    for (size_t i = 0; i < file.conditions.size(); ++i) {
        const std::string at = Indexed(where + ".conditions", i);
        const ConditionFile& c = file.conditions[i];
        // Turning the name into an index here means a condition can be tested without a string
        // lookup; it also requires that parameters are not reordered afterwards.
        const int parameter = controller.FindParameter(c.parameter);
        if (parameter < 0) Fail(at + ".parameter", "no parameter '" + c.parameter + "'");
        transition.conditions.push_back(
            {parameter, ConditionMode(c.mode, controller.parameters[parameter].type, at), c.threshold});
    }
    // Without either there would be nothing to hold the transition back, and it could be taken the
    // moment its source state is entered.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Fail(where, "a transition needs conditions or an exit time");
    }
    return transition;
}

// Keys are [time, value] or [time, value, inTangent, outTangent]; times rise strictly.
AnimationCurveBinding BuildCurve(const CurveFile& file, const std::string& where) {
    AnimationCurveBinding binding;
    binding.path = file.path;
    binding.property = file.property;
    // Also sets binding.target. Any name after "field." passes, since the fields belong to the
    // clip's owner and are not known here.
    if (!AnimationCurveBinding::ParseProperty(file.property, binding.target)) {
        Fail(where + ".property", "unknown property '" + file.property + "'");
    }
    if (file.keys.empty()) Fail(where + ".keys", "a curve needs a key");
    std::vector<Keyframe> keys;
    for (size_t k = 0; k < file.keys.size(); ++k) {
        const std::string at = Indexed(where + ".keys", k);
        const std::vector<float>& key = file.keys[k];
        // The size is checked before any element is read, so key[0] and key[1] exist below, and
        // key[2] and key[3] exist whenever the size is 4.
        if (key.size() != 2 && key.size() != 4) Fail(at, "a key is [time, value] or [time, value, in, out]");
        if (!std::isfinite(key[0]) || !std::isfinite(key[1])) Fail(at, "out of float range");
        // Equal times are refused too: keys at 0, 0.5 and 0.5 fail at keys[2]. A jump in value is
        // written with an infinite tangent instead.
        if (!keys.empty() && !(key[0] > keys.back().time)) Fail(at, "keys must rise in time");
        // An infinite tangent is the curve's step; NaN is no slope.
        if (key.size() == 4 && (std::isnan(key[2]) || std::isnan(key[3]))) Fail(at, "a tangent is not a number");
        // A key of two numbers gets flat tangents, so the curve has slope 0 there.
        keys.emplace_back(key[0], key[1], key.size() == 4 ? key[2] : 0.0f, key.size() == 4 ? key[3] : 0.0f);
    }
    binding.curve = Curve(std::move(keys));
    return binding;
}

// Checks the events against the clip's length and puts them in the order that AnimationClip
// promises its readers.
std::shared_ptr<AnimationClip> BuildClip(const std::string& name, const ClipFile& file,
                                         const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // A length of 0 is allowed; its events can then only be at time 0, and Loops() is false even
    // with the loop flag set.
    if (!(file.length >= 0.0f)) Fail(where + ".length", "must be 0 or more");
    clip->length = file.length;
    clip->loop = file.loop;
    for (size_t i = 0; i < file.events.size(); ++i) {
        const std::string at = Indexed(where + ".events", i);
        const EventFile& e = file.events[i];
        if (e.function.empty()) Fail(at + ".function", "an event needs a function name");
        // Both ends are included, so an event may sit exactly on the clip's last moment.
        if (!(e.time >= 0.0f && e.time <= file.length)) Fail(at + ".time", "outside the clip");
        clip->events.push_back({e.time, e.function, e.intParameter, e.floatParameter, e.stringParameter});
    }
    // Sorted after the checks, so error indices match the file. The sort must be stable to keep
    // authoring order at equal times: A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Curves keep their authored order because a later one wins on the same property.
    for (size_t i = 0; i < file.curves.size(); ++i) {
        clip->curves.push_back(BuildCurve(file.curves[i], Indexed(where + ".curves", i)));
    }
    return clip;
}

// Throws JsonError on the first problem, and the half-built controller is then released with its
// pointer.
std::shared_ptr<AnimatorController> Build(const ControllerFile& file) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = file.name;
    for (size_t i = 0; i < file.parameters.size(); ++i) {
        const std::string at = Indexed("parameters", i);
        // Looks only at the parameters added so far, so the error names the second declaration.
        if (controller->FindParameter(file.parameters[i].name) >= 0) {
            Fail(at + ".name", "parameter '" + file.parameters[i].name + "' declared twice");
        }
        controller->parameters.push_back(BuildParameter(file.parameters[i], at));
    }
    // Every clip is built, including those no state uses, so a mistake in an unused clip still
    // fails the whole controller. States that name the same clip share one object.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    for (const auto& [name, clip] : file.clips) clips.emplace(name, BuildClip(name, clip, "clips." + name));

    for (size_t l = 0; l < file.layers.size(); ++l) {
        const std::string layerAt = Indexed("layers", l);
        const LayerFile& layerFile = file.layers[l];
        if (controller->FindLayer(layerFile.name) >= 0) Fail(layerAt + ".name", "layer name used twice");
        AnimatorLayer layer;
        layer.name = layerFile.name;
        for (size_t s = 0; s < layerFile.states.size(); ++s) {
            const std::string stateAt = Indexed(layerAt + ".states", s);
            const StateFile& stateFile = layerFile.states[s];
            if (stateFile.name.empty()) Fail(stateAt + ".name", "a state needs a name");
            // The built layer holds just the earlier states at this point, so a hit means a
            // repeat. Names must be unique because transitions and Play find a state by name.
            if (layer.FindState(stateFile.name) >= 0) Fail(stateAt + ".name", "state name used twice");
            AnimatorState state;
            state.name = stateFile.name;
            if (!stateFile.clip.empty()) {
                auto clip = clips.find(stateFile.clip);
                if (clip == clips.end()) Fail(stateAt + ".clip", "no clip '" + stateFile.clip + "'");
                state.clip = clip->second;
            }
            // A speed of 0 is valid and holds the state's time still.
            if (!(stateFile.speed >= 0.0f)) Fail(stateAt + ".speed", "must be 0 or more");
            state.speed = stateFile.speed;
            layer.states.push_back(std::move(state));
        }
        // A second pass, once the layer's states are all in place and named; a transition may
        // therefore lead to a state that comes later in the file.
        for (size_t s = 0; s < layerFile.states.size(); ++s) {
            const auto& transitions = layerFile.states[s].transitions;
            for (size_t t = 0; t < transitions.size(); ++t) {
                const std::string at = Indexed(Indexed(layerAt + ".states", s) + ".transitions", t);
                layer.states[s].transitions.push_back(
                    BuildTransition(transitions[t], *controller, layerFile, false, at));
            }
        }
        for (size_t t = 0; t < layerFile.anyState.size(); ++t) {
            layer.anyStateTransitions.push_back(BuildTransition(layerFile.anyState[t], *controller, layerFile,
                                                                true, Indexed(layerAt + ".anyState", t)));
        }
        // Index 0 also stands for a layer without states, so a reader must check that the layer
        // has any before using it.
        layer.defaultState = 0;
        if (!layerFile.defaultState.empty()) {
            // Goes through FindState, so "Layer.State" is accepted here as well as the plain name.
            layer.defaultState = layer.FindState(layerFile.defaultState);
            if (layer.defaultState < 0)
                Fail(layerAt + ".defaultState", "no state '" + layerFile.defaultState + "'");
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

// Holds shared ownership, so a loaded controller stays alive while its entry does, even when no
// animator uses it.
struct ControllerCache {
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> byPath;
};

}  // namespace

// On failure returns null and writes the message to error, which may be null if the caller does
// not want it; on success error is left as it was. The result is not cached and belongs to the
// caller, which is why Load can still change its name.
std::shared_ptr<AnimatorController> AnimatorControllerLibrary::Parse(std::string_view jsonText,
                                                                     std::string* error) {
    try {
        // A fresh record for each call, so values from another file cannot remain in it.
        ControllerFile file;
        FromJsonText(jsonText, file);
        return Build(file);
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

// Returns the same object for repeated calls with the same path, and null when the file cannot be
// used. The path is compared as written, so two spellings of it are two entries.
std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view path) {
    auto& cache = Singleton<ControllerCache>::Instance().byPath;
    const std::string key(path);
    // The entry found may hold null from an earlier failure, which is returned without another
    // read or log message.
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    std::shared_ptr<AnimatorController> controller;
    // A refused key is logged by ContentFile.
    const std::optional<std::string> file = Storage::ContentFile(key, ".json");
    // Nothing is read when the key was refused; the empty optional then leads past both branches,
    // with the controller still null.
    if (auto bytes = file ? Storage::ReadFile(*file) : std::nullopt) {
        std::string error;
        // The view points into bytes and is needed only during the call; the controller keeps its
        // own strings.
        controller =
            Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
        if (!controller) {
            Log::Error("Animator controller '" + key + "': " + error);
        } else if (controller->name.empty()) {
            // A file without a name takes the last part of its path: "ui/menu/Door" gives "Door".
            // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole key is
            // used. This has to happen before the controller is shared as const.
            controller->name = key.substr(key.rfind('/') + 1);
        }
    } else if (file) {
        Log::Error("Animator controller '" + key + "' not found");
    }
    // Failures are stored too, so a bad path is logged once rather than each time it is asked for.
    // A file corrected later is not picked up while the entry exists.
    cache.emplace(key, controller);
    return controller;
}

}  // namespace platform
