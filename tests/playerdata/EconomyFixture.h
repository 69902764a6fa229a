#pragma once

#include "playerdata/PlayerDataFixture.h"
#include "playerdata/UserData.h"

#include "foundation/AnalyticsEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The economy operations on the bundled master data: every test starts from a new player's record
// made current, and sees the analytics events sent meanwhile. The store stays None (no in-app store)
// and the device a desktop unless a test sets them; they are put back after each test.
class EconomyTest : public PlayerDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new player's record with the keys of the text read over it and repaired as a load does,
    // made the current record.
    UserData& Player(std::string_view json = "{}");
    // The same without the load's repairs and daily refills, for records that must stay as written.
    void SetRecord(std::string_view json);
    // The currency events sent since the test began, as "use Gold -100 place" / "get ...".
    std::vector<std::string> CurrencyEvents() const;
    void ClearEvents();
    // Every analytics event sent since the test began (or the last ClearEvents).
    const std::vector<AnalyticsEvent>& RecordedEvents() const;

    // Replaces the bundled content by a snippet of tables (the inner part of a master-data object in
    // the schema's text form); settings tables it does not name are added empty. A new player's
    // record is made current.
    void LoadSnippet(std::string_view tables);
    void SetLocalTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                      int millisecond = 0);
    static std::int64_t LocalDate(int year, int month, int day);
    static void SetStore(bool inAppStore);
    // Whether the game runs as on a phone, where battles cost lives and hyper cells.
    static void SetMobile(bool mobile);

    // The current record.
    UserData* data = nullptr;
};
