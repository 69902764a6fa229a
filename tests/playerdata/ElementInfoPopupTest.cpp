/*
 * Checks that OpenInformationPopup sends each kind of element to its view and runs the caller's
 * callback exactly once, whether the popup is closed, cannot open or has no view at all. FakeUi
 * writes each request down as text and holds the callbacks until CloseAll, so the tests can look
 * at the moment between opening and closing.
 */
#include "playerdata/ElementInfoPopup.h"
#include "playerdata/PlayerDataFixture.h"

#include <gtest/gtest.h>

namespace {

using ElementInfoPopupTest = PlayerDataTest;

TEST_F(ElementInfoPopupTest, EachKindOpensItsViewAndClosingItEndsTheWait) {
    LoadMaster(kStandardMaster);
    struct Case {
        ElementInfo element;
        std::string opened;
    };
    // Built apart from the table because the level is set after construction; it has to come back
    // as "lv":3.
    ElementInfo card(MasterElementType::BuildingCard, "bd_gun", 1);
    card.level = 3;
    const Case cases[] = {
        {{MasterElementType::Gold, 100}, "message information desc_element_gold"},
        {{MasterElementType::ManufacturingPoint, 1}, "message information desc_element_manufacturing_point"},
        {{MasterElementType::BoosterDrone, 1}, "message information desc_element_boosterdrone"},
        {{MasterElementType::Building, "bd_gun", 1},
         R"(building {"id":"bd_gun","ul":false,"eh":0,"m1":null,"m2":null,"rs":0,"rv":null,"ra":0,"nt":true,"tm":0,"ts":false,"rf":false,"v":0} preview)"},
        {{MasterElementType::Module, "md_a", 1}, R"(module {"gd":null,"id":"md_a","bd":null,"ts":0,"nt":true})"},
        {{MasterElementType::Item, "it_a", 1}, R"(item {"gd":null,"id":"it_a","ts":0,"nt":true})"},
        {{MasterElementType::Skill, "sk_a", 1}, R"(skill {"id":"sk_a","ul":false,"eh":0,"nt":true,"v":0})"},
        {card, R"(card {"gd":null,"id":"bd_gun","lv":3,"ts":0,"nt":true})"},
        {{MasterElementType::Monster, "mo_a", 5}, "monster mo_a 2"},
        {{MasterElementType::SpecialProduct, "sp_a", 1}, "special sp_a"},
        {{MasterElementType::PlayerSkin, "ps_red", 1}, "skin ps_red"},
    };
    for (const Case& c : cases) {
        // The list grows over the whole test, so it is emptied to let the comparison demand
        // exactly one call per element.
        ui->calls.clear();
        int closed = 0;
        OpenInformationPopup(c.element, [&] { ++closed; });
        EXPECT_EQ(ui->calls, std::vector<std::string>{c.opened});
        EXPECT_EQ(closed, 0) << c.opened;
        ui->CloseAll();
        EXPECT_EQ(closed, 1) << c.opened;
    }
}

TEST_F(ElementInfoPopupTest, KindsWithoutAViewEndTheWaitAtOnce) {
    for (MasterElementType type :
         {MasterElementType::None, MasterElementType::TVMileage, MasterElementType::StageSubtype,
          MasterElementType::Resource, MasterElementType::Power, MasterElementType::Weapon}) {
        int closed = 0;
        OpenInformationPopup(ElementInfo(type, 1), [&] { ++closed; });
        EXPECT_EQ(closed, 1) << static_cast<int>(type);
        // A caller that does not wait passes no callback, and this path must not try to run it.
        OpenInformationPopup(ElementInfo(type, 1), nullptr);
    }
    // FakeUi records a call even when it refuses it, so an empty list proves that no view was
    // asked for.
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(ElementInfoPopupTest, APopupThatCannotOpenEndsTheWaitAtOnce) {
    // A refusing FakeUi drops the callback without running it, so the one call counted below must
    // come from OpenInformationPopup itself.
    ui->refuse = true;
    int closed = 0;
    OpenInformationPopup(ElementInfo(MasterElementType::Gold, 1), [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

} // namespace
