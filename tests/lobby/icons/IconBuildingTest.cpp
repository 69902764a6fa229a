/*
 * Checks how a building icon turns a player record, a level and an optional bonus into its
 * picture, marks, price, lock and deck state. Each test makes an icon with MakeBuilding, passes
 * data through Set and reads the parts back. The expected numbers come from kIconMaster: bd_tower
 * costs 100 at level 1 and 150 at level 2, and MinPrice is 40. Flags on the icon change what the
 * next Set or click does, so they are assigned before it.
 */
#include <string>

#include "IconFixture.h"
#include "lobby/icons/IconBuildingComponent.h"

namespace {

class IconBuildingTest : public IconTest {
protected:
    // MakeIcon supplies the parts shared by the icon kinds, and the building parts are added here
    // by hand in place of a template. A call makes a fresh object, so one test can hold several
    // independent icons.
    IconBuildingComponent* MakeBuilding() {
        IconBuildingComponent* icon = MakeIcon<IconBuildingComponent>();
        platform::GameObject& o = icon->GetGameObject();
        icon->iconAttackType = Part<platform::Image>(o, "AttackType");
        icon->textEnhance = Part<platform::Text>(o, "Enhance");
        icon->imageMaxEnhance = Part<platform::Image>(o, "Max");
        icon->imageRenovation = Part<platform::Image>(o, "Renovation");
        // Picked by the number of rolled stats, counted from one: three stats show reno_3, the
        // element at position 2. A count above five has no picture.
        icon->renovationSprites = {platform::MakeSprite("reno_1"), platform::MakeSprite("reno_2"),
                                   platform::MakeSprite("reno_3"), platform::MakeSprite("reno_4"),
                                   platform::MakeSprite("reno_5")};
        icon->textResource = Part<platform::Text>(o, "Resource");
        icon->moduleFrame1 = Part<platform::Image>(o, "Frame1");
        icon->iconModule1 = Part<platform::Image>(o, "Module1");
        icon->toggleLocked = Toggle(o, "Locked");
        icon->toggleOrganize = Toggle(o, "Organize");
        icon->textLevel = Part<platform::Text>(o, "Level");
        icon->iconNew = platform::GameObject::Create("New", &o.GetTransform());
        return icon;
    }
    // The defaults describe an unlocked building whose notice was already seen, so a test has to
    // ask for the locked or never-seen state itself.
    static UserData::BuildingInfo Record(const std::string& id, int eh = 0, bool ul = true) {
        UserData::BuildingInfo record;
        record.id = id;
        record.eh = eh;
        record.ul = ul;
        record.nt = true;
        return record;
    }
    // One slot holding count equal stats. Only their number matters to the mark, so kind and value
    // stay fixed.
    static std::vector<UserData::RenovationSlotInfo> Rolled(int count) {
        UserData::RenovationSlotInfo slot;
        for (int i = 0; i < count; ++i) slot.v.push_back({MasterRenovationType::Hp, 10});
        return {slot};
    }
};

TEST_F(IconBuildingTest, TheMarkShowsTheEnhancementBelowTheMaximumTheMaxMarkAtItAndRenovationInsteadOfBoth) {
    struct Case {
        int eh;
        int rolled;  // renovation stats in the active slot; 0 for none
        const char* text;
        bool max;
        bool renovation;
        const char* sprite;  // the renovation mark's picture
    };
    // BuildingMaxEnhance is 5, so 3 is written as "+3" while 5 clears the text and shows the max
    // mark. Three rolled stats at 5 replace that mark with reno_3. Six stats exceed the five
    // pictures: the mark still shows, but without a sprite.
    for (const Case c : {Case{0, 0, "", false, false, ""}, Case{3, 0, "+3", false, false, ""}, Case{5, 0, "", true, false, ""},
                         Case{5, 3, "", false, true, "reno_3"}, Case{0, 6, "", false, true, ""}}) {
        IconBuildingComponent* icon = MakeBuilding();
        UserData::BuildingInfo record = Record("bd_tower", c.eh);
        if (c.rolled > 0) record.rv = Rolled(c.rolled);
        icon->Set(record, 1);
        const std::string at = std::to_string(c.eh) + "/" + std::to_string(c.rolled);
        EXPECT_EQ(icon->textEnhance->GetText(), c.text) << at;
        EXPECT_EQ(Shown(icon->imageMaxEnhance.Get()), c.max) << at;
        EXPECT_EQ(Shown(icon->imageRenovation.Get()), c.renovation) << at;
        // The sprite is compared only while the mark shows. A missing sprite reads as an empty
        // name, which is what the six-stat case expects.
        if (c.renovation) {
            const auto& sprite = icon->imageRenovation->GetSprite();
            EXPECT_EQ(sprite ? sprite->Name() : std::string(), c.sprite) << at;
        }
    }
}

TEST_F(IconBuildingTest, APriceLoweredByTheBonusIsCyanAndNeverBelowTheLevelsMinimum) {
    IconBuildingComponent* icon = MakeBuilding();
    StatusBonusData bonus;
    bonus.resource = -30;
    // The tower costs 100 at level 1, so a bonus of -30 leaves 70.
    icon->Set(Record("bd_tower"), bonus, 1);
    EXPECT_EQ(icon->textResource->GetText(), "70");
    EXPECT_EQ(icon->textResource->GetColor(), IconEntityBase::kBonusColor);
    // The status values carry the lowered price as well, not just the label.
    EXPECT_EQ(icon->Status().resource, 70);
    bonus.resource = -90;
    // 100 - 90 = 10 would fall below MinPrice, so the price stops at 40.
    icon->Set(Record("bd_tower"), bonus, 1);
    EXPECT_EQ(icon->textResource->GetText(), "40");  // the minimum price
    icon->Set(Record("bd_tower"), 1);                 // no bonus: the plain price, white
    EXPECT_EQ(icon->textResource->GetText(), "100");
    EXPECT_EQ(icon->textResource->GetColor(), IconEntityBase::kPlainColor);
}

TEST_F(IconBuildingTest, WithTheUserStatusTheStoredModulesLowerThePriceAndShowAndAPassedBonusIsReplaced) {
    // The player's building refers to its modules by their gd. "g-cheap" leads to md_cheap, whose
    // master price is -80, while "g-missing" matches no entry in moduleInfos and must leave the
    // second module empty.
    SetPlayer(R"({"level": 5,
        "buildingInfos": [{"id": "bd_tower", "ul": true, "m1": "g-cheap", "m2": "g-missing"}],
        "moduleInfos": [{"gd": "g-cheap", "id": "md_cheap", "bd": "bd_tower"}]})");
    IconBuildingComponent* icon = MakeBuilding();
    icon->applyUserStatus = true;
    icon->SetShowModule(true);
    StatusBonusData passed;
    // A value that cannot be mistaken for the module's. Adding the two would give 420, so reading
    // -80 below proves that the passed bonus was replaced.
    passed.resource = 500;
    icon->Set(Record("bd_tower"), passed, 1);
    // The icon holds the module's master id here, not the gd stored in the building. The record
    // passed to Set names no module, so this one was found through the player.
    EXPECT_EQ(icon->Module1, "md_cheap");
    EXPECT_EQ(icon->Module2, "");
    EXPECT_EQ(icon->Bonus().resource, -80);
    EXPECT_EQ(icon->textResource->GetText(), "40");  // 100 - 80 = 20, held at the minimum of 40
    EXPECT_EQ(icon->textResource->GetColor(), IconEntityBase::kBonusColor);
    EXPECT_TRUE(icon->iconModule1->Enabled());
    EXPECT_TRUE(icon->moduleFrame1->Enabled());
    // An icon that never applies the user status shows no module.
    IconBuildingComponent* plain = MakeBuilding();
    // The player still owns the tower with its module, so asking to show modules is not enough
    // without applyUserStatus.
    plain->SetShowModule(true);
    plain->Set(Record("bd_tower"), 1);
    EXPECT_FALSE(plain->iconModule1->Enabled());
}

