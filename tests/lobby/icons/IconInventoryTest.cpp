/*
 * Sets icons for inventory entries and master records to known inputs and reads back what they
 * show: status values, marks, texts and the popup lines a click leads to. A test attaches the
 * parts it wants to look at, sets the icon's flags and the player record, and only then calls Set,
 * because the checks read the state that the last Set left behind. Where one icon is set several
 * times, the later checks also prove that nothing of the earlier record remains.
 */
#include <string>

#include "IconFixture.h"
#include "lobby/icons/IconEncyclopediaComponents.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "masterdata/MasterData.h"

namespace {

// Adds helpers for the building card only; the other tests make their icons straight from MakeIcon
// and assign the few parts they check.
class IconInventoryTest : public IconTest {
protected:
    IconBuildingCardComponent* MakeCard() {
        IconBuildingCardComponent* icon = MakeIcon<IconBuildingCardComponent>();
        platform::GameObject& o = icon->GetGameObject();
        icon->imageBack = Part<platform::Image>(o, "Back");
        icon->toggleCount = Toggle(o, "Count");
        icon->textCount = Part<platform::Text>(o, "CountText");
        icon->iconNew = platform::GameObject::Create("New", &o.GetTransform());
        // The levels jump from 3 to 9, so a card level between them has no picture of its own. The
        // sprite's name carries the level, which lets Back() tell the pictures apart.
        for (int level : {1, 2, 3, 9}) icon->spriteInfos.push_back({level, platform::MakeSprite("back_" + std::to_string(level))});
        return icon;
    }
    // The gd is put together from id and level: Card("bd_tower", 2) gets "g-bd_tower-2". Two calls
    // with the same arguments therefore describe the same card.
    static UserData::BuildingCardInfo Card(const std::string& id, int level, std::int64_t ts = 0) {
        UserData::BuildingCardInfo card;
        card.gd = "g-" + id + "-" + std::to_string(level);
        card.id = id;
        card.lv = level;
        card.ts = ts;
        return card;
    }
    // Gives "none" for an empty image, so a missing picture can be compared as text without
    // touching a null sprite.
    static std::string Back(const IconBuildingCardComponent& icon) {
        const auto& sprite = icon.imageBack->GetSprite();
        return sprite ? sprite->Name() : std::string("none");
    }
};

TEST_F(IconInventoryTest, ACardStackOfOneHasNoBadgeAndAStackOfTwoShowsItsCountAndNoNewMark) {
    IconBuildingCardComponent* icon = MakeCard();
    // The count goes in before Set, and the badge and new mark are read after it. The same card is
    // then set again with a count of 2, so the difference comes from the count alone.
    icon->SetCount(1);
    icon->Set(Card("bd_tower", 2), 2);
    EXPECT_FALSE(icon->toggleCount->IsOn());
    EXPECT_TRUE(Shown(icon->iconNew.Get()));
    icon->SetCount(2);
    icon->Set(Card("bd_tower", 2), 2);
    EXPECT_TRUE(icon->toggleCount->IsOn());
    EXPECT_EQ(icon->textCount->GetText(), "x2");
    EXPECT_FALSE(Shown(icon->iconNew.Get()));
    EXPECT_EQ(icon->DataId(), "g-bd_tower-2");
    EXPECT_EQ(icon->ElementId(), "bd_tower");
    EXPECT_EQ(Back(*icon), "back_2");
    // Two levels are kept apart: 3001 is the level used for the unlock order, while dataLevel
    // stays the card's own 2.
    EXPECT_EQ(icon->Status().level, 3 * 1000 + 1);
    EXPECT_EQ(icon->Status().dataLevel, 2);
}

TEST_F(IconInventoryTest, AFusionCardSortsAfterEveryOtherCardAndCountsAsLevelNine) {
    IconBuildingCardComponent* fusion = MakeCard();
    fusion->Set(Card("bd_fusion", 1), 1);
    // The sum is 1,010,003, far above the tower's 3001 in the test before. The record says level
    // 1, yet dataLevel and the back picture both use 9.
    EXPECT_EQ(fusion->Status().level, 1'000'000 + 10 * 1000 + 3);
    EXPECT_EQ(fusion->Status().dataLevel, 9);
    EXPECT_EQ(Back(*fusion), "back_9");
    IconBuildingCardComponent* tower = MakeCard();
    tower->Set(Card("bd_tower", 2), 2);
    // A positive answer places the fusion card after the tower.
    EXPECT_GT(fusion->CompareTo(*tower, EntitySortingType::Unlock_Down), 0);
    EXPECT_FALSE(fusion->IsOrganized());
    EXPECT_FALSE(fusion->IsLocked());
}

TEST_F(IconInventoryTest, ACardWhoseBuildingHasNoMasterRowSortsByItsStatusAndACardWithoutStatusIsEmpty) {
    IconBuildingCardComponent* icon = MakeCard();
    icon->Set(Card("bd_ghost", 1), 1);
    // The level arrives as a plain 7 and is not built up from thousands as for bd_tower.
    EXPECT_EQ(icon->Status().level, 7);
    EXPECT_EQ(icon->Status().index, 40);
    icon->Set(Card("bd_tower", 5), 5);  // no status at level 5
    // The icon held bd_ghost a moment ago, so equality with a default status also shows that level
    // 7 and index 40 were dropped.
    EXPECT_EQ(icon->Status(), IconEntityStatusData{});
    EXPECT_EQ(Back(*icon), "none");  // back level 0
    EXPECT_FALSE(icon->IsInteractable());
}

TEST_F(IconInventoryTest, InformationAndSlotIconsAreNeverOrganized) {
    // The deck holds the item but says nothing of the module, whose own record names bd_tower.
    SetPlayer(R"({"itemDeckIndex": 0, "itemDecks": [{"s1": "g-item"}]})");
    UserData::ItemInfo item{"g-item", "it_g2", 5, true};
    UserData::ModuleInfo module{"g-module", "md_g3", "bd_tower", 5, true};
    struct Case {
        bool info;
        bool slot;
        bool organized;
    };
    // The first case is the control: with both flags off the same records count as organized, so
    // the two false answers come from the flags.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        IconItemComponent* i = MakeIcon<IconItemComponent>();
        i->isForInfo = c.info;
        i->isSlot = c.slot;
        i->Set(item, 1);
        // On failure both flags are printed without a gap, so the information case reads
        // "truefalse".
        EXPECT_EQ(i->IsOrganized(), c.organized) << c.info << c.slot;
        IconModuleComponent* m = MakeIcon<IconModuleComponent>();
        m->isForInfo = c.info;
        m->isSlot = c.slot;
        m->Set(module, 1);
        EXPECT_EQ(m->IsOrganized(), c.organized) << c.info << c.slot;
        EXPECT_EQ(m->Status().grade, 3);
        EXPECT_EQ(i->Status().grade, 2);
    }
}

