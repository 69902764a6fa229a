/*
 * Tests the renovation panel, where a fully enhanced building or weapon receives rolled stats
 * level by level. Set takes the item, its enhancement, the number of slots owned, the selected
 * slot and the stats rolled so far, and from these derives the state of each row, the slot
 * buttons, the lock and the reset offer. Clicks come back out as panel events or as lines recorded
 * by the services. The last test checks how a single stat becomes an effect key and how a chance
 * is printed.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/RenovationPanel.h"
#include "masterdata/MasterData.h"

namespace widgettest {
namespace {

// Buildings have 5 levels, 3 slots and a reset price; weapons have 3 levels, 1 slot and a reset
// price of 0, so switching between them exercises each limit. Only level 1 lists a DStone price
// and a price in weapon parts, which is why price checks look at the first row.
const char* const kRenovationMaster = R"({
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, WeaponMaxEnhance: 4 },
    MobileSetting: {},
    Renovation: { BuildingLevelMax: 5, BuildingSlotCount: 3, BuildingResetPrice: 5000, WeaponLevelMax: 3,
                  WeaponSlotCount: 1, WeaponResetPrice: 0 },
    RenovationLevel: [{ Level: 1, BuildingParts: 100, BuildingCore: 2, BuildingDStone: 1500, WeaponParts: 7 },
                      { Level: 2, BuildingParts: 200 }, { Level: 3, BuildingParts: 300 }, { Level: 4, BuildingParts: 400 },
                      { Level: 5, BuildingParts: 500 }],
    RenovationStat: [{ Type: Att, BuildingValue: 12, ModuleValue: 3, WeaponValue: 8 }],
    PriceSetting: {}, BuildingCard: {}, GamePlaySetting: {}, GameStatSetting: {}, GamePlayerSetting: {},
    GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {}
})";

using State = RenovationComponent::StateType;
using Info = UserDataRecords::RenovationInfo;
using T = MasterRenovationType;

class RenovationPanelTest : public WidgetTest {
protected:
    // Builds one slot button and one row more than a building can use, 4 for 3 slots and 6 for 5
    // levels, so that hiding the surplus can be checked. Both lists are complete before Initialize
    // is called.
    void SetUp() override {
        WidgetTest::SetUp();
        LoadMaster(kRenovationMaster);
        platform::GameObject* object = Object("Renovation");
        panel = object->AddComponent<RenovationPanel>();
        panel->toggleLocked = Toggle(*object, "Locked");
        panel->slotPanel = Object("Slots", object);
        for (int i = 0; i < 4; ++i) {
            auto* slot = Part<RenovationSlotComponent>(*panel->slotPanel, "Slot");
            slot->toggleLocked = Toggle(slot->GetGameObject(), "Locked");
            slot->toggleSelected = Toggle(slot->GetGameObject(), "Selected");
            slot->textNames = {Part<platform::Text>(slot->GetGameObject(), "Name")->GetGameObject().AddComponent<LocalizationText>()};
            panel->slots.emplace_back(slot);
        }
        for (int i = 0; i < 6; ++i) {
            auto* row = Part<RenovationComponent>(*object, "Row");
            row->toggleDisabled = Toggle(row->GetGameObject(), "Disabled");
            row->toggleAvailable = Toggle(row->GetGameObject(), "Available");
            row->toggleActivated = Toggle(row->GetGameObject(), "Activated");
            row->statusEffect = {MakeStatus(row->GetGameObject())};
            row->textParts = {Part<platform::Text>(row->GetGameObject(), "Parts")};
            row->textDStone = {Part<platform::Text>(row->GetGameObject(), "DStone")};
            // The order is fixed: index 0 is the parts button and index 1 the DStone button. The
            // checks on buttons[1] depend on it.
            row->buttons = {Part<platform::Button>(row->GetGameObject(), "Parts"),
                            Part<platform::Button>(row->GetGameObject(), "DStone")};
            panel->components.emplace_back(row);
        }
        panel->toggleReset = Toggle(*object, "Reset");
        panel->textResetPrice = Part<platform::Text>(*object, "ResetPrice");
        panel->Initialize();
    }
    // Nests the text under an Effect object of its own and adds the localized component to that
    // text's object. The parent is a parameter because rows and the separate info line both need
    // such a part.
    StatusComponent* MakeStatus(platform::GameObject& parent) {
        auto* status = Part<StatusComponent>(parent, "Status");
        status->textEffect = Part<platform::Text>(*Object("Effect", &status->GetGameObject()), "Text")
                                 ->GetGameObject()
                                 .AddComponent<LocalizationText>();
        return status;
    }
    RenovationComponent& Row(size_t i) { return *panel->components[i]; }
    // Compares the effect key rather than the drawn sentence, so these tests need no text table in
    // their master data.
    static std::string KeyOf(const RenovationComponent& row) { return row.statusEffect[0]->ShownEffectKey(); }

    RenovationPanel* panel = nullptr;
};

TEST_F(RenovationPanelTest, RowsFollowTheRolledStatsAndTheResetComesOnceAllAreDone) {
    // Three stats for five levels: rows 0 to 2 are activated, row 3 can be rolled next, and row 4
    // stays disabled until row 3 is done.
    const std::vector<Info> three = {{T::Att, 5}, {T::Hp, 10}, {T::Delay, 5}};
    panel->Set("bd_tower", MasterElementType::Building, 5, 2, 1, &three);
    const State states[] = {State::Activated, State::Activated, State::Activated, State::Available, State::Disabled};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Row(i).State, states[i]) << i;
        // Here only the row that can be rolled next accepts a click, unlike a button on a finished
        // or a later row.
        EXPECT_EQ(Row(i).buttons[1]->Interactable(), states[i] == State::Available) << i;
        EXPECT_TRUE(Row(i).GetGameObject().ActiveSelf()) << i;
    }
    EXPECT_FALSE(Row(5).GetGameObject().ActiveSelf()) << "a row past the maximum level is hidden";
    // The price is filled in even though this row is already activated.
    EXPECT_EQ(Row(0).textParts[0]->GetText(), "100");
    EXPECT_EQ(Row(0).textDStone[0]->GetText(), "1,500");
    // Three of five levels are done, so no reset is offered yet, and an enhancement of 5, the
    // building maximum, keeps the lock off.
    EXPECT_FALSE(panel->toggleReset->IsOn());
    EXPECT_FALSE(panel->toggleLocked->IsOn());

    const std::vector<Info> five = {{T::Att, 5}, {T::Hp, 10}, {T::Delay, 5}, {T::Def, 1}, {T::Pen, 2}};
    // With five stats for five levels nothing is left to roll, and the reset appears with its
    // price of 5,000.
    panel->Set("bd_tower", MasterElementType::Building, 5, 2, 1, &five);
    EXPECT_TRUE(panel->toggleReset->IsOn());
    EXPECT_EQ(panel->textResetPrice->GetText(), "5,000");

    // A record with fewer stats leaves no stat of the richer one behind.
    panel->Set("bd_tower", MasterElementType::Building, 5, 2, 1, &three);
    EXPECT_EQ(KeyOf(Row(3)), "");
    EXPECT_EQ(KeyOf(Row(2)), "effect_delay_good");
}

TEST_F(RenovationPanelTest, SlotButtonsShowOwnedLockedAndActiveSlots) {
    // Two slots are owned and index 1 is selected: indexes 0 and 1 are open, index 2 exists but is
    // locked, and index 3 lies past the slot count and is hidden. A null stat list is accepted and
    // stands for nothing rolled.
    panel->Set("bd_tower", MasterElementType::Building, 5, 2, 1, nullptr);
    EXPECT_TRUE(panel->slotPanel->ActiveSelf());
    EXPECT_FALSE(panel->slots[0]->IsLocked());
    EXPECT_FALSE(panel->slots[1]->IsLocked());
    EXPECT_TRUE(panel->slots[2]->IsLocked());
    EXPECT_TRUE(panel->slots[1]->IsSelected());
    EXPECT_FALSE(panel->slots[0]->IsSelected());
    EXPECT_FALSE(panel->slots[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->slots[2]->textNames[0]->GetGameObject().GetComponent<platform::Text>()->GetText(), "number_p1");
    EXPECT_EQ(panel->slots[2]->SlotIndex, 2);

    // The handler adds 10 for a DStone click and 1 for a parts click. A total of exactly 10
    // therefore shows both that one event arrived and that it carried the right flag.
    int slotClicks = 0, renovations = 0;
    platform::Subscription a = panel->OnSlot().Subscribe([&](RenovationSlotComponent*) { ++slotClicks; });
    platform::Subscription b = panel->OnRenovate().Subscribe([&](RenovationComponent*, bool dStone) { renovations += dStone ? 10 : 1; });
    // Set runs again after the listeners are attached; had it bound the buttons a second time, the
    // counts would be 2 and 20.
    panel->Set("bd_tower", MasterElementType::Building, 5, 2, 1, nullptr);
    // Slot 2 is locked, yet its click still reaches the panel's listeners, so they have to look at
    // the lock themselves.
    panel->slots[2]->OnClickButton();
    Row(0).OnClickButton(true);
    EXPECT_EQ(slotClicks, 1);
    EXPECT_EQ(renovations, 10);

    // A weapon has one slot: no slot row; below the maximum enhance only the lock changes.
    panel->Set("wp_gun", MasterElementType::Weapon, 4, 1, 0, nullptr);
    EXPECT_FALSE(panel->slotPanel->ActiveSelf());
    EXPECT_FALSE(panel->toggleReset->IsOn()) << "a reset price of 0 offers no reset";
    EXPECT_EQ(Row(0).textParts[0]->GetText(), "7");
    // Weapons stop at level 3, so row 3 is hidden although a building would use it.
    EXPECT_FALSE(Row(3).GetGameObject().ActiveSelf());
    // One step below the weapon maximum of 4 turns the lock on. DataId is still stored in this
    // state, and the info click that follows reports it.
    panel->Set("wp_gun", MasterElementType::Weapon, 3, 1, 0, nullptr);
    EXPECT_TRUE(panel->toggleLocked->IsOn());
    EXPECT_EQ(panel->DataId, "wp_gun");

    panel->OnClickInfo();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"renovation info 24 wp_gun"}));
}

TEST_F(RenovationPanelTest, StatsShowThroughTheirEffectKeysAndChancesWithThreeDecimals) {
    StatusComponent* row = MakeStatus(*Object("Row"));
    // The expected strings are only the beginnings of keys. A negative HpRatio gives a bad ending,
    // while StunChance and ReduceDmg are matched without any ending.
    const std::pair<Info, const char*> cases[] = {
        {{T::Delay, 5}, "effect_delay_good"},     {{T::Resource, 10}, "effect_resource_good"},
        {{T::HpRatio, -3}, "effect_hpRatio_bad"}, {{T::StunChance, 4}, "effect_stun"},
        {{T::ReduceDmg, 2}, "effect_reduceDmg"},
    };
    for (const auto& [info, key] : cases) {
        RenovationComponent::SetStatusComponent(*row, info);
        // rfind with position 0 can match only at the start, which makes this a prefix test; the
        // message prints the full key on failure.
        EXPECT_EQ(row->ShownEffectKey().rfind(key, 0), 0u) << key << " got " << row->ShownEffectKey();
    }
    // The type None changes nothing, so the row still holds the key from the last case above.
    // Reordering the cases would break this check.
    RenovationComponent::SetStatusComponent(*row, {T::None, 9});
    EXPECT_EQ(row->ShownEffectKey().rfind("effect_reduceDmg", 0), 0u) << "no type leaves the row as it was";

    auto* line = Part<RenovationInfoComponent>(*Object("Line"), "Info");
    line->status = MakeStatus(line->GetGameObject());
    line->textChance = Part<platform::Text>(line->GetGameObject(), "Chance");
    const MasterRenovationStat stat = (*MasterData::RenovationStatList())[0];
    // The chance is passed as a fraction and printed as a percentage: 0.5 becomes 50.000% and
    // 0.0125 becomes 1.250%, with trailing zeros kept.
    line->Set(MasterElementType::Weapon, stat, 0.5);
    EXPECT_EQ(line->textChance->GetText(), "50.000%");
    line->Set(MasterElementType::Building, stat, 0.0125);
    EXPECT_EQ(line->textChance->GetText(), "1.250%");
}

}  // namespace
}  // namespace widgettest