TEST_F(IconBuildingTest, AnUnlockedRecordIsNeverLockedAndAnotherOnlyBelowItsUnlockLevel) {
    struct Case {
        bool ul;
        int level;
        bool locked;
    };
    // The tower unlocks at level 3. Level 2 is locked, 3 itself is already open, and a record with
    // ul set is open even at level 1.
    for (const Case c : {Case{true, 1, false}, Case{false, 2, true}, Case{false, 3, false}, Case{false, 9, false}}) {
        SetPlayer(R"({"level": )" + std::to_string(c.level) + "}");
        IconBuildingComponent* icon = MakeBuilding();
        UserData::BuildingInfo record = Record("bd_tower", 0, c.ul);
        record.nt = false;  // never seen
        icon->Set(record, 1);
        EXPECT_EQ(icon->IsLocked(), c.locked) << c.ul << " " << c.level;
        EXPECT_EQ(icon->toggleLocked->IsOn(), c.locked);
        // A locked building shows no new mark though its notice was never seen.
        EXPECT_EQ(Shown(icon->iconNew.Get()), !c.locked);
        // The label gives the building's unlock level, so it reads 3 in each case whatever the
        // player's level and although the icon was set at level 1.
        EXPECT_EQ(icon->textLevel->GetText(), "Lv.3");
    }
}

