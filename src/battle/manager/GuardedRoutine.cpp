/*
 * Awaits a routine and turns whatever it throws into text in a shared string, which success leaves
 * untouched.
 */
#include "battle/manager/GuardedRoutine.h"

platform::Routine GuardedRoutine(platform::Routine routine, std::shared_ptr<std::string> failure) {
    try {
        co_await std::move(routine);
    } catch (const std::exception& error) {
        *failure = error.what();
    } catch (...) {
        *failure = "unknown error";
    }
}
