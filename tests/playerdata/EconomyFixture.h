#pragma once

#include "playerdata/PlayerDataFixture.h"
#include "playerdata/UserData.h"

#include <cstdint>
#include <string>
#include <string_view>

// The economy operations on the bundled content, or on a snippet of master data, with a new current
// record. The store stays None (no in-app store) unless a test sets it; it is put back after each.
class EconomyTest : public PlayerDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the bundled content by a snippet of tables (the inner part of a master-data object in
    // the schema's text form); settings tables it does not name are added empty.
    void LoadSnippet(std::string_view tables);
    // Reads the record's JSON over a new player's record and makes it current.
    void SetRecord(std::string_view json);
    void SetLocalTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                      int millisecond = 0);
    static std::int64_t LocalDate(int year, int month, int day);
    static void SetStore(bool inAppStore);

    UserData* data = nullptr;
};
