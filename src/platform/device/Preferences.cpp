#include "platform/device/Preferences.h"

#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {

namespace {

std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

} // namespace

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) {}

Preferences& Preferences::Shared() {
    auto& shared = SharedSlot();
    if (!shared) shared = std::make_unique<Preferences>(Storage::PersistentDataPath() + "/preferences.json");
    return *shared;
}

void Preferences::ResetShared() {
    SharedSlot().reset();
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.contains(key);
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    values_[key] = value;
    return Flush();
}

bool Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    values_.erase(key);
    return Flush();
}

bool Preferences::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    return Flush();
}

void Preferences::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

void Preferences::Load() {
    // A temporary beside the file is never read: an interrupted write left the file the last complete
    // state, and a temporary may be another process's write under way, so it is not removed either.
    auto bytes = Storage::ReadFile(filePath_);
    if (!bytes) {
        // A file that is there but could not be read would otherwise be replaced by the next write.
        if (Storage::FileExists(filePath_)) KeepAside("it cannot be read");
        return;
    }
    auto document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded()) {
        KeepAside("not valid JSON");
        return;
    }
    if (!document.is_object()) {
        KeepAside("not a JSON object");
        return;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            KeepAside("the value of \"" + key + "\" is not a string");
            return;
        }
        values.emplace(key, value.get<std::string>());
    }
    values_ = std::move(values);
}

void Preferences::KeepAside(const std::string& reason) {
    if (const auto aside = Storage::MoveAside(filePath_)) {
        Log::Warning("preferences: " + filePath_ + " is unreadable (" + reason + "); kept as " + *aside +
                     ", starting empty");
    } else {
        Log::Warning("preferences: " + filePath_ + " is unreadable (" + reason + "); starting empty");
    }
}

bool Preferences::Flush() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        document[key] = value;
    // Bytes that are not UTF-8 cannot be stored as JSON text; they go out as U+FFFD rather than failing
    // the whole write.
    std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Storage::WriteFileAtomic(filePath_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

} // namespace platform
