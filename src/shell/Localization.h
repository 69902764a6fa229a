#pragma once

#include <string>

// The localization as the shell sees it until the localization subsystem stands: a key answers itself.
class Localization {
public:
    static std::string Get(const std::string& key) { return key; }
};