TEST_F(IconBuildingTest, AListIconFollowsTheDeckAndASlotIconKeepsItsStateWithItsOrganizeToggleOffWhileLocked) {
    // Deck indexes start at zero: deck 0 holds the wall and deck 1 the tower.
    SetPlayer(R"({"level": 1, "buildingDeckIndex": 1,
        "buildingDecks": [{"s1": "bd_wall"}, {"s1": "bd_tower"}]})");
    IconBuildingComponent* list = MakeBuilding();
    list->Initialize([] { return 1; });
    list->Set(Record("bd_tower"), 1);
    EXPECT_TRUE(list->IsOrganized());
    EXPECT_TRUE(Shown(list->organizedImage.Get()));
    // An icon for information ignores deck and lock: the tower is in deck 1, and this record would
    // be locked for a level 1 player, yet neither state shows.
    list->isForInfo = true;
    list->Set(Record("bd_tower", 0, false), 1);
    EXPECT_FALSE(list->IsOrganized());
    EXPECT_FALSE(list->IsLocked());

    IconBuildingComponent* slot = MakeBuilding();
    slot->isSlot = true;
    // Deck 0 lacks the tower and the record is unlocked, so the organized and locked states that
    // survive Set can only be the ones given by hand.
    slot->Initialize([] { return 0; });
    slot->SetOrganized(true);
    slot->SetLocked(true);
    slot->Set(Record("bd_tower"), 1);
    EXPECT_TRUE(slot->IsOrganized());
    EXPECT_TRUE(slot->IsLocked());
    EXPECT_FALSE(slot->toggleOrganize->IsOn());
    slot->SetLocked(false);
    // The organized state was kept all along. This Set, made after unlocking, lets the toggle show
    // it again.
    slot->Set(Record("bd_tower"), 1);
    EXPECT_TRUE(slot->toggleOrganize->IsOn());
}

TEST_F(IconBuildingTest, ABuildingWithoutAMasterRowIsAnEmptyIconThatKeepsItsModulesAndBonus) {
    IconBuildingComponent* icon = MakeBuilding();
    // Assigned before Set to prove that the missing master row does not clear it.
    icon->Module1 = "md_g2";
    StatusBonusData bonus;
    bonus.resource = -5;
    icon->Set(Record("bd_gone"), bonus, 1);
    EXPECT_EQ(icon->image->GetSprite(), nullptr);
    EXPECT_FALSE(icon->image->Enabled());
    EXPECT_EQ(icon->textResource->GetText(), "");
    EXPECT_FALSE(icon->IsInteractable());
    EXPECT_EQ(icon->Status(), IconEntityStatusData{});
    EXPECT_EQ(icon->Module1, "md_g2");
    EXPECT_EQ(icon->Bonus().resource, -5);
    // Texts show their keys in these tests, so the label names the key that was looked up for the
    // missing building.
    EXPECT_EQ(icon->testName->GetText(), "name_bd_gone");
    EXPECT_EQ(icon->DataId(), "bd_gone");
    // With a record the picture stands and the name gives way; the sort values are the building's.
    icon->Set(Record("bd_tower", 2), 2);
    EXPECT_TRUE(icon->image->Enabled());
    EXPECT_EQ(icon->testName->GetText(), "");
    EXPECT_TRUE(icon->IsInteractable());
    // Index 1 comes from the Building row, as the BuildingStatus row for level 2 has 11. The level
    // is the unlock level 3, not the data level 2, while the price is that of level 2.
    EXPECT_EQ(icon->Status().index, 1);
    EXPECT_EQ(icon->Status().level, 3);
    EXPECT_EQ(icon->Status().enhance, 2);
    EXPECT_EQ(icon->Status().resource, 150);
    EXPECT_TRUE(icon->iconAttackType->Enabled());
    icon->Set(Record("bd_wall"), 1);  // no attack type
    EXPECT_FALSE(icon->iconAttackType->Enabled());
}

TEST_F(IconBuildingTest, TheInformationPopupGetsThePlayerOrTheStatusProviderAndTheShownLevel) {
    IconBuildingComponent* icon = MakeBuilding();
    icon->openInfoOnClick = true;
    icon->Set(Record("bd_tower"), 2);
    // The click only queues a fill. Both fills run in StartPopups, after applyUserStatus has been
    // switched on.
    icon->OnClickButton(false);
    icon->applyUserStatus = true;
    icon->OnClickButton(false);
    StartPopups();
    EXPECT_EQ(popup.lines, (std::vector<std::string>{"building bd_tower 2", "building bd_tower 2"}));
    // The recorder keeps just the last provider, so this looks at the second click, where the
    // player's data must be handed over.
    EXPECT_EQ(popup.lastStatus, UserData::Data());
}

}  // namespace
