/*
 * Checks what skill and weapon icons show for a given record, and how the player record and the
 * icon's flags change that. The Make helpers attach the parts, the Skill and Weapon helpers fill a
 * record, and Set brings both together. A changed flag or record is followed by another Set before
 * the next check, and SetPlayer comes before the Set that depends on it.
 */
#include <string>

#include "IconFixture.h"
#include "lobby/icons/IconSkillComponent.h"
#include "lobby/icons/IconWeaponComponent.h"

namespace {

// Keeps no fields of its own: each helper returns a new icon or record, so a test can hold two
// icons side by side.
class IconSkillWeaponTest : public IconTest {
protected:
    IconSkillComponent* MakeSkill() {
        IconSkillComponent* icon = MakeIcon<IconSkillComponent>();
        platform::GameObject& o = icon->GetGameObject();
        icon->textEnhance = Part<platform::Text>(o, "Enhance");
        icon->imageMaxEnhance = Part<platform::Image>(o, "Max");
        icon->textPower = Part<platform::Text>(o, "Power");
        icon->toggleLocked = Toggle(o, "Locked");
        return icon;
    }
    IconWeaponComponent* MakeWeapon() {
        IconWeaponComponent* icon = MakeIcon<IconWeaponComponent>();
        platform::GameObject& o = icon->GetGameObject();
        icon->frame = Part<platform::Image>(o, "Frame");
        icon->frameSpriteBasic = platform::MakeSprite("frame_basic");
        icon->frameSpriteAdvanced = platform::MakeSprite("frame_advanced");
        icon->textEnhance = Part<platform::Text>(o, "Enhance");
        icon->imageMaxEnhance = Part<platform::Image>(o, "Max");
        icon->imageRenovation = Part<platform::Image>(o, "Renovation");
        // With a single sprite in the list, "reno_1" is the only renovation picture an icon can
        // take from it.
        icon->renovationSprites = {platform::MakeSprite("reno_1")};
        icon->toggleLocked = Toggle(o, "Locked");
        icon->toggleHave = Toggle(o, "Have");
        // The icon's main image is also the one listed here, so the grey look of a weapon not
        // owned can be read from icon->image.
        icon->imageHave = {icon->image};
        icon->textPlanet = Part<platform::Text>(o, "Planet");
        return icon;
    }
    // The eh value is what the marks depend on: for sk_fire, 2 gives the text "+2", 5 the max mark
    // and 0 neither.
    static UserData::SkillInfo Skill(const std::string& id, int eh = 0) {
        UserData::SkillInfo record;
        record.id = id;
        record.eh = eh;
        return record;
    }
    // Owned unless told otherwise, so a test has to ask for the grey case explicitly.
    static UserData::WeaponInfo Weapon(const std::string& id, bool owned = true) {
        UserData::WeaponInfo record;
        record.id = id;
        record.hv = owned;
        return record;
    }
};

TEST_F(IconSkillWeaponTest, ASkillAtItsMaximumShowsTheMaxMarkAndAtZeroNeitherMark) {
    IconSkillComponent* icon = MakeSkill();
    icon->Set(Skill("sk_fire", 5), 1);
    EXPECT_EQ(icon->textEnhance->GetText(), "");
    EXPECT_TRUE(Shown(icon->imageMaxEnhance.Get()));
    // The icon still carries the max mark from the Set before, so this step checks that it is
    // hidden again.
    icon->Set(Skill("sk_fire", 0), 1);
    EXPECT_EQ(icon->textEnhance->GetText(), "");
    EXPECT_FALSE(Shown(icon->imageMaxEnhance.Get()));
    icon->Set(Skill("sk_fire", 2), 1);
    EXPECT_EQ(icon->textEnhance->GetText(), "+2");
}

TEST_F(IconSkillWeaponTest, ATechnologyPowerBonusTurnsThePowerCyanAndCountsForSorting) {
    // The technology is in the active deck from the start. The first Set still shows 100, because
    // applyUserStatus is off.
    SetPlayer(R"({"techDeckIndex": 0, "techDecks": [{"name": "", "list": [{"id": "tc_power"}]}]})");
    IconSkillComponent* icon = MakeSkill();
    icon->Set(Skill("sk_fire"), 1);
    EXPECT_EQ(icon->textPower->GetText(), "100");
    EXPECT_EQ(icon->textPower->GetColor(), IconEntityBase::kPlainColor);
    // With the flag on, the next Set gives 115, a bonus of 15 on 100. The status power must follow
    // the shown number, or sorting would disagree with the icon.
    icon->applyUserStatus = true;
    icon->Set(Skill("sk_fire"), 1);
    EXPECT_EQ(icon->textPower->GetText(), "115");
    EXPECT_EQ(icon->textPower->GetColor(), IconEntityBase::kBonusColor);
    EXPECT_EQ(icon->Status().power, 115);
    EXPECT_EQ(icon->Status().level, 2);
}

TEST_F(IconSkillWeaponTest, ASkillSlotIsLockedByTheLevelRuleAndNeverOrganized) {
    // The deck contains sk_ice, so the slot's false answer below comes from isSlot; the list icon
    // with the same skill does count as organized.
    SetPlayer(R"({"level": 5, "skillDeckIndex": 0, "skillDecks": [{"s1": "sk_ice"}]})");
    IconSkillComponent* slot = MakeSkill();
    slot->isSlot = true;
    slot->Set(Skill("sk_ice"), 1);
    EXPECT_TRUE(slot->IsLocked());
    EXPECT_FALSE(slot->IsOrganized());
    IconSkillComponent* list = MakeSkill();
    list->Set(Skill("sk_ice"), 1);
    EXPECT_TRUE(list->IsOrganized());
    UserData::SkillInfo unlocked = Skill("sk_ice");
    // For the list icon an ul of true in the record means the skill is open, with the player still
    // at level 5.
    unlocked.ul = true;
    list->Set(unlocked, 1);
    EXPECT_FALSE(list->IsLocked());
}

TEST_F(IconSkillWeaponTest, AWeaponIsOpenOnlyWithItsPlanetAndTheArmoryUnlocked) {
    struct Case {
        const char* weapon;
        bool planetOpen;
        bool armoryOpen;
        bool locked;
    };
    // wp_basic needs only the armory and opens with n02 closed. wp_gold needs both, so either one
    // missing keeps it locked.
    for (const Case c : {Case{"wp_basic", false, false, true}, Case{"wp_basic", false, true, false},
                         Case{"wp_gold", false, true, true}, Case{"wp_gold", true, false, true},
                         Case{"wp_gold", true, true, false}}) {
        // The value 256 opens the armory and 0 leaves it closed. The third case yields
        // {"unlockedContents": 256, "planetInfos": [{"id": "n02", "ul": false}]}.
        SetPlayer(std::string(R"({"unlockedContents": )") + (c.armoryOpen ? "256" : "0") +
                  R"(, "planetInfos": [{"id": "n02", "ul": )" + (c.planetOpen ? "true" : "false") + "}]}");
        IconWeaponComponent* icon = MakeWeapon();
        icon->Set(Weapon(c.weapon), 1);
        EXPECT_EQ(icon->IsLocked(), c.locked) << c.weapon << c.planetOpen << c.armoryOpen;
        EXPECT_EQ(icon->toggleLocked->IsOn(), c.locked);
    }
}

TEST_F(IconSkillWeaponTest, AWeaponNotOwnedIsGreyUnlessInASlotAndItsFrameFollowsItsGoldPrice) {
    // wp_gold is the equipped weapon, which is why it counts as organized and wp_basic does not.
    SetPlayer(R"({"weaponId": "wp_gold"})");
    IconWeaponComponent* icon = MakeWeapon();
    icon->Set(Weapon("wp_basic", false), 1);
    EXPECT_FALSE(icon->toggleHave->IsOn());
    EXPECT_EQ(icon->image->GetMaterial(), IconWeaponComponent::GrayMaterial());
    EXPECT_EQ(icon->frame->GetSprite()->Name(), "frame_basic");
    EXPECT_FALSE(icon->IsOrganized());
    // The record stays "not owned"; the slot flag alone switches the have toggle on and takes the
    // grey material away.
    icon->isSlot = true;
    icon->Set(Weapon("wp_basic", false), 1);
    EXPECT_TRUE(icon->toggleHave->IsOn());
    EXPECT_EQ(icon->image->GetMaterial(), nullptr);
    IconWeaponComponent* gold = MakeWeapon();
    gold->Set(Weapon("wp_gold"), 1);
    EXPECT_EQ(gold->frame->GetSprite()->Name(), "frame_advanced");
    EXPECT_TRUE(gold->IsOrganized());  // the equipped one
    EXPECT_EQ(gold->textPlanet->GetText(), "Chapter.2");
    EXPECT_EQ(gold->Status().chapter, 2);
    // Without a record: the basic frame, the default look, owned.
    gold->Set(std::nullopt, 1);
    EXPECT_EQ(gold->frame->GetSprite()->Name(), "frame_basic");
    // Without a record the material is DefaultMaterial(), not the null that an ordinary record
    // leaves.
    EXPECT_EQ(gold->image->GetMaterial(), IconWeaponComponent::DefaultMaterial());
    EXPECT_TRUE(gold->toggleHave->IsOn());
    EXPECT_EQ(gold->Status(), IconEntityStatusData{});
}

TEST_F(IconSkillWeaponTest, AWeaponWithRolledStatsShowsTheRenovationMarkInsteadOfItsEnhancement) {
    IconWeaponComponent* icon = MakeWeapon();
    UserData::WeaponInfo record = Weapon("wp_basic");
    // An eh of 4 already brings up the max mark for wp_basic, so the next Set has a mark to
    // remove.
    record.eh = 4;
    icon->Set(record, 1);
    EXPECT_TRUE(Shown(icon->imageMaxEnhance.Get()));
    // From the outside in, the braces are the list of slots, one slot, its stats and one stat: Att
    // with 3. The eh stays 4, so the mark changes because of rv alone.
    record.rv = std::vector<UserData::RenovationSlotInfo>{{{{MasterRenovationType::Att, 3}}}};
    icon->Set(record, 1);
    EXPECT_FALSE(Shown(icon->imageMaxEnhance.Get()));
    EXPECT_TRUE(Shown(icon->imageRenovation.Get()));
    EXPECT_EQ(icon->imageRenovation->GetSprite()->Name(), "reno_1");
    EXPECT_EQ(icon->textEnhance->GetText(), "");
}

}  // namespace
