/*
 * Checks the tables that turn a refused hangar action's result code into a popup message. Each
 * case hands one code to one table's Show and compares both the returned flag and the line the
 * fixture's popup recorder received, so the tables are tested without building a panel.
 */
#include <gtest/gtest.h>

#include "HangarTabFixture.h"
#include "lobby/pages/hangar/HangarResultMessages.h"

namespace {

using HangarResultMessagesTest = HangarTabTest;

// Each listed code opens its message with its title, key and sound; a code the action does not list
// shows nothing, unless the action answers every other code.
TEST_F(HangarResultMessagesTest, EachActionAnswersItsListedCodes) {
    struct Case {
        const char* action;
        const HangarResultTable* table;
        ResultCode code;
        const char* expected;  // empty: nothing shows
    };
    // The same code can read differently by action: NotEnoughGold is titled enhance for a skill
    // and manufac for a manufacture, and shows nothing for an item sale. The title need not name
    // the action either, as item sale errors appear under enhance and a d_stone shortage under
    // exchange.
    const Case cases[] = {
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::NotEnoughGold,
         "message ui/sfx_warning enhance / not_enough_gold"},
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::NotEnoughCore,
         "message ui/sfx_warning enhance / not_enough_core"},
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::ReachTheLimitation,
         "message ui/sfx_warning enhance / already_max_enhance"},
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::NotFoundSkill,
         "message ui/sfx_error enhance / error_alert_p1 12"},
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::InvalidArgument,
         "message ui/sfx_error enhance / error_alert_p1 90"},
        {"skill enhance", &HangarResults::kSkillEnhance, ResultCode::NotEnoughParts, ""},
        {"item sale", &HangarResults::kItemSale, ResultCode::NotFoundItem,
         "message ui/sfx_error enhance / error_alert_p1 13"},
        {"item sale", &HangarResults::kItemSale, ResultCode::InvalidArgument,
         "message ui/sfx_error enhance / error_alert_p1 90"},
        {"item sale", &HangarResults::kItemSale, ResultCode::NotEnoughGold, ""},
        {"manufacture", &HangarResults::kManufacture, ResultCode::NotEnoughGold,
         "message ui/sfx_warning manufac / not_enough_gold"},
        {"manufacture", &HangarResults::kManufacture, ResultCode::NotEnoughDStone,
         "message ui/sfx_warning exchange / not_enough_d_stone"},
        {"manufacture", &HangarResults::kManufacture, ResultCode::NotEnoughManufacturingPoint,
         "message ui/sfx_warning manufac / not_enough_manufacturing_point"},
        {"manufacture", &HangarResults::kManufacture, ResultCode::ExceedCapacityCard,
         "message ui/sfx_warning alert / card_inventory_is_full_p1 1000"},
        {"manufacture", &HangarResults::kManufacture, ResultCode::InvalidArgument,
         "message ui/sfx_error manufac / error_alert_p1 90"},
        {"manufacture", &HangarResults::kManufacture, ResultCode::DataError,
         "message ui/sfx_error manufac / error_alert_p1 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(static_cast<int>(c.code)));
        // Lines left from the previous case would still be the last ones when a silent code is
        // tried, and its comparison with an empty text would fail.
        popups.lines.clear();
        const bool shown = c.table->Show(c.code);
        // An empty expected text stands for false, so one field gives both the flag and the
        // message to check.
        EXPECT_EQ(shown, *c.expected != '\0');
        EXPECT_EQ(popups.Last(), c.expected);
    }
    popups.lines.clear();
    // Success is refused even by the manufacture table, which does answer DataError.
    EXPECT_FALSE(HangarResults::kManufacture.Show(ResultCode::Success));
    EXPECT_TRUE(popups.lines.empty());
}

}  // namespace
