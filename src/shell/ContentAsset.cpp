/*
 * Turns a content key into the text of its JSON file, giving a refused key and an unreadable file
 * different errors.
 */
#include "shell/ContentAsset.h"

#include "platform/device/Storage.h"

bool ReadContentRecordText(std::string_view key, std::string& text, std::string& error) {
    const std::optional<std::string> path = platform::Storage::ContentFile(key, ".json");
    if (!path) {
        error = std::string(key) + ": not a content key";
        return false;
    }
    const auto bytes = platform::Storage::ReadFile(*path);
    if (!bytes) {
        error = std::string(key) + ": cannot be read";
        return false;
    }
    // Reached only on success; a failure leaves the caller's text untouched.
    text.assign(bytes->begin(), bytes->end());
    return true;
}
