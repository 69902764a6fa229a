/*
 * Compares the running build with authored allow lists; all four lists must admit it, by exact,
 * case-sensitive match. Current returns one shared, changeable Build, so an edit through it
 * affects later checks.
 */
#include "shell/tutorial/EnvironmentChecker.h"

#include <algorithm>

namespace {

bool Allows(const std::vector<std::string>& allowed, const std::string& value) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

}  // namespace

EnvironmentChecker::Build& EnvironmentChecker::Current() {
#if GAME_DEV_BUILD
    static Build build{"Develop", "Desktop", "None", "None"};
#else
    static Build build{"Real", "Desktop", "None", "None"};
#endif
    return build;
}

// A condition listing just "Develop" as build state passes with GAME_DEV_BUILD and fails without
// it.
bool EnvironmentChecker::Condition::Check() const {
    const Build& build = Current();
    return Allows(buildStates, build.buildState) && Allows(platforms, build.platform) &&
           Allows(stores, build.store) && Allows(services, build.service);
}
