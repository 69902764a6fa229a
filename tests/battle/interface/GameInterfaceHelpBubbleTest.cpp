#include "PageFixture.h"

#include "battle/interface/GameInterfaceHelpBubble.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameEffector.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/text/LocalizationText.h"

// In the window's battle a map hint is the interface's bubble: the shell's help bubble points up with the
// hint's text, and the whole hint goes after its five seconds.
TEST_F(PageBattleTest, AMapHintShowsTheShellsBubbleAndGoesAfterItsTime) {
    ASSERT_TRUE(StartBattle());
    auto* effector = dynamic_cast<GameEffector*>(manager->Effector());
    ASSERT_NE(effector, nullptr);
    platform::GameObject* target = platform::GameObject::Create("hint target");
    const platform::Ref<GameHelpBubble> hint =
        effector->ShowHelpBubble(target->GetTransform(), DirectionType::Up, true, "help_game_mission");
    ASSERT_TRUE(hint);
    EXPECT_NE(dynamic_cast<GameInterfaceHelpBubble*>(hint.Get()), nullptr);
    EXPECT_TRUE(hint->indicator && hint->indicator->ActiveSelf());
    auto* shown = dynamic_cast<HelpBubble*>(hint->bubble.Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Direction(), DirectionType::Up);
    ASSERT_FALSE(shown->text.empty());
    EXPECT_EQ(shown->text[0]->Key(), "help_game_mission");
    Frames(4 * 60);
    EXPECT_TRUE(hint);
    Frames(2 * 60);
    EXPECT_FALSE(hint);
}
