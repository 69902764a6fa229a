/*
 * Loads a content file whole and passes its bytes to the reader as a view, which is valid only
 * during that call.
 */
#include "battle/manager/ContentFile.h"

#include "platform/device/Storage.h"

bool RegisterContentFile(const std::string& relativePath,
                         const std::function<bool(std::string_view text, std::string* error)>& reader,
                         std::string* error) {
    const std::string path = platform::Storage::ApplicationDataPath() + "/" + relativePath;
    const auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) {
        if (error != nullptr) *error = path + ": the file cannot be read";
        return false;
    }
    // The reader always gets a real string for its reason, even when the caller passed null for
    // error.
    std::string reason;
    if (reader(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &reason)) return true;
    if (error != nullptr) *error = path + ": " + reason;
    return false;
}
