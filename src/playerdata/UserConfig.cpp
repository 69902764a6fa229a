/*
 * Keeps the device preferences as one JSON text in the preference store, with one copy cached for
 * the whole process. The first Load fills the cache from the store and later calls copy from it;
 * Save replaces the cache, writes the store and then raises events. Load does not run Check, so
 * repairing a loaded record is a separate step for the caller.
 */
#include "playerdata/UserConfig.h"

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "playerdata/Common.h"

#include <optional>

namespace {

struct State {
    std::optional<UserConfig::Data> cache;
    platform::Event<> detailedStatusUIChanged;
    platform::Event<> gameStatisticsUIChanged;
};

State& Current() {
    static State state;
    return state;
}

const std::string kKey(UserConfig::KEY);

} // namespace

// Fields not set here stay zero, so both BoolType choices remain None until Check turns them On.
UserConfig::Data UserConfig::Data::Default() {
    Data data;
    data.masterVolume = 1.0f;
    data.bgmVolume = 0.4f;
    data.sfxVolume = 0.8f;
    data.isShortcutGuideOn = true;
    data.isEnhancedWaterOn = true;
    data.isDisplayDamage = true;
    data.gameScrollSpeed = 1.0f;
    return data;
}

int UserConfig::Data::FullScreenMode() const {
    return Common::GetFullScreenMode(isWindowed, isBorderlessWindowed);
}

void UserConfig::Data::Check() {
    if (monsterPathGuide == BoolType::None) monsterPathGuide = BoolType::On;
    if (missionAlert == BoolType::None) missionAlert = BoolType::On;
    // Without this flag a text lacking the volume keys would read as volume 0; the flag tells that
    // apart from a 0 the player chose.
    if (!isMasterVolumeSet) {
        isMasterVolumeSet = true;
        masterVolume = 1.0f;
    }
    // The older switch counts only while frameSetting is empty: useLowFrame true then gives "low".
    if (frameSetting.empty()) frameSetting = useLowFrame ? "low" : "high";
}

UserConfig::Data UserConfig::Load() {
    bool firstRun = false;
    return Load(firstRun);
}

UserConfig::Data UserConfig::Load(bool& firstRun) {
    firstRun = false;
    State& state = Current();
    if (state.cache) return *state.cache;

    if (!FileUtility::IsExistPlayerPrefabsData(kKey)) {
        firstRun = true;
        // The defaults are written first and then read back below, so a first run goes through the
        // same decoding as later ones.
        FileUtility::SavePlayerPrefabsData(kKey, platform::ToJsonText(Data::Default()));
    }
    Data data;
    std::string error;
    if (!platform::TryFromJsonText(FileUtility::LoadPlayerPrefabsData(kKey), data, &error)) {
        // Only device choices are lost; the first-run values are a working set.
        GlobalLogger::LogWarning(LogCategory::Data,
                                 "Stored preferences cannot be read, using the defaults: " + error);
        // The stored text stays as it is until the next Save.
        data = Data::Default();
    }
    state.cache = data;
    return data;
}

void UserConfig::Save(const Data& data) {
    State& state = Current();
    // Without a cache the earlier value counts as false, so saving true raises the event and
    // saving false does not.
    const bool detailedBefore = state.cache ? state.cache->detailedStatusUI : false;
    const bool statisticsBefore = state.cache ? state.cache->gameStatisticsUI : false;
    state.cache = data;
    FileUtility::SavePlayerPrefabsData(kKey, platform::ToJsonText(data));
    // Raised after the cache is replaced, so a handler that calls Load gets the new record.
    if (data.detailedStatusUI != detailedBefore) state.detailedStatusUIChanged.Invoke();
    if (data.gameStatisticsUI != statisticsBefore) state.gameStatisticsUIChanged.Invoke();
}

bool UserConfig::IsCached() {
    return Current().cache.has_value();
}

platform::Event<>& UserConfig::OnDetailedStatusUIChanged() {
    return Current().detailedStatusUIChanged;
}

platform::Event<>& UserConfig::OnGameStatisticsUIChanged() {
    return Current().gameStatisticsUIChanged;
}

void UserConfig::ResetForTests() {
    State& state = Current();
    state.cache.reset();
    state.detailedStatusUIChanged.Clear();
    state.gameStatisticsUIChanged.Clear();
}
