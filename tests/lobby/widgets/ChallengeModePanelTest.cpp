/*
 * Tests the panel on which a player picks challenge modes for a stage. Initialize creates the mode
 * icons, Set binds them to a stage with its bans, and taps then move two separate states: which
 * icon is selected for the detail area and which modes are chosen. Chosen modes also appear in a
 * row of slot icons whose length caps the choice. The helpers turn both lists into plain type
 * numbers so that order and gaps can be compared directly.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "masterdata/MasterData.h"

namespace widgettest {
namespace {

class ChallengeModePanelTest : public WidgetTest {
protected:
    // The first layout takes 8 icons, which puts the border between the two layouts at indexes 7
    // and 8. SetSlots comes last because it parents its icons to the panel's transform and so
    // needs the panel to exist.
    void SetUp() override {
        WidgetTest::SetUp();
        platform::GameObject* object = Object("Challenge");
        panel = object->AddComponent<ChallengeModePanel>();
        panel->layout1 = Part<platform::RectTransform>(*object, "Layout1");
        panel->layout2 = Part<platform::RectTransform>(*object, "Layout2");
        panel->layout1Size = 8;
        // The panel creates its icons through this callback, so mode icons and slot icons are both
        // built by MakeIcon and have the same parts.
        panel->iconTemplate = OrvAsset::ObjectTemplate<IconChallengeModeComponent>(
            [this](platform::Transform* parent) { return MakeIcon(parent); });
        panel->icon = Part<platform::Image>(*object, "Big");
        panel->textName = Part<platform::Text>(*object, "Name");
        panel->textDescription = Part<platform::Text>(*object, "Description");
        SetSlots(3);
    }
    IconChallengeModeComponent* MakeIcon(platform::Transform* parent) {
        platform::GameObject* object = platform::GameObject::Create("Mode", parent);
        auto* made = object->AddComponent<IconChallengeModeComponent>();
        made->image = Part<platform::Image>(*object, "Image");
        made->imageSelected = Part<platform::Image>(*object, "Selected");
        made->toggleEmpty = Toggle(*object, "Empty");
        made->toggleProhibited = Toggle(*object, "Prohibited");
        return made;
    }
    // Replaces the slot row. A test that wants another length calls this before Initialize, as the
    // two-slot test does.
    void SetSlots(int count) {
        panel->organizedIcons.clear();
        for (int i = 0; i < count; ++i) panel->organizedIcons.emplace_back(MakeIcon(&panel->GetTransform()));
    }
    // The lookup result is dereferenced at once, so the number must be a stage that exists in n01.
    // The stage is returned by value.
    MasterStage Stage(int number) { return *MasterData::FindStage(std::string("n01"), number, false); }
    // Icons that are null or hold no mode are skipped before Master is read; the result is null
    // when no icon carries the type.
    IconChallengeModeComponent* IconOf(MasterChallengeType type) {
        for (const auto& icon : panel->Icons())
            if (icon && icon->HasMode() && icon->Master.Type() == type) return icon.Get();
        return nullptr;
    }
    // Goes through the icon's own click handler, as a player's tap would. The mode must have an
    // icon, since the result of IconOf is used without a check.
    void Tap(MasterChallengeType type) { IconOf(type)->OnClickButton(); }
    std::vector<int> Chosen() const {
        std::vector<int> types;
        for (const MasterChallengeMode& mode : panel->OrganizedList()) types.push_back(static_cast<int>(mode.Type()));
        return types;
    }
    // An empty slot is written as 0, so the result keeps positions as well as types: {1, 0, 0}
    // means one mode at the left and two free slots.
    std::vector<int> Slots() const {
        std::vector<int> types;
        for (const auto& slot : panel->organizedIcons)
            types.push_back(slot->HasMode() ? static_cast<int>(slot->Master.Type()) : 0);
        return types;
    }

    ChallengeModePanel* panel = nullptr;
};

using T = MasterChallengeType;

// The second Initialize must add nothing: the count stays at 15 instead of doubling to 30. Indexes
// 7 and 8 are the last icon of the first layout and the first of the second.
TEST_F(ChallengeModePanelTest, InitializeBuildsOneIconPerModeAcrossTheTwoLayoutsOnce) {
    panel->Initialize();
    panel->Initialize();
    ASSERT_EQ(panel->Icons().size(), 15u);
    EXPECT_EQ(&panel->Icons()[7]->GetTransform().Parent()->GetGameObject(), &panel->layout1->GetGameObject());
    EXPECT_EQ(&panel->Icons()[8]->GetTransform().Parent()->GetGameObject(), &panel->layout2->GetGameObject());
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(On(panel->organizedIcons[0]->toggleEmpty.Get()));
    // Bound only by Set: an empty stage hides every icon.
    panel->Set(MasterStage{});
    for (const auto& icon : panel->Icons()) EXPECT_FALSE(Shown(icon.Get()));
}

TEST_F(ChallengeModePanelTest, AFourthChoiceAtTheLimitOnlySelectsUntilOneIsUnchosen) {
    panel->Initialize();
    panel->Set(Stage(2));
    // In the numbers used here Hardness is 1, Strong 2, Delay 3 and Power 15. Tapping 3, 1, 15
    // therefore has to read back as 1, 3, 15.
    Tap(T::Delay);
    Tap(T::Hardness);
    Tap(T::Power);
    // Slots fill from the left in master order, whatever the order of tapping.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 15}));
    // With three modes chosen, the tap still moves the selection from Power to Strong and fills in
    // the details, but the chosen list stays as it was.
    Tap(T::Strong);
    EXPECT_TRUE(IconOf(T::Strong)->IsSelected());
    EXPECT_FALSE(IconOf(T::Strong)->IsOrganized());
    EXPECT_FALSE(IconOf(T::Power)->IsSelected());
    EXPECT_EQ(TextOf(panel->textName.Get()), "name_cm_strong");
    EXPECT_EQ(TextOf(panel->textDescription.Get()), "desc_cm_strong");
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 3, 15}));

    // A tap on a chosen mode takes it out, leaving {3, 15}. That frees a place for Strong, which
    // lands in the first slot because 2 sorts before 3.
    Tap(T::Hardness);
    Tap(T::Strong);
    EXPECT_EQ(Chosen(), (std::vector<int>{2, 3, 15}));
    EXPECT_EQ(panel->organizedIcons[0]->image->GetMaterial(), nullptr);

    // A null icon is a valid argument and means no selection: the big icon is disabled and Strong
    // loses its selected state.
    panel->OnClickChallengeMode(nullptr);
    EXPECT_EQ(TextOf(panel->textName.Get()), "");
    EXPECT_FALSE(panel->icon->Enabled());
    EXPECT_FALSE(IconOf(T::Strong)->IsSelected());
}

TEST_F(ChallengeModePanelTest, BannedModesShowTheirDetailsButAreNeverChosen) {
    panel->Initialize();
    // Stage 1 bans Speed, while stage 2 lets it be chosen; the tests rely on this difference in
    // the master data. The ban also shows as a material on the icon image, which an allowed slot
    // icon lacks.
    panel->Set(Stage(1));
    EXPECT_TRUE(IconOf(T::Speed)->IsProhibited());
    EXPECT_TRUE(On(IconOf(T::Speed)->toggleProhibited.Get()));
    EXPECT_NE(IconOf(T::Speed)->image->GetMaterial(), nullptr);
    // Selecting and choosing part ways here: the banned icon becomes selected and its name is
    // shown, but nothing enters the chosen list.
    Tap(T::Speed);
    EXPECT_TRUE(IconOf(T::Speed)->IsSelected());
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(TextOf(panel->textName.Get()), "name_cm_speed");
}

TEST_F(ChallengeModePanelTest, AStageBanningAChosenModeDropsItForGood) {
    panel->Initialize();
    panel->Set(Stage(2));
    Tap(T::Speed);
    Tap(T::Hardness);
    // An assertion that stops the test, since the steps below say nothing about dropping a mode
    // unless Speed was really chosen first.
    ASSERT_EQ(Chosen(), (std::vector<int>{1, 4}));
    // Changing the stage removes 4 from {1, 4} and leaves Hardness in place. Returning to stage 2
    // must not bring Speed back, so the removal is from the choice itself and not a filter on what
    // is shown.
    panel->Set(Stage(1));
    EXPECT_EQ(Chosen(), (std::vector<int>{1}));
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(IconOf(T::Speed)->IsProhibited());
    panel->Set(Stage(2));
    EXPECT_FALSE(IconOf(T::Speed)->IsOrganized());
    EXPECT_EQ(Chosen(), (std::vector<int>{1}));
}

TEST_F(ChallengeModePanelTest, ASlotRowShorterThanTheLimitCapsTheChoice) {
    // The same stage accepted three modes with three slots. With two slots the third tap is turned
    // away, so no mode is ever chosen without a slot to show it.
    SetSlots(2);
    panel->Initialize();
    panel->Set(Stage(2));
    Tap(T::Hardness);
    Tap(T::Strong);
    Tap(T::Power);
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(IconOf(T::Power)->IsOrganized());
}

}  // namespace
}  // namespace widgettest
