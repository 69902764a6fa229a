#include "playerdata/EconomyFixture.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"

#include <memory>
#include <string>

namespace {

RecordingAnalyticsSink& Sink() {
    auto sink = std::dynamic_pointer_cast<RecordingAnalyticsSink>(GlobalLogger::GetSources().analytics);
    if (!sink) throw std::runtime_error("the logger has no recording sink");
    return *sink;
}

} // namespace

void EconomyTest::SetUp() {
    PlayerDataTest::SetUp();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    GlobalLogger::Instance().IsAnalyticsEnabled = true;
    Player();
}

UserData& EconomyTest::Player(std::string_view json) {
    std::string error;
    auto record = UserData::FromJsonText(json, &error);
    if (!record) throw std::runtime_error("fixture record: " + error);
    record->OnLoad();
    UserData::SetData(std::move(record));
    return *UserData::Data();
}

std::vector<std::string> EconomyTest::CurrencyEvents() const {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : Sink().Events()) {
        if (event.type != AnalyticsEventType::ItemAcquired && event.type != AnalyticsEventType::ItemSpent)
            continue;
        lines.push_back((event.type == AnalyticsEventType::ItemSpent ? "use " : "get ") + event.itemId + " " +
                        std::to_string(static_cast<int>(event.amount)) + " " + event.transactionContext);
    }
    return lines;
}

void EconomyTest::ClearEvents() {
    Sink().Clear();
}
