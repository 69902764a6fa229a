/*
 * Holds the planets' water and outline settings in one shared Settings object, filled from JSON on
 * the first lookup. Both finders go through Loaded, which registers the content file and passes
 * ReadSettings along to read it. ReadSettings parses into plain records, checks them and swaps in
 * the complete result.
 */
#include "battle/stage/GameLandscaperSettings.h"

#include "battle/manager/ContentFile.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/Singleton.h"

namespace {

struct WaterRecord {
    std::string planetId;
    float threshold = 0.0f;
    float intensity = 0.0f;

    static constexpr auto JsonFields() {
        using platform::JsonField;
        return std::make_tuple(JsonField("planetId", &WaterRecord::planetId),
                               JsonField("threshold", &WaterRecord::threshold),
                               JsonField("intensity", &WaterRecord::intensity));
    }
};

// The colour stays a plain list here so that ReadSettings can check its length before making a
// Color of it.
struct OutlineRecord {
    std::string planetId;
    std::vector<float> color;

    static constexpr auto JsonFields() {
        using platform::JsonField;
        return std::make_tuple(JsonField("planetId", &OutlineRecord::planetId), JsonField("color", &OutlineRecord::color));
    }
};

struct SettingsFile {
    std::vector<WaterRecord> waterSettings;
    std::vector<OutlineRecord> outlineSettings;

    static constexpr auto JsonFields() {
        using platform::JsonField;
        return std::make_tuple(JsonField("waterSettings", &SettingsFile::waterSettings),
                               JsonField("outlineSettings", &SettingsFile::outlineSettings));
    }
};

struct Settings {
    bool read = false;
    std::vector<GameLandscaper::WaterSetting> water;
    std::vector<GameLandscaper::OutlineSetting> outline;
};

Settings& Loaded() {
    Settings& settings = platform::Singleton<Settings>::Instance();
    if (!settings.read) {
        // Set before the load, so a failed load is logged once and not tried again at each lookup.
        settings.read = true;
        std::string error;
        if (!RegisterContentFile(GameLandscaperSettings::CONTENT_FILE, &GameLandscaperSettings::ReadSettings, &error)) {
            GlobalLogger::LogError(LogCategory::Resource, "[Resource] Failed to load resource(" + error + ").");
        }
    }
    return settings;
}

} // namespace

bool GameLandscaperSettings::ReadSettings(std::string_view text, std::string* error) {
    SettingsFile file;
    if (!platform::TryFromJsonText(text, file, error)) return false;
    // Filled aside and assigned only at the end, so a bad record halfway leaves the current lists
    // whole. The flag is set here because the assignment replaces it too; a text read before the
    // first lookup thus keeps Loaded from going to the file.
    Settings next;
    next.read = true;
    for (const WaterRecord& record : file.waterSettings) {
        next.water.push_back({record.planetId, record.threshold, record.intensity});
    }
    for (size_t i = 0; i < file.outlineSettings.size(); ++i) {
        const OutlineRecord& record = file.outlineSettings[i];
        // Exactly four numbers are accepted: [1, 0, 0] in the third record, with no alpha, fails
        // the whole text with an error naming outlineSettings[2].
        if (record.color.size() != 4) {
            if (error != nullptr) *error = "outlineSettings[" + std::to_string(i) + "].color: expected [r, g, b, a]";
            return false;
        }
        next.outline.push_back({record.planetId, {record.color[0], record.color[1], record.color[2], record.color[3]}});
    }
    platform::Singleton<Settings>::Instance() = std::move(next);
    return true;
}

// Returns a copy, so the result stays valid when a later ReadSettings replaces the lists.
GameLandscaper::WaterSetting GameLandscaperSettings::FindWaterSetting(const std::string& planetId) {
    for (const GameLandscaper::WaterSetting& setting : Loaded().water) {
        if (setting.planetId == planetId) return setting;
    }
    return {};
}

GameLandscaper::OutlineSetting GameLandscaperSettings::FindOutlineSetting(const std::string& planetId) {
    for (const GameLandscaper::OutlineSetting& setting : Loaded().outline) {
        if (setting.planetId == planetId) return setting;
    }
    return {};
}