TEST_F(IconInventoryTest, InTheEncyclopediaAnEntityNeverSeenIsDimmedAndOneSeenIsNotEvenWhenNoneIsOwned) {
    SetPlayer(R"({"seenItemList": ["it_g1"], "seenModuleList": ["md_g5"]})");
    // Every call makes a new icon and sets the flag before Set, so no dimming carries over from
    // one id to the next.
    const auto item = [this](const char* id, bool encyclopedia) {
        IconItemComponent* icon = MakeIcon<IconItemComponent>();
        icon->isForEncyclopedia = encyclopedia;
        icon->Set(UserData::ItemInfo{"", id, 0, true}, 1);
        return icon->IsDimmed();
    };
    EXPECT_FALSE(item("it_g1", true));
    EXPECT_TRUE(item("it_g2", true));
    // The same unseen item as in the line above, now outside the encyclopedia: being unseen dims
    // nothing there.
    EXPECT_FALSE(item("it_g2", false));
    const auto module = [this](const char* id) {
        IconModuleComponent* icon = MakeIcon<IconModuleComponent>();
        icon->isForEncyclopedia = true;
        icon->iconLimited = platform::GameObject::Create("Limited", &icon->GetTransform());
        icon->Set(UserData::ModuleInfo{"", id, "", 0, true}, 1);
        return std::pair{icon->IsDimmed(), Shown(icon->iconLimited.Get())};
    };
    EXPECT_EQ(module("md_g5"), (std::pair{false, true}));   // seen; not sold in the shop
    EXPECT_EQ(module("md_g2"), (std::pair{true, false}));
}

