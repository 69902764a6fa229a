#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// The remote configuration service: key-value settings fetched from the maker's server. The desktop
// has none, so the stand-in answers every fetch at once with no values; a source installed in its
// place (tests) answers what it holds.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // Calls onCompleted once, with the values the fetch brought.
    virtual void Fetch(std::function<void(const std::map<std::string, std::int64_t>&)> onCompleted) = 0;
};

class RemoteConfig {
public:
    RemoteConfig() = delete;

    // Requests the settings; onCompleted runs once they are known (at once on the desktop).
    static void Fetch(std::function<void()> onCompleted);
    // The integer of a key from the last completed fetch; fallback when it brought none.
    static std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0);
    // None puts the desktop's empty stand-in back and forgets the values fetched.
    static void SetSource(std::shared_ptr<RemoteConfigSource> source);
};

}  // namespace platform
