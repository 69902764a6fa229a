/*
 * Puts the category in brackets before each message and hands the finished line to the platform
 * log at the matching level.
 */
#include "masterdata/MasterDataLog.h"

#include "platform/device/Log.h"

#include <string>

namespace {
std::string Format(std::string_view category, std::string_view message) {
    std::string line;
    // The extra 3 is the two brackets and the space, so the appends below fit without growing the
    // string.
    line.reserve(category.size() + message.size() + 3);
    line.append("[").append(category).append("] ").append(message);
    return line;
}
} // namespace

void MasterDataLog::Info(std::string_view category, std::string_view message) {
    platform::Log::Info(Format(category, message));
}

void MasterDataLog::Warning(std::string_view category, std::string_view message) {
    platform::Log::Warning(Format(category, message));
}

void MasterDataLog::Error(std::string_view category, std::string_view message) {
    platform::Log::Error(Format(category, message));
}
