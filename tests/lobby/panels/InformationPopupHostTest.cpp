/*
 * Tests the popup that hosts one information panel per kind of record and chooses among them by
 * the overload of Set that is called. A building can bring up two module panels beside its own,
 * but only when a status provider is given to look the modules up. The first test wires three
 * panels by hand; the others use a fixture with all seven and a player record in the global user
 * data. Since a popup is reused, each fill must also switch off what the previous one left on.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "playerdata/UserData.h"
#include "popups/InformationPopup.h"

#include <functional>
#include <utility>

// The information popup shows the panel of the record's kind alone and fills it; a monster given by id is
// found in the master data.
TEST_F(PanelTest, InformationPopupHostsThePanelOfTheKind) {
    platform::GameObject* object = platform::GameObject::Create("Popup", &canvas->GetTransform());
    auto* popup = object->AddComponent<InformationPopup>();
    auto* item = BuildNode(InformationPanelNode("InformationItemPanel"))->GetComponent<InformationItemPanel>();
    auto* skill = BuildNode(InformationPanelNode("InformationSkillPanel"))->GetComponent<InformationSkillPanel>();
    auto* monster = BuildNode(InformationPanelNode("InformationMonsterPanel"))->GetComponent<InformationMonsterPanel>();
    item->Initialize(0);
    skill->Initialize(0);
    monster->Initialize(1);
    // Just these three are assigned; the popup's other panel references stay unset, and both fills
    // must cope with that.
    popup->itemPanel = item;
    popup->skillPanel = skill;
    popup->monsterPanel = monster;

    UserDataRecords::ItemInfo record;
    record.id = "it_bomb";
    popup->Set(nullptr, record);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_FALSE(skill->GetGameObject().ActiveSelf());
    EXPECT_FALSE(monster->GetGameObject().ActiveSelf());
    EXPECT_EQ(item->Data().id, "it_bomb");
    EXPECT_EQ(Value(item->statusPanel->count), "2");

    // The explicit std::string selects the overload that takes a monster id. It also has to turn
    // off the item panel shown by the fill before.
    popup->Set(nullptr, std::string("mo_walker"), MasterDifficultyType::Hard);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_TRUE(monster->GetGameObject().ActiveSelf());
    EXPECT_EQ(monster->Data().Id(), std::optional<std::string>("mo_walker"));
    EXPECT_EQ(popup->Kind(), InformationPopup::KindType::Monster);
}

namespace {

// The popup with every panel of the kinds, two module panels for a building's slots, and a player who
// owns a tower with one module fitted in its second slot.
class InformationPopupTest : public PanelTest {
protected:
    // The tower's first slot holds the guid "lost", which has no entry among the modules, and the
    // second holds "g2", which does. One building thus covers both a missing and a fitted module.
    // Its enhancement of 2 is what the card test later expects to see copied.
    void SetUp() override {
        PanelTest::SetUp();
        std::string error;
        auto record = UserData::FromJsonText(
            R"({"buildingInfos": [{"id": "bd_tower", "ul": true, "eh": 2, "m1": "lost", "m2": "g2"}],
                "moduleInfos": [{"gd": "g2", "id": "md_shop", "bd": "bd_tower"}]})",
            &error);
        ASSERT_TRUE(record) << error;
        // Must happen before a test calls Player or Tower, since both read the global user data.
        UserData::SetData(std::move(record));
        platform::GameObject* object = platform::GameObject::Create("Popup", &canvas->GetTransform());
        popup = object->AddComponent<InformationPopup>();
        popup->buildingPanel = Panel<InformationBuildingPanel>("InformationBuildingPanel");
        popup->modulePanel = Panel<InformationModulePanel>("InformationModulePanel");
        popup->itemPanel = Panel<InformationItemPanel>("InformationItemPanel");
        popup->skillPanel = Panel<InformationSkillPanel>("InformationSkillPanel");
        popup->monsterPanel = Panel<InformationMonsterPanel>("InformationMonsterPanel");
        // Both sub panels are built the same way, so which slot each of them shows is up to the
        // popup.
        popup->subModulePanel1 = Panel<InformationModulePanel>("InformationModulePanel");
        popup->subModulePanel2 = Panel<InformationModulePanel>("InformationModulePanel");
    }
    void TearDown() override {
        // Ends the global player record with the test, before the base fixture goes.
        UserData::SetData(nullptr);
        PanelTest::TearDown();
    }
    // Makes no Initialize call of its own, unlike the first test, so a fill may be the first thing
    // a panel receives from the test.
    template <class T> T* Panel(const char* className) { return BuildNode(InformationPanelNode(className))->GetComponent<T>(); }
    static bool On(const platform::Component* panel) { return panel != nullptr && panel->GetGameObject().ActiveSelf(); }
    // The panels shown, main ones by initial, then the two module slots.
    std::string Shown() const {
        // The string is seven characters long whatever is shown, with a dash for a panel that is
        // off, so a position identifies a panel: "B----12" is the building with both module slots,
        // and "B------" the building alone.
        std::string shown;
        shown += On(popup->buildingPanel.Get()) ? 'B' : '-';
        shown += On(popup->modulePanel.Get()) ? 'M' : '-';
        shown += On(popup->itemPanel.Get()) ? 'I' : '-';
        shown += On(popup->skillPanel.Get()) ? 'S' : '-';
        shown += On(popup->monsterPanel.Get()) ? 'X' : '-';
        shown += On(popup->subModulePanel1.Get()) ? '1' : '-';
        shown += On(popup->subModulePanel2.Get()) ? '2' : '-';
        return shown;
    }
    static const IGameStatusProvider* Player() { return UserData::Data(); }
    // Reads the record anew on each call and returns it by value, so a test cannot change the
    // player's building through it.
    static UserDataRecords::BuildingInfo Tower() { return UserData::Data()->GetBuildingInfo("bd_tower"); }

    InformationPopup* popup = nullptr;
};

// Each fill leaves its own main panel alone on, also when the same popup is filled again.
TEST_F(InformationPopupTest, EachFillShowsOneMainPanelAlsoWhenFilledAgain) {
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    UserDataRecords::SkillInfo skill;
    skill.id = "sk_fire";
    UserDataRecords::BuildingCardInfo card;
    card.id = "bd_tower";
    card.lv = 2;
    // The order is deliberate. The item between the two building fills shows that the module slots
    // go off and come back, and the card after the module shows that a building panel can also
    // appear without them. The lambdas refer to the local records above, which stay alive until
    // the loop has run.
    const std::pair<std::function<void()>, std::string> fills[] = {
        {[&] { popup->Set(Player(), Tower(), 2); }, "B----12"},
        {[&] { popup->Set(nullptr, item); }, "--I----"},
        {[&] { popup->Set(Player(), Tower(), 1); }, "B----12"},
        {[&] { popup->Set(Player(), UserData::Data()->GetModuleInfo("g2")); }, "-M-----"},
        {[&] { popup->Set(Player(), card); }, "B------"},
        {[&] { popup->Set(nullptr, skill); }, "---S---"},
        {[&] { popup->Set(nullptr, std::string("mo_walker"), MasterDifficultyType::Hard); }, "----X--"},
    };
    // Nothing is reset between fills; the leftovers of the previous one are the point.
    for (const auto& [fill, shown] : fills) {
        fill();
        EXPECT_EQ(Shown(), shown);
    }
}

// The two slots show the fitted module and, for a guid the player does not own, an empty module.
TEST_F(InformationPopupTest, AnOwnedBuildingShowsItsTwoModulesAndWithoutAProviderItStandsAlone) {
    popup->Set(Player(), Tower(), 2);
    EXPECT_EQ(popup->buildingPanel->Upgrade(), 2);
    // The preview index counts from 0, so 1 asks for the second slot, "m2".
    EXPECT_EQ(popup->buildingPanel->GetModulePreview(1), std::optional<std::string>("g2"));
    EXPECT_EQ(popup->subModulePanel2->Data().id, "md_shop");
    EXPECT_EQ(popup->subModulePanel2->Upgrade(), 2);
    EXPECT_EQ(popup->subModulePanel2->AppliedBuilding.Level(), 1);
    // The unknown guid "lost" leaves a record without an id. The sub panel is not hidden for it
    // but shows its empty state, which is why the test above still expects a '1'.
    EXPECT_TRUE(popup->subModulePanel1->Data().id.empty());
    EXPECT_TRUE(popup->subModulePanel1->toggleEmpty->IsOn());

    // The guids are still in the building record, but without a provider they cannot be resolved,
    // so both slots shown a moment ago are switched off.
    popup->Set(nullptr, Tower(), 2);
    EXPECT_EQ(Shown(), "B------");
}

// A card names a building and a level, and the popup makes a building record out of it. With a
// provider the player's enhancement is taken over but the fitted modules are not: "lost" and "g2"
// of the owned tower come out empty.
TEST_F(InformationPopupTest, ACardShowsItsBuildingWithoutModules) {
    UserDataRecords::BuildingCardInfo card;
    card.id = "bd_tower";
    card.lv = 2;
    popup->Set(Player(), card);
    EXPECT_EQ(popup->buildingPanel->Data().eh, 2);  // the player's enhancement
    EXPECT_TRUE(popup->buildingPanel->Data().m1.empty());
    EXPECT_TRUE(popup->buildingPanel->Data().m2.empty());
    // Card levels start at 1 and upgrades at 0, so level 2 becomes upgrade 1.
    EXPECT_EQ(popup->buildingPanel->Upgrade(), 1);

    // Without a provider the card's id still gives a building, now with enhancement 0; the 2 from
    // the previous fill must not survive.
    popup->Set(nullptr, card);
    EXPECT_EQ(popup->buildingPanel->Data().id, "bd_tower");
    EXPECT_TRUE(popup->buildingPanel->Data().nt);
    EXPECT_EQ(popup->buildingPanel->Data().eh, 0);
    EXPECT_EQ(Shown(), "B------");
}

// The call passes no upgrade, so the 1 is supplied by the popup, while the difficulty reaches the
// panel unchanged.
TEST_F(InformationPopupTest, AMonsterOnHardIsShownAtHard) {
    popup->Set(nullptr, std::string("mo_walker"), MasterDifficultyType::Hard);
    EXPECT_EQ(popup->monsterPanel->Difficulty(), MasterDifficultyType::Hard);
    EXPECT_EQ(popup->monsterPanel->Upgrade(), 1);
}

}  // namespace
