#pragma once

#include <string>

// New random GUIDs for the player and for item, module and card instances.
class Guid {
public:
    Guid() = delete;
    // A version-4 GUID from the system's generator in its 36-character form,
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
    static std::string NewText();
};
