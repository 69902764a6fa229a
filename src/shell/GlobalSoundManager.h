#pragma once

#include <functional>
#include <string>

// The sound manager as the interface sees it until the sound subsystem stands: effects play through
// the installed shell services, which hand each play to the listener, and the background music asked
// for is remembered.
class GlobalSoundManager {
public:
    using PlayListener = std::function<void(const std::string& key)>;
    static void Play(const std::string& key);
    // What the application's shell services call for an effect or a channel's sound.
    static void Played(const std::string& key);
    static void SetPlayListener(PlayListener listener);
    static void PlayBGM(const std::string& key);
    static void StopBGM();
    static const std::string& CurrentBGM();
};
