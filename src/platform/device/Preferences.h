#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {

// The device's key-value store of strings. It lives in one JSON file (an object of key to string) that
// every change rewrites atomically, so the store on disk is always the last complete state. The file is
// read on first use. A file that cannot be read back is moved aside as "<file>.bad" (never overwritten)
// and the store starts empty. Main thread only.
class Preferences {
public:
    explicit Preferences(std::string filePath);

    // The process-wide store in "<persistent data>/preferences.json", created on first access.
    static Preferences& Shared();
    // Drops the shared store; the next Shared() reads the file again, as after a restart.
    static void ResetShared();

    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    bool HasKey(const std::string& key);

    // Each change is written through at once; false when the file could not be written (the change is
    // still held in memory and goes out with the next successful write).
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    const std::string& FilePath() const { return filePath_; }

private:
    void EnsureLoaded();
    void Load();
    void KeepAside(const std::string& reason);
    bool Flush();

    std::string filePath_;
    bool loaded_ = false;
    std::map<std::string, std::string> values_;
};

} // namespace platform
