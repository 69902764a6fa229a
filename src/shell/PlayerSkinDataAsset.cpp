/*
 * Turns a skin's JSON text into a PlayerSkinDataAsset and keeps the outcome per skin id in one map
 * shared by the whole process. Load asks the map first, then reads the text, hands it to Parse and
 * stores the result, null included. Parse checks field by field with Picture and Numbers, which
 * report failure by returning false and filling the error string. The logging is left to Load, so
 * a direct caller of Parse must deal with the reason itself.
 */
#include "shell/PlayerSkinDataAsset.h"

#include <map>

#include "foundation/GlobalLogger.h"
#include "shell/ContentAsset.h"

namespace {

using Json = nlohmann::ordered_json;

// Built on the first call, so it does not depend on the order of static initialization. An entry
// holding null is meaningful: that id was sought and failed.
std::map<std::string, std::shared_ptr<const PlayerSkinDataAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const PlayerSkinDataAsset>, std::less<>> cache;
    return cache;
}

// The whole pixels of a [width, height] or [left, bottom, right, top] list; false when it is not one.
template <size_t N> bool Numbers(const Json& node, const char* key, float (&out)[N], std::string& error) {
    // A missing key counts as success and leaves `out` untouched, so the caller's zeros stand as
    // the default.
    const auto found = node.find(key);
    if (found == node.end()) return true;
    if (!found->is_array() || found->size() != N) {
        error = std::string(key) + ": a list of " + std::to_string(N) + " numbers is expected";
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        const Json& value = (*found)[i];
        // The type is tested first because get<double> throws on a value that is not a number. A
        // failure at a later element leaves the earlier ones already written, so `out` counts only
        // when true is returned.
        if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 16384.0) {
            error = std::string(key) + ": numbers from 0 to 16384 are expected";
            return false;
        }
        out[i] = value.get<float>();
    }
    return true;
}

// A named picture under the key, with its optional key + "Size" and key + "Border"; none for no name.
bool Picture(const Json& node, const std::string& key, platform::SpritePtr& out, std::string& error) {
    const auto sprite = node.find(key);
    // JSON null is refused here too, as it is not a string; a skin without the picture leaves the
    // key out or gives an empty name.
    if (sprite != node.end() && !sprite->is_string()) {
        error = key + ": a picture name is expected";
        return false;
    }
    float size[2] = {0.0f, 0.0f};
    float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Checked before the name is looked at, so a malformed size or border fails the asset even
    // when no picture is named.
    if (!Numbers(node, (key + "Size").c_str(), size, error) || !Numbers(node, (key + "Border").c_str(), border, error))
        return false;
    if (sprite != node.end() && !sprite->get<std::string>().empty()) {
        const std::string name = sprite->get<std::string>();
        // Fractions are cut off, so a width of 64.9 becomes 64; without a size the texture is 0 by
        // 0.
        auto texture = std::make_shared<platform::Texture>(name, static_cast<int>(size[0]), static_cast<int>(size[1]));
        auto made = std::make_shared<platform::Sprite>(name, std::move(texture));
        made->SetBorder({border[0], border[1], border[2], border[3]});
        out = std::move(made);
    }
    return true;
}

} // namespace

bool PlayerSkinDataAsset::Parse(std::string_view text, PlayerSkinDataAsset& asset, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, so the check below covers both cases.
    const Json node = Json::parse(text, nullptr, false);
    if (!node.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled in place of `asset`, which is assigned only once every field has passed; a failed
    // parse leaves the caller's object as it was.
    PlayerSkinDataAsset read;
    if (!Picture(node, "uiResourceSprite", read.uiResourceSprite, error) ||
        !Picture(node, "uiLanderSprite", read.uiLanderSprite, error) ||
        !Picture(node, "uiDroneSprite", read.uiDroneSprite, error))
        return false;
    const auto sliced = node.find("uiResourceSpriteSliced");
    if (sliced != node.end()) {
        if (!sliced->is_boolean()) {
            error = "uiResourceSpriteSliced: true or false is expected";
            return false;
        }
        read.uiResourceSpriteSliced = sliced->get<bool>();
    }
    const auto height = node.find("uiResourceSpriteHeight");
    if (height != node.end()) {
        // The range is tested in 64 bits before narrowing to int, so 5000000000 is refused instead
        // of wrapping. A number written as 64.0 is refused as well.
        if (!height->is_number_integer() || height->get<std::int64_t>() < 0 || height->get<std::int64_t>() > 16384) {
            error = "uiResourceSpriteHeight: a whole number from 0 to 16384 is expected";
            return false;
        }
        read.uiResourceSpriteHeight = height->get<int>();
    }
    const auto icon = node.find("hpIconPrefab");
    if (icon != node.end() && !icon->is_null()) {
        if (!icon->is_object()) {
            error = "hpIconPrefab: an object node is expected";
            return false;
        }
        read.hpIconPrefab = *icon;
    }
    asset = std::move(read);
    return true;
}

std::shared_ptr<const PlayerSkinDataAsset> PlayerSkinDataAsset::Load(const std::string& skinId) {
    auto& cache = Cache();
    if (const auto found = cache.find(skinId); found != cache.end()) return found->second;
    std::shared_ptr<const PlayerSkinDataAsset> loaded;
    const std::string path = Path(skinId);
    std::string text;
    std::string error;
    auto asset = std::make_shared<PlayerSkinDataAsset>();
    // An empty id is refused without reading anything, yet it is cached below like other failures
    // and so logged once.
    if (skinId.empty()) {
        error = "no skin id";
    } else if (ReadContentRecordText(path, text, error)) {
        if (Parse(text, *asset, error)) {
            loaded = std::move(asset);
        } else {
            // Parse's reasons name only the field, so the path is put in front for the log.
            error = path + ": " + error;
        }
    }
    if (!loaded) GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
    cache.emplace(skinId, loaded);
    return loaded;
}

void PlayerSkinDataAsset::ClearCache() { Cache().clear(); }

// Assignment replaces an entry already present, which emplace would keep. A null asset makes Load
// answer null without logging.
void PlayerSkinDataAsset::SetForTests(const std::string& skinId, std::shared_ptr<const PlayerSkinDataAsset> asset) {
    Cache()[skinId] = std::move(asset);
}
