#pragma once

#include "playerdata/PlayerDataFixture.h"
#include "playerdata/UserData.h"

#include "foundation/AnalyticsEvent.h"

#include <string_view>
#include <vector>

// The economy operations on the bundled master data: every test starts from a new player's record
// made current, and sees the analytics events sent meanwhile.
class EconomyTest : public PlayerDataTest {
protected:
    void SetUp() override;

    // A new player's record with the keys of the text read over it and repaired as a load does,
    // made the current record.
    UserData& Player(std::string_view json = "{}");
    // The currency events sent since the test began, as "use Gold -100 place" / "get ...".
    std::vector<std::string> CurrencyEvents() const;
    void ClearEvents();
};
