#pragma once

#include <string>

// The localization as the shell sees it until the localization subsystem stands: a key answers itself.
class Localization {
public:
    static std::string Get(const std::string& key) { return key; }
    // In debug mode texts show their keys.
    static bool IsDebugMode() { return DebugMode(); }
    static void SetDebugMode(bool value) { DebugMode() = value; }

private:
    static bool& DebugMode() {
        static bool debug = false;
        return debug;
    }
};
