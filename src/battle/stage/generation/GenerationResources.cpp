#include "battle/stage/generation/GenerationResources.h"

#include <string_view>

#include "foundation/GlobalLogger.h"
#include "platform/JsonRecord.h"
#include "platform/Storage.h"

namespace {

constexpr std::string_view kGenerationFolder = "Ingame/Stage/Data/Generation/";
constexpr const char* kContentsSettingName = "generation_contents_setting";

GenerationResources*& InstalledSlot() {
    static GenerationResources* installed = nullptr;
    return installed;
}

void LogFailedLoad(const std::string& path, const std::string& reason) {
    GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ")." + reason);
}

// The record in the file, or null (logged) when the file is missing or is not such a record.
template <class T> std::shared_ptr<const T> ReadRecord(const std::string& path, const std::string& file) {
    auto bytes = platform::Storage::ReadFile(file);
    if (!bytes) {
        LogFailedLoad(path, "");
        return nullptr;
    }
    auto record = std::make_shared<T>();
    try {
        platform::FromJsonText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                               *record);
    } catch (const platform::JsonError& error) {
        LogFailedLoad(path, std::string(" ") + error.what());
        return nullptr;
    }
    return record;
}

}  // namespace

GenerationResources& GenerationResources::Current() {
    static BundledGenerationResources bundled;
    GenerationResources* installed = InstalledSlot();
    return installed != nullptr ? *installed : bundled;
}

void GenerationResources::Install(GenerationResources* resources) { InstalledSlot() = resources; }

std::optional<std::string> BundledGenerationResources::FileFor(const std::string& name) {
    if (name.empty()) return std::nullopt;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return std::nullopt;
    }
    return platform::Storage::ApplicationDataPath() + "/stage/generation/" + name + ".json";
}

std::shared_ptr<const GameStageGenerationAsset>
BundledGenerationResources::LoadGenerationAsset(const std::string& path) {
    if (auto found = assets_.find(path); found != assets_.end()) return found->second;

    std::shared_ptr<const GameStageGenerationAsset> asset;
    const std::string_view view(path);
    std::optional<std::string> file;
    if (view.substr(0, kGenerationFolder.size()) == kGenerationFolder)
        file = FileFor(std::string(view.substr(kGenerationFolder.size())));
    if (file) {
        asset = ReadRecord<GameStageGenerationAsset>(path, *file);
    } else {
        LogFailedLoad(path, " Not a bundled generation asset name.");
    }
    assets_.emplace(path, asset);
    return asset;
}

std::shared_ptr<const GameStageGenerationContentsSettingAsset> BundledGenerationResources::ContentsSetting() {
    if (!contentsSetting_) {
        contentsSetting_ = ReadRecord<GameStageGenerationContentsSettingAsset>(
            kContentsSettingName, *FileFor(kContentsSettingName));
    }
    return *contentsSetting_;
}
