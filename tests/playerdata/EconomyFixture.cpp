#include "playerdata/EconomyFixture.h"

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"

#include "platform/Clock.h"

void EconomyTest::SetUp() {
    PlayerDataTest::SetUp();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    UserData::SetData(std::make_unique<UserData>());
    data = UserData::Data();
}

void EconomyTest::TearDown() {
    GlobalPlatformManager::Instance().store = GlobalPlatformManager::BuildStore();
    PlayerDataTest::TearDown();
}

void EconomyTest::LoadSnippet(std::string_view tables) {
    static constexpr const char* kSettings[] = {"UserSetting",
                                                "ContentsSetting",
                                                "PriceSetting",
                                                "BuildingCard",
                                                "Renovation",
                                                "MobileSetting",
                                                "GameStatSetting",
                                                "GamePlaySetting",
                                                "GamePlayerSetting",
                                                "GameDifficultySetting",
                                                "GameStageSetting",
                                                "EndlessModeSetting",
                                                "StrongholdDefenseModeSetting"};
    std::string json = "{" + std::string(tables);
    for (const char* name : kSettings)
        if (tables.find(std::string(name) + ":") == std::string_view::npos)
            json += std::string(", ") + name + ": {}";
    MasterData::ResetForTests();
    LoadMaster(json + "}");
    UserData::SetData(std::make_unique<UserData>());
    data = UserData::Data();
}

void EconomyTest::SetRecord(std::string_view json) {
    std::string error;
    auto record = UserData::FromJsonText(json, &error);
    ASSERT_NE(record, nullptr) << error;
    UserData::SetData(std::move(record));
    data = UserData::Data();
}

void EconomyTest::SetLocalTime(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
    const platform::CivilTime local{year, month, day, hour, minute, second, millisecond};
    clock->SetUtcMs(platform::Clock::ToEpochMs(local) - kLocalOffsetMs);
}

std::int64_t EconomyTest::LocalDate(int year, int month, int day) {
    return platform::Clock::ToEpochMs(platform::CivilTime{year, month, day});
}

void EconomyTest::SetStore(bool inAppStore) {
    GlobalPlatformManager::Instance().store = inAppStore ? StoreType::GooglePlayStore : StoreType::None;
}
