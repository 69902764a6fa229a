#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/scene/Event.h"
#include "platform/records/JsonRecord.h"

enum class LanguageType : std::int32_t {
    None = 0,
    Korean = 1,
    English = 2,
    Spanish = 3,
    Japanese = 4,
    Russian = 5,
    Chinese = 6,
};

// A switch that can also be "not chosen yet".
enum class BoolType : std::int32_t { None = 0, Off = 1, On = 2 };

// The device's own choices (language, sound, screen, display options, a few counters), kept in the
// preference store under "uc" rather than in the save, so they survive a deleted save. Read once per
// process and then served from the cache.
class UserConfig {
public:
    static constexpr std::string_view KEY = "uc";

    struct Resolution {
        std::int32_t m_Width = 0;
        std::int32_t m_Height = 0;
        std::int32_t m_RefreshRate = 0;

        bool operator==(const Resolution&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("m_Width", &Resolution::m_Width),
                                   platform::JsonField("m_Height", &Resolution::m_Height),
                                   platform::JsonField("m_RefreshRate", &Resolution::m_RefreshRate));
        }
    };

    // A default-constructed record has the zero value of every field, which is what a stored text
    // without that key reads as; Default() gives the first-run values.
    struct Data {
        LanguageType language = LanguageType::None;
        bool isMasterVolumeSet = false;
        bool isMasterMuted = false;
        float masterVolume = 0.0f;
        bool isBgmMuted = false;
        float bgmVolume = 0.0f;
        bool isSfxMuted = false;
        float sfxVolume = 0.0f;
        bool isShortcutGuideOn = false;
        Resolution resolution;
        bool isWindowed = false;
        bool isBorderlessWindowed = false;
        bool isVSyncOn = false;
        bool isEnhancedWaterOn = false;
        bool useLowFrame = false; // older form of frameSetting
        std::string frameSetting; // "low", "high" or another value
        bool isLowSpecMode = false;
        bool isDisplayHpAlways = false;
        bool isDisplayWallHpAlways = false;
        bool isDisplayDamage = false;
        float gameScrollSpeed = 0.0f;
        BoolType monsterPathGuide = BoolType::None;
        BoolType missionAlert = BoolType::None;
        std::int32_t gameVersion = 0;
        std::int32_t gameStandardFailCount = 0;
        bool detailedStatusUI = false;
        bool hangerUIExpand = false;
        bool gameStatisticsUI = false;
        bool gameStatisticsUIExpand = false;
        bool buildingCardStackView = false;
        bool hideCursor = false;
        bool isGuestLogin = false;
        bool disableAutoCloudSave = false;

        static Data Default();
        int FullScreenMode() const;
        // Repairs a loaded record: choices not made yet get their defaults.
        void Check();

        bool operator==(const Data&) const = default;
        static constexpr auto JsonFields() {
            using D = Data;
            using platform::JsonField;
            return std::make_tuple(
                JsonField("language", &D::language), JsonField("isMasterVolumeSet", &D::isMasterVolumeSet),
                JsonField("isMasterMuted", &D::isMasterMuted), JsonField("masterVolume", &D::masterVolume),
                JsonField("isBgmMuted", &D::isBgmMuted), JsonField("bgmVolume", &D::bgmVolume),
                JsonField("isSfxMuted", &D::isSfxMuted), JsonField("sfxVolume", &D::sfxVolume),
                JsonField("isShortcutGuideOn", &D::isShortcutGuideOn),
                JsonField("resolution", &D::resolution), JsonField("isWindowed", &D::isWindowed),
                JsonField("isBorderlessWindowed", &D::isBorderlessWindowed),
                JsonField("isVSyncOn", &D::isVSyncOn), JsonField("isEnhancedWaterOn", &D::isEnhancedWaterOn),
                JsonField("useLowFrame", &D::useLowFrame), JsonField("frameSetting", &D::frameSetting),
                JsonField("isLowSpecMode", &D::isLowSpecMode),
                JsonField("isDisplayHpAlways", &D::isDisplayHpAlways),
                JsonField("isDisplayWallHpAlways", &D::isDisplayWallHpAlways),
                JsonField("isDisplayDamage", &D::isDisplayDamage),
                JsonField("gameScrollSpeed", &D::gameScrollSpeed),
                JsonField("monsterPathGuide", &D::monsterPathGuide),
                JsonField("missionAlert", &D::missionAlert), JsonField("gameVersion", &D::gameVersion),
                JsonField("gameStandardFailCount", &D::gameStandardFailCount),
                JsonField("detailedStatusUI", &D::detailedStatusUI),
                JsonField("hangerUIExpand", &D::hangerUIExpand),
                JsonField("gameStatisticsUI", &D::gameStatisticsUI),
                JsonField("gameStatisticsUIExpand", &D::gameStatisticsUIExpand),
                JsonField("buildingCardStackView", &D::buildingCardStackView),
                JsonField("hideCursor", &D::hideCursor), JsonField("isGuestLogin", &D::isGuestLogin),
                JsonField("disableAutoCloudSave", &D::disableAutoCloudSave));
        }
    };

    UserConfig() = delete;

    // A copy of the cached record; the first call reads the store, writing the first-run record
    // when it holds none. A caller that changes the copy must Save it.
    static Data Load();
    static Data Load(bool& firstRun);
    // Makes the record current, stores it and raises the change events of the two display options
    // whose value changed.
    static void Save(const Data& data);

    static bool IsCached();
    static platform::Event<>& OnDetailedStatusUIChanged();
    static platform::Event<>& OnGameStatisticsUIChanged();

    // Forgets the cache (the next Load reads the store again) and every event handler.
    static void ResetForTests();
};
