/*
 * Exercises the shared base of the information panels through a small subclass that counts redraws
 * and opens up the mark drawing. A panel is assembled by hand: Make attaches the picture, labels,
 * images and sprites, and the test then calls Initialize, which clears those parts, so they have
 * to be in place first. After that the tests compare what is stored with what is drawn. The last
 * test needs no panel, because the slot lookup is a static function of the record.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationEntityPanel.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace {

// A panel that only counts its redraws and lets the test draw marks.
class CountingPanel final : public InformationEntityPanel<UserDataRecords::SkillInfo> {
public:
    // Goes up by one for Initialize and for each Set, while the property setters leave it alone;
    // that difference is what the first test measures.
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
    using InformationPanelBase::SetEnhanceMark;
};

template <class T> T* Part(platform::GameObject& parent, const char* name) {
    return platform::GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
}

// Both components sit on one object, and the tests read the written string back through the
// label's Text().
LocalizationText* Label(platform::GameObject& parent, const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name, &parent.GetTransform());
    object->AddComponent<platform::Text>();
    return object->AddComponent<LocalizationText>();
}

}  // namespace

class InformationPanelTest : public PanelTest {
protected:
    // Stops short of Initialize so that a test can still see the untouched values, upgrade -1 and
    // difficulty None.
    CountingPanel* Make() {
        platform::GameObject* object = platform::GameObject::Create("Panel", &canvas->GetTransform());
        CountingPanel* panel = object->AddComponent<CountingPanel>();
        panel->image = Part<platform::Image>(*object, "Image");
        panel->textName = Label(*object, "Name");
        panel->textEnhance = Label(*object, "Enhance");
        panel->imageMaxEnhance = Part<platform::Image>(*object, "Max");
        panel->imageRenovation = Part<platform::Image>(*object, "Renovation");
        // All three share the name "s", but the sprite check compares shared pointers, so each
        // index still counts as a different sprite.
        for (int i = 0; i < 3; ++i) panel->renovationSprites.push_back(std::make_shared<platform::Sprite>("s", nullptr));
        return panel;
    }
};

// Initialize without a status panel empties picture, name and marks and runs Set with the empty record at
// upgrade 0 and Normal; the property setters store without a redraw.
TEST_F(InformationPanelTest, InitializeAndProperties) {
    CountingPanel* panel = Make();
    EXPECT_EQ(panel->Upgrade(), -1);
    EXPECT_EQ(panel->Difficulty(), MasterDifficultyType::None);
    // Old content goes in first; otherwise the checks for an empty picture and name could pass on
    // a panel that was never cleared.
    panel->image->SetSprite(std::make_shared<platform::Sprite>("s", nullptr));
    panel->textName->SetText("old");
    // The 4 does not end up as the upgrade, which reads 0 afterwards.
    panel->Initialize(4);
    EXPECT_EQ(panel->image->GetSprite(), nullptr);
    EXPECT_FALSE(panel->image->Enabled());
    EXPECT_EQ(panel->textName->Text()->GetText(), "");
    EXPECT_FALSE(panel->imageMaxEnhance->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->imageRenovation->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->refreshes, 1);
    EXPECT_EQ(panel->Upgrade(), 0);
    EXPECT_EQ(panel->Difficulty(), MasterDifficultyType::Normal);
    EXPECT_EQ(panel->StatusProvider(), nullptr);

    UserDataRecords::SkillInfo skill;
    skill.id = "sk_fire";
    panel->SetData(skill);
    panel->SetUpgrade(3);
    panel->SetDifficulty(MasterDifficultyType::Hard);
    EXPECT_EQ(panel->refreshes, 1);
    // One Set replaces all the values stored above, so upgrade 3 becomes 2, and costs a single
    // redraw.
    panel->Set(nullptr, skill, 2, MasterDifficultyType::Easy);
    EXPECT_EQ(panel->refreshes, 2);
    EXPECT_EQ(panel->Data().id, "sk_fire");
    EXPECT_EQ(panel->Upgrade(), 2);
}

// The mark: empty at 0, "+n" below the maximum, the maximum image at it; renovation stats show their
// badge whatever the level, and skills leave the badge alone.
TEST_F(InformationPanelTest, EnhancementMark) {
    CountingPanel* panel = Make();
    panel->Initialize(0);
    // The entries are equal on purpose, since the badge goes by their number: three stats take
    // sprite index 2, and four would need index 3, which the panel lacks, so the badge is active
    // with no sprite.
    const std::vector<UserDataRecords::RenovationInfo> three(3, {MasterRenovationType::Hp, 1});
    const std::vector<UserDataRecords::RenovationInfo> four(4, {MasterRenovationType::Hp, 1});
    struct Case {
        int enhance;
        const std::vector<UserDataRecords::RenovationInfo>* renovation;
        // With false the badge is left as it was and the plain mark is drawn even though stats are
        // passed.
        bool touch;
        std::string text;
        bool textShown, maxShown, badgeShown;
        int sprite;  // -1: none
    };
    // The rows run in order on one panel, and the last depends on the one before: its badge is
    // still on from the row with four stats, while the text changes to "+2". Level 7 of 5 counts
    // as the maximum.
    const Case cases[] = {
        {0, nullptr, true, "", true, false, false, -1},
        {3, nullptr, true, "+3", true, false, false, -1},
        {5, nullptr, true, "", false, true, false, -1},
        {7, nullptr, true, "", false, true, false, -1},
        {5, &three, true, "", false, false, true, 2},
        {1, &four, true, "", false, false, true, -1},
        {2, &three, false, "+2", true, false, true, -1},
    };
    for (const Case& c : cases) {
        panel->SetEnhanceMark(c.enhance, 5, c.renovation, c.touch);
        EXPECT_EQ(panel->textEnhance->Text()->GetText(), c.text) << c.enhance;
        EXPECT_EQ(panel->textEnhance->GetGameObject().ActiveSelf(), c.textShown) << c.enhance;
        EXPECT_EQ(panel->imageMaxEnhance->GetGameObject().ActiveSelf(), c.maxShown) << c.enhance;
        EXPECT_EQ(panel->imageRenovation->GetGameObject().ActiveSelf(), c.badgeShown) << c.enhance;
        if (c.badgeShown && c.touch) {
            EXPECT_EQ(panel->imageRenovation->GetSprite(),
                      c.sprite < 0 ? nullptr : panel->renovationSprites[size_t(c.sprite)]);
        }
    }
}

// The active renovation slot of a record; an index outside the slots has none.
TEST_F(InformationPanelTest, ActiveRenovationSlot) {
    UserDataRecords::WeaponInfo weapon;
    EXPECT_EQ(InformationPanelBase::ActiveRenovation(weapon), nullptr);
    // Two slots, with a single stat in the second: index 1 finds it, while 2, equal to the slot
    // count, and -1 give null. Before this line the record has no slots at all, which also gives
    // null.
    weapon.rv = std::vector<UserDataRecords::RenovationSlotInfo>(2);
    (*weapon.rv)[1].v.push_back({MasterRenovationType::Att, 3});
    weapon.ra = 1;
    // Has to be fatal, because the next line dereferences the result.
    ASSERT_NE(InformationPanelBase::ActiveRenovation(weapon), nullptr);
    EXPECT_EQ(InformationPanelBase::ActiveRenovation(weapon)->size(), 1u);
    weapon.ra = 2;
    EXPECT_EQ(InformationPanelBase::ActiveRenovation(weapon), nullptr);
    weapon.ra = -1;
    EXPECT_EQ(InformationPanelBase::ActiveRenovation(weapon), nullptr);
}
