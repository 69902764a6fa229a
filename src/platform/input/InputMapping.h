#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace platform {

// The input-mapping service: actions with an id and a name, each pressed by any of its keys, and the
// keys that act as the back key. Authored as JSON in content ("desktop/input_mapping"):
//
//     {"back": ["Escape"],
//      "actions": [{"id": 105, "name": "ScrollUp", "keys": ["UpArrow", "W"]}, ...],
//      "labels": {"Alpha1": "1", ...}}
//
// Labels are what a key hint shows for a key; a key without one shows its name.
// Ids and names are unique; keys are KeyCode names. Without a mapping no action is ever pressed and
// Escape is the back key.
class InputMapping {
public:
    struct Action {
        int id = 0;
        std::string name;
        std::vector<KeyCode> keys;
    };

    // Replaces the mapping. A text that is not a mapping changes nothing and gives false, with the
    // reason (a key path and what is wrong) in `error`.
    static bool LoadText(std::string_view json, std::string* error = nullptr);
    // "desktop/input_mapping" reads <content>/desktop/input_mapping.json; a missing or bad file is
    // logged and leaves the mapping as it was.
    static bool Load(std::string_view path);
    static void Clear();

    static const std::vector<Action>& Actions();
    static const Action* Find(int id);
    static const Action* Find(std::string_view name);
    // "" for an unknown id.
    static std::string_view ActionName(int id);
    static const std::vector<KeyCode>& BackKeys();
    // The key hint's text of a key: its authored label, else its name.
    static std::string_view KeyLabel(KeyCode key);

    // Whether any key of the action is held, went down or went up this frame; false for an unknown
    // action.
    static bool GetButton(int id);
    static bool GetButtonDown(int id);
    static bool GetButtonUp(int id);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
};

}  // namespace platform
