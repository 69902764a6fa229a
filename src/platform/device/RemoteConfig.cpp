/*
 * Keeps one process-wide source and the integers of its last completed fetch, which GetInt reads.
 * Fetch wraps the caller's callback so that the new values are stored, replacing the whole old
 * map, before the callback runs.
 */
#include "platform/device/RemoteConfig.h"

#include <utility>

namespace platform {

namespace {

struct State {
    std::shared_ptr<RemoteConfigSource> source;
    std::map<std::string, std::int64_t> values;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void RemoteConfig::Fetch(std::function<void()> onCompleted) {
    auto done = [onCompleted = std::move(onCompleted)](const std::map<std::string, std::int64_t>& values) {
        Current().values = values;
        if (onCompleted) onCompleted();
    };
    // The local pointer keeps the source alive during its Fetch, even if the callback installs
    // another.
    if (const std::shared_ptr<RemoteConfigSource> source = Current().source) {
        source->Fetch(std::move(done));
        return;
    }
    done({});
}

std::int64_t RemoteConfig::GetInt(const std::string& key, std::int64_t fallback) {
    const auto& values = Current().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : fallback;
}

void RemoteConfig::SetSource(std::shared_ptr<RemoteConfigSource> source) {
    Current().source = std::move(source);
    Current().values.clear();
}

}  // namespace platform
