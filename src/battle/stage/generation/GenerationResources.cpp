/*
 * Finds stage assets by resource path, either in an installed source or in the bundled JSON files.
 * For the bundled ones, each load method goes through LoadOnce, which looks in its cache, maps the
 * path to a file with FileFor, reads the bytes and parses them. Failures are logged and come back
 * as null. The caches belong to the one bundled instance, so its results are shared by everyone
 * who asks through Current.
 */
#include "battle/stage/generation/GenerationResources.h"

#include <string_view>
#include <utility>

#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Storage.h"

namespace {

constexpr const char* kContentsSettingPath = "Ingame/Stage/Data/Generation/generation_contents_setting";

// A local static is set up on first use, so Install also works during the start-up of other
// statics. The pointer is not owned: the installed source must live until it is replaced.
GenerationResources*& InstalledSlot() {
    static GenerationResources* installed = nullptr;
    return installed;
}

// The reason follows the full stop directly, so callers pass it with a leading space, or empty
// when there is nothing to add.
void LogFailedLoad(const std::string& path, const std::string& reason) {
    GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ")." + reason);
}

// Slashes, dots and capitals are refused, so a name such as "../x" cannot leave its folder.
bool IsAssetName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

// The JSON record the file holds.
template <class T> std::shared_ptr<const T> ReadRecord(std::string_view text, std::string& error) {
    // Filled in place and returned only if the whole text was read, so a half-read record never
    // gets out.
    auto record = std::make_shared<T>();
    try {
        platform::FromJsonText(text, *record);
    } catch (const platform::JsonError& failure) {
        error = failure.what();
        return nullptr;
    }
    return record;
}

// Reads the asset at the path once, through the parse function, and remembers the result, a miss too.
template <class T, class Map, class Parse>
std::shared_ptr<const T> LoadOnce(Map& cache, const std::string& path, Parse parse) {
    // The entry found may hold null: that is a remembered miss, returned without reading or
    // logging again.
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<const T> asset;
    const std::optional<std::string> file = BundledGenerationResources::FileFor(path);
    if (!file) {
        LogFailedLoad(path, " Not a bundled stage asset path.");
    } else if (auto bytes = platform::Storage::ReadFile(*file)) {
        std::string error;
        asset = parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
        if (!asset) LogFailedLoad(path, " " + error);
    } else {
        LogFailedLoad(path, "");
    }
    // Reached on failure too. A file added after a miss is therefore not seen by this instance.
    cache.emplace(path, asset);
    return asset;
}

}  // namespace

GenerationResources& GenerationResources::Current() {
    // Keeps its caches while another source is installed, so going back to it does not read the
    // same files again.
    static BundledGenerationResources bundled;
    GenerationResources* installed = InstalledSlot();
    return installed != nullptr ? *installed : bundled;
}

void GenerationResources::Install(GenerationResources* resources) { InstalledSlot() = resources; }

std::optional<std::string> BundledGenerationResources::FileFor(const std::string& path) {
    static const std::pair<std::string_view, const char*> folders[] = {
        {"Ingame/Stage/Data/Generation/", "generation"},
        {"Ingame/Stage/Data/Resource/", "resource"},
        {"Ingame/Stage/Data/Prop/", "prop"},
    };
    const std::string_view view(path);
    for (const auto& [prefix, folder] : folders) {
        // substr stops at the end of the string, so a path shorter than the prefix just fails to
        // match.
        if (view.substr(0, prefix.size()) != prefix) continue;
        const std::string_view name = view.substr(prefix.size());
        if (!IsAssetName(name)) return std::nullopt;
        // For example, "Ingame/Stage/Data/Prop/stage_prop_n01_floor" gives
        // "/stage/prop/stage_prop_n01_floor.json" under the data path.
        return platform::Storage::ApplicationDataPath() + "/stage/" + folder + "/" + std::string(name) +
               ".json";
    }
    return std::nullopt;
}

std::shared_ptr<const GameStageGenerationAsset>
BundledGenerationResources::LoadGenerationAsset(const std::string& path) {
    return LoadOnce<GameStageGenerationAsset>(generationAssets_, path, ReadRecord<GameStageGenerationAsset>);
}

std::shared_ptr<const GameStageResourceAsset>
BundledGenerationResources::LoadResourceAsset(const std::string& path) {
    return LoadOnce<GameStageResourceAsset>(
        resourceAssets_, path,
        [](std::string_view text, std::string& error) -> std::shared_ptr<const GameStageResourceAsset> {
            return GameStageResourceAsset::Parse(text, &error);
        });
}

std::shared_ptr<const GameStagePropAsset> BundledGenerationResources::LoadPropAsset(const std::string& path) {
    return LoadOnce<GameStagePropAsset>(propAssets_, path, ReadRecord<GameStagePropAsset>);
}

std::shared_ptr<const GameStageGenerationContentsSettingAsset> BundledGenerationResources::ContentsSetting() {
    // The optional tells not yet tried (empty) from tried and failed (holding null), so a failed
    // load is not repeated.
    if (!contentsSetting_) {
        // LoadOnce needs a map to write to; this one is thrown away, since contentsSetting_ does
        // the remembering.
        std::map<std::string, std::shared_ptr<const GameStageGenerationContentsSettingAsset>, std::less<>>
            once;
        contentsSetting_ = LoadOnce<GameStageGenerationContentsSettingAsset>(
            once, kContentsSettingPath, ReadRecord<GameStageGenerationContentsSettingAsset>);
    }
    return *contentsSetting_;
}

// Unlike the assets, the bytes are not kept: each call reads the file again, and logs again if it
// fails.
std::optional<std::vector<std::uint8_t>> BundledGenerationResources::MasterDataBytes() {
    const std::string path = platform::Storage::ApplicationDataPath() + "/master/master.bin";
    auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) LogFailedLoad(path, "");
    return bytes;
}
