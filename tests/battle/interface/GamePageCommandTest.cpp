#include "PageFixture.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Command = GamePage::CommandType;

bool Shown(const platform::Ref<OrvAsset::UITransitionComponent>& panel) {
    return panel && panel->IsShown() && !panel->IsHiding();
}

bool Active(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveSelf(); }

struct ModeCase {
    Command mode;
    bool marker;
    bool overlay;
    bool hudSkill;
    bool paused;
};

class GamePageCommandTest : public PageBattleTest {};

} // namespace

// Each mode's enter action with the cancel marker and the overlay, and its leave action on the way back.
TEST_F(GamePageCommandTest, EveryModeEntersAndLeavesAsItsTableSays) {
    ASSERT_TRUE(StartBattle()) << Printed();
    GameUIManager* ui = manager->UIManager();
    const ModeCase cases[] = {
        {Command::SelectWall, true, true, false, false},   {Command::FusionBuilding, true, true, false, false},
        {Command::UseSkill, true, false, true, false},     {Command::UseSpecialProduct, true, false, false, false},
        {Command::Sketch, false, false, false, true},      {Command::BuildOrSignal, false, false, false, false},
        {Command::UseCard, false, false, false, false},    {Command::UseItem, false, false, false, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        page->SetCommand(c.mode);
        Frames(20);
        EXPECT_EQ(page->Command(), c.mode);
        EXPECT_EQ(Active(page->cancelIndicator), c.marker);
        EXPECT_EQ(Shown(ui->overlayCanvas), c.overlay);
        EXPECT_EQ(Shown(page->hudSkill), c.hudSkill);
        EXPECT_EQ(manager->IsPaused, c.paused);
        page->SetCommand(Command::Land);
        Frames(20);
        EXPECT_FALSE(Active(page->cancelIndicator));
        EXPECT_FALSE(Shown(ui->overlayCanvas));
        EXPECT_FALSE(Shown(page->hudSkill));
        EXPECT_FALSE(manager->IsPaused);
    }
    // The recording panel has no authored look: a toggle of its own stands for the landmark button.
    auto* landmarkButton = page->itemPanel->GetGameObject().AddComponent<ToggleUIComponent>();
    page->itemPanel->landmarkButton = landmarkButton;
    page->SetCommand(Command::SetLandmark);
    EXPECT_TRUE(landmarkButton->IsOn());
    page->SetCommand(Command::Land);
    EXPECT_FALSE(landmarkButton->IsOn());
}

// Asking for the mode the page is in changes nothing: the last touched point stays; another mode
// forgets it.
TEST_F(GamePageCommandTest, TheSameModeTwiceClearsNothing) {
    ASSERT_TRUE(StartBattle()) << Printed();
    page->lastTouchPoint = {2, 3};
    page->SetCommand(Command::Land);
    EXPECT_EQ(page->lastTouchPoint, (OrvAsset::Point{2, 3}));
    page->SetCommand(Command::BuildOrSignal);
    EXPECT_EQ(page->lastTouchPoint, OrvAsset::Point::max);
}

// The sketch button remembers the mode: Land comes back as Land, UseSkill as BuildOrSignal; the
// statistics button while sketching ends the sketch first, so the battle runs again.
TEST_F(GamePageCommandTest, SketchingReturnsToTheRememberedMode) {
    ASSERT_TRUE(StartBattle()) << Printed();
    page->OnClickSketch();
    EXPECT_EQ(page->Command(), Command::Sketch);
    EXPECT_TRUE(manager->IsPaused);
    page->OnClickSketch();
    EXPECT_EQ(page->Command(), Command::Land);
    EXPECT_FALSE(manager->IsPaused);

    page->SetCommand(Command::UseSkill);
    page->OnClickSketch();
    page->OnClickSketch();
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);

    page->OnClickSketch();
    page->OnClickStatistic();
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
    EXPECT_FALSE(manager->IsPaused);
}

// A skill or special product chosen twice is deselected and the page returns to BuildOrSignal; an
// unusable one never enters its mode.
TEST_F(GamePageCommandTest, AChoiceMadeTwiceIsUndone) {
    ASSERT_TRUE(StartBattle()) << Printed();
    auto* skill = platform::GameObject::Create("skill")->AddComponent<GameSkillComponent>();
    GamePlayerSkillInfo record;
    record.id = "skill";
    skill->Info = &record;
    page->OnSelectSkill(skill);
    EXPECT_EQ(page->Command(), Command::UseSkill);
    EXPECT_TRUE(skill->IsSelected());
    page->OnSelectSkill(skill);
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
    EXPECT_FALSE(skill->IsSelected());

    auto* product = platform::GameObject::Create("product")->AddComponent<GameSpecialProductComponent>();
    GamePlayer::SpecialProductInfo stock;
    stock.id = "product";
    product->Info = &stock;
    page->OnSelectSpecialProduct(product);
    EXPECT_EQ(page->Command(), Command::UseSpecialProduct);
    page->OnSelectSpecialProduct(product);
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);

    skill->Info = nullptr;
    page->OnSelectSkill(skill);
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
    EXPECT_FALSE(skill->IsSelected());
}

// OnClickAttackWall needs an own selection: with nothing selected it does nothing.
TEST_F(GamePageCommandTest, AttackWallNeedsAnOwnSelection) {
    ASSERT_TRUE(StartBattle()) << Printed();
    page->SetCommand(Command::BuildOrSignal);
    page->OnClickAttackWall();
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
}

// The back key cancels a selection first; only the next one opens the option popup.
TEST_F(GamePageCommandTest, TheBackKeyCancelsASelectionFirst) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    Frames(60);
    page->IsSelected = true;
    page->SelectedPoint = LandingTile();
    EXPECT_TRUE(page->BackKey());
    EXPECT_FALSE(page->IsSelected);
    EXPECT_FALSE(manager->IsPaused);
}
