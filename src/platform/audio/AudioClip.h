#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A sound: its key and length. The back end holds the samples; headless only the length matters.
class AudioClip {
public:
    AudioClip(std::string key, float length) : key_(std::move(key)), length_(length) {}
    const std::string& Key() const { return key_; }
    float Length() const { return length_; }

private:
    std::string key_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Clips by key. A loader (the back end's file reader) is asked once per key not registered in code;
// its answer, clip or none, is remembered.
class AudioClips {
public:
    using Loader = std::function<AudioClipPtr(std::string_view key)>;

    static AudioClipPtr Register(std::string key, float length);
    static void SetLoader(Loader loader);
    static AudioClipPtr Load(std::string_view key);
    static void Clear();
};

} // namespace platform
