#include "PageFixture.h"

#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameStage.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserConfig.h"

namespace {

using Command = GamePage::CommandType;

class GamePageProcessTest : public PageBattleTest {};

struct AlertCase {
    float left;     // seconds of stage time left at the frame
    int expected;   // alerts still to give after it
};

} // namespace

// The mission alerts of a special stage: 180, 120 and 60 s left each give one, once; a frame that starts
// under 60 s with all three still due gives all three; with the option off none is ever given.
TEST_F(GamePageProcessTest, MissionAlertsComeOnceEach) {
    ASSERT_TRUE(StartBattle()) << Printed();
    IGameStage* stage = manager->Stage.Get();
    ASSERT_NE(stage, nullptr);
    stage->isSpecial = true;
    manager->IsMissionAlertOn = true;
    // The set-up counts three alerts when the player's option is on, none otherwise.
    EXPECT_EQ(page->missionAlert, UserConfig::Load().missionAlert == BoolType::On ? 3 : 0);
    const float limit = float(stage->timeLimit);
    const auto at = [&](float left) {
        manager->StageTime = limit - left;
        page->Process(0.0f);
        return page->missionAlert;
    };
    page->missionAlert = 0;
    EXPECT_EQ(at(50.0f), 0);
    manager->StageTime = 0.0f;
    page->missionAlert = 3;
    const AlertCase road[] = {{200.0f, 3}, {181.0f, 3}, {180.0f, 2}, {150.0f, 2}, {120.0f, 1},
                              {90.0f, 1},  {60.0f, 0},  {10.0f, 0}};
    for (const AlertCase& c : road) EXPECT_EQ(at(c.left), c.expected) << c.left;
    page->missionAlert = 3;
    EXPECT_EQ(at(50.0f), 0);
    stage->isSpecial = false;
    page->missionAlert = 3;
    EXPECT_EQ(at(50.0f), 3);
}

// Slow motion follows the skill and special-product modes and a selection, once landed.
TEST_F(GamePageProcessTest, SlowMotionFollowsTheMode) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    Frames(10);
    page->Process(0.0f);
    EXPECT_FALSE(manager->IsSlow);
    page->SetCommand(Command::UseSkill);
    page->Process(0.0f);
    EXPECT_TRUE(manager->IsSlow);
    page->SetCommand(Command::BuildOrSignal);
    page->IsSelected = true;
    page->Process(0.0f);
    EXPECT_TRUE(manager->IsSlow);
    page->CancelEntitySelection();
    page->Process(0.0f);
    EXPECT_FALSE(manager->IsSlow);
}

// While the battle is paused a tap reaches no grid handler (landing is not chosen); a second finger in
// UseSkill leaves the mode.
TEST_F(GamePageProcessTest, PausedTouchesAndACancelledSkill) {
    ASSERT_TRUE(StartBattle()) << Printed();
    manager->Pause();
    Tap(LandingTile());
    EXPECT_EQ(page->LandPoint, OrvAsset::Point::max);
    manager->Resume();
    Tap(LandingTile());
    EXPECT_EQ(page->LandPoint, LandingTile());

    auto* skill = platform::GameObject::Create("skill")->AddComponent<GameSkillComponent>();
    GamePlayerSkillInfo record;
    record.id = "skill";
    skill->Info = &record;
    page->OnSelectSkill(skill);
    ASSERT_EQ(page->Command(), Command::UseSkill);
    page->OnTouchCancel();
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
}

// The boss box: two columns wider than the boss on each side and two rows up, bounds included.
TEST_F(GamePageProcessTest, TheBossBoxIsWiderAndHigherThanTheBoss) {
    ASSERT_TRUE(StartBattle()) << Printed();
    auto* stage = dynamic_cast<GameStage*>(manager->Stage.Get());
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(page->IsInBossBox({0, 2}));
    auto* boss = platform::GameObject::Create("boss")->AddComponent<GameUnit>();
    boss->isBattleBoss = true;
    boss->gridPoint = {10, 20};
    boss->gridSize = 3; // h = 1: x 8..12, y 21..23
    stage->Boss = boss;
    const std::pair<OrvAsset::Point, bool> cases[] = {
        {{8, 21}, true},  {{12, 23}, true}, {{10, 22}, true}, {{7, 22}, false},
        {{13, 22}, false}, {{10, 20}, false}, {{10, 24}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(page->IsInBossBox(point), inside) << point.ToString();
    boss->isBattleBoss = false;
    EXPECT_FALSE(page->IsInBossBox({10, 22}));
    stage->Boss = nullptr;
}
