/*
 * Lays the economy tests' world over the base player-data fixture: bundled tables, enabled
 * analytics and a new player's record made current. Player and SetRecord both parse JSON text,
 * pass the record to UserData and refresh the data pointer, while the event helpers read back what
 * the logger's recording sink collected. LoadSnippet swaps the tables for small ones and then
 * needs a new record, which it makes itself.
 */
#include "playerdata/EconomyFixture.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/device/Clock.h"

namespace {

// The cast gives null both for no analytics source and for one of another type. The reference
// stays usable only while the logger still owns the sink, as the local pointer ends here.
RecordingAnalyticsSink& Sink() {
    auto sink = std::dynamic_pointer_cast<RecordingAnalyticsSink>(GlobalLogger::GetSources().analytics);
    if (!sink) throw std::runtime_error("the logger has no recording sink");
    return *sink;
}

std::unique_ptr<UserData> Read(std::string_view json) {
    std::string error;
    auto record = UserData::FromJsonText(json, &error);
    if (!record) throw std::runtime_error("fixture record: " + error);
    return record;
}

}  // namespace

void EconomyTest::SetUp() {
    PlayerDataTest::SetUp();
    // Has to follow the base SetUp, which resets the master data and the logger and would undo
    // this load and the analytics switch.
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    GlobalLogger::Instance().IsAnalyticsEnabled = true;
    Player();
}

void EconomyTest::TearDown() {
    // The base TearDown does not touch the platform manager, so a changed store or device would
    // otherwise reach the next test.
    GlobalPlatformManager::Instance().store = GlobalPlatformManager::BuildStore();
    GlobalPlatformManager::Instance().mobileDevice = false;
    PlayerDataTest::TearDown();
}

UserData& EconomyTest::Player(std::string_view json) {
    auto record = Read(json);
    // The repairs run before the record becomes current. SetRecord leaves this call out.
    record->OnLoad();
    UserData::SetData(std::move(record));
    data = UserData::Data();
    return *data;
}

void EconomyTest::SetRecord(std::string_view json) {
    UserData::SetData(Read(json));
    data = UserData::Data();
}

std::vector<std::string> EconomyTest::CurrencyEvents() const {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : Sink().Events()) {
        if (event.type != AnalyticsEventType::ItemAcquired && event.type != AnalyticsEventType::ItemSpent)
            continue;
        // The amount is cut to a whole number, and its sign is kept beside the "use" or "get"
        // word.
        lines.push_back((event.type == AnalyticsEventType::ItemSpent ? "use " : "get ") + event.itemId + " " +
                        std::to_string(static_cast<int>(event.amount)) + " " + event.transactionContext);
    }
    return lines;
}

void EconomyTest::ClearEvents() { Sink().Clear(); }

const std::vector<AnalyticsEvent>& EconomyTest::RecordedEvents() const { return Sink().Events(); }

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
    // The snippet must name at least one table and end without a comma, because each added setting
    // brings its own leading comma.
    std::string json = "{" + std::string(tables);
    // A setting counts as present only where its name is directly followed by a colon, so a value
    // such as "Type: BuildingCard" does not hide the missing table.
    for (const char* name : kSettings)
        if (tables.find(std::string(name) + ":") == std::string_view::npos)
            json += std::string(", ") + name + ": {}";
    MasterData::ResetForTests();
    LoadMaster(json + "}");
    SetRecord("{}");
}

void EconomyTest::SetLocalTime(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
    const platform::CivilTime local{year, month, day, hour, minute, second, millisecond};
    // The fake clock is set in UTC, so the nine-hour offset comes off: 12:00 local is stored as
    // 03:00 UTC.
    clock->SetUtcMs(platform::Clock::ToEpochMs(local) - kLocalOffsetMs);
}

std::int64_t EconomyTest::LocalDate(int year, int month, int day) {
    // No offset is taken off here, unlike in SetLocalTime: the result is the local calendar date
    // read as if it were UTC.
    return platform::Clock::ToEpochMs(platform::CivilTime{year, month, day});
}

void EconomyTest::SetMobile(bool mobile) { GlobalPlatformManager::Instance().mobileDevice = mobile; }

void EconomyTest::SetStore(bool inAppStore) {
    GlobalPlatformManager::Instance().store = inAppStore ? StoreType::GooglePlayStore : StoreType::None;
}