TEST_F(IconInventoryTest, AFittedHereMarkTakesTheModulesTouchesWhateverThePreviewSays) {
    IconModuleComponent* icon = MakeIcon<IconModuleComponent>();
    // The icon's own image doubles as the raycaster, so the touch checks below read that image.
    icon->raycaster = icon->image;
    icon->rootPreview = platform::GameObject::Create("Preview", &icon->GetTransform());
    icon->rootEquipCurrent = platform::GameObject::Create("Here", &icon->GetTransform());
    icon->Initialize(nullptr);
    EXPECT_TRUE(icon->raycaster->RaycastTarget());
    icon->SetEquipCurrent(true);
    EXPECT_FALSE(icon->raycaster->RaycastTarget());
    EXPECT_TRUE(Shown(icon->rootEquipCurrent.Get()));
    icon->SetPreview(true);
    EXPECT_FALSE(icon->raycaster->RaycastTarget());
    // Taking the preview away turns the touches on again although SetEquipCurrent(true) was not
    // taken back. The result depends on the order of these calls.
    icon->SetPreview(false);
    EXPECT_TRUE(icon->raycaster->RaycastTarget());
    EXPECT_FALSE(Shown(icon->rootPreview.Get()));
}

TEST_F(IconInventoryTest, AnEncyclopediaIconIsDimmedOnlyForALockedPlanetAndAnIconWithoutRecordStaysActive) {
    // Only n01 is open. The boss is dimmed under this record and mo_small is not, which covers
    // both answers with one icon.
    SetPlayer(R"({"planetInfos": [{"id": "n01", "ul": true}]})");
    IconMonsterComponent* icon = MakeIcon<IconMonsterComponent>();
    icon->iconType = Part<platform::Image>(icon->GetGameObject(), "Type");
    icon->textLevel = Part<platform::Text>(icon->GetGameObject(), "Level");
    icon->iconAttackType = Part<platform::Image>(icon->GetGameObject(), "Attack");
    icon->isForEncyclopedia = true;
    icon->Set(MasterData::GetMonster("mo_boss"), 1);
    EXPECT_TRUE(icon->IsDimmed());
    EXPECT_FALSE(icon->iconAttackType->Enabled());  // no attack type
    EXPECT_EQ(icon->textLevel->GetText(), "LV.9");
    EXPECT_TRUE(icon->iconType->Enabled());
    icon->Set(MasterData::GetMonster("mo_small"), 1);
    EXPECT_FALSE(icon->IsDimmed());
    EXPECT_TRUE(icon->iconAttackType->Enabled());
    // The same boss in a stage's information view is never dimmed.
    IconMonsterComponent* info = MakeIcon<IconMonsterComponent>();
    info->Set(MasterData::GetMonster("mo_boss"), 1);
    EXPECT_FALSE(info->IsDimmed());
    // No record: active, without picture, not interactable; the dimmed flag stays.
    icon->SetDimmed(true);
    // Switched off by hand so that Set has something to undo. The dimmed flag was likewise raised
    // by hand, because the Set for mo_small had cleared it.
    icon->GetGameObject().SetActive(false);
    icon->Set(std::nullopt, 1);
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(icon->image->Enabled());
    EXPECT_FALSE(icon->IsInteractable());
    EXPECT_TRUE(icon->IsDimmed());
    EXPECT_EQ(icon->textLevel->GetText(), "");
    EXPECT_EQ(icon->DataId(), "");
}

TEST_F(IconInventoryTest, TheMasterKindsFillThePopupWithTheirRecordAndTheMonsterAtNormal) {
    IconMonsterComponent* monster = MakeIcon<IconMonsterComponent>();
    IconFieldObjectComponent* field = MakeIcon<IconFieldObjectComponent>();
    IconSpecialProductComponent* product = MakeIcon<IconSpecialProductComponent>();
    IconStagePropertyComponent* property = MakeIcon<IconStagePropertyComponent>();
    monster->Set(MasterData::GetMonster("mo_large"), 1);
    field->Set(MasterData::GetFieldObject("fo_mine"), 1);
    product->Set(MasterData::GetSpecialProduct("sp_crystal"), 1);
    property->Set(MasterData::GetStageProperty("spr_fog"), 1);
    // The four kinds share IconEntityBase, so one loop can click them all. The order of this list
    // is the order of the popup lines expected below.
    for (IconEntityBase* icon : std::initializer_list<IconEntityBase*>{monster, field, product, property}) {
        icon->openInfoOnClick = true;
        icon->OnClickButton(false);
    }
    // The popup's lines are read only after this call, once all four clicks are made.
    StartPopups();
    EXPECT_EQ(popup.lines, (std::vector<std::string>{"monster mo_large 2", "field fo_mine", "product sp_crystal",
                                                     "property spr_fog"}));
}

}  // namespace
