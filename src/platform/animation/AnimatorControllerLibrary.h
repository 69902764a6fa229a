#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace platform {

// Animator controllers authored as JSON in the content folder, loaded by path ("animation/boss_alert"
// reads <content>/animation/boss_alert.json) and shared: each path is read once, a miss included.
//
//     {
//       "parameters": [{"name": "close", "type": "Bool", "default": false}],
//       "clips": {"open": {"length": 0.5, "events": [{"time": 0.5, "function": "OnOpened"}]},
//                 "idle": {"length": 1, "loop": true},
//                 "close": {"length": 0.4, "curves": [{"path": "Panel", "property": "position.y",
//                                                      "keys": [[0, 720], [0.4, 0, -1800, 0]]}]}},
//       "layers": [{"name": "Base Layer", "defaultState": "open",
//                   "states": [{"name": "open", "clip": "open",
//                               "transitions": [{"to": "idle", "exitTime": 1}]},
//                              {"name": "idle", "clip": "idle", "speed": 1}],
//                   "anyState": [{"to": "open", "conditions": [{"parameter": "close", "mode": "If"}]}]}]
//     }
//
// Curve keys are [time, value] (flat tangents) or [time, value, inTangent, outTangent], rising in
// time; properties are those of AnimatedProperty ("position.x", "alpha", "color.a", "field.<name>", ...).
// Parameter types: Float, Int, Bool, Trigger. Event parameters: "int", "float", "string". Condition
// modes: If, IfNot (bool, trigger), Greater, Less (float, int), Equals, NotEqual (int). A transition
// needs conditions or an exit time. A state without "clip" is empty (length 0). The default state
// is the first one unless named. Names must be unique within their list; references must resolve.
class AnimatorControllerLibrary {
public:
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // Null with the reason in `error` (a key path and what is wrong) when the text is not a valid
    // controller.
    static std::shared_ptr<AnimatorController> Parse(std::string_view jsonText, std::string* error = nullptr);
};

}  // namespace platform
