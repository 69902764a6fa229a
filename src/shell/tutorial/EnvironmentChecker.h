#pragma once

#include <string>
#include <vector>

// Which builds a piece of authored content applies to. Each list names the builds it allows; an empty
// list allows every build.
class EnvironmentChecker {
public:
    struct Build {
        std::string buildState;
        std::string platform;
        std::string store;
        std::string service;
    };
    struct Condition {
        std::vector<std::string> buildStates;
        std::vector<std::string> platforms;
        std::vector<std::string> stores;
        std::vector<std::string> services;
        // True when this build is allowed.
        bool Check() const;
    };

    // This build: the desktop, with no store and no partner service.
    static Build& Current();
};
