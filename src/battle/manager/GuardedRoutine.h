#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scene/Routine.h"

// A step of the start routine that cannot go on; the routine gives the battle up.
class GameStartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a routine and records what it throws instead of passing it on, so a waiter learns of the failure.
platform::Routine GuardedRoutine(platform::Routine routine, std::shared_ptr<std::string> failure);
