// The whole road of one stage in this process, headless: the title, the lobby, the stage page, the ready
// popup, the battle, its won finish with the star popup and the result popup, and the lobby again, on a
// data folder of the test's own, pressed through the input state as a player would. The play is charged
// once, at the launch.
#include <gtest/gtest.h>

#include <numeric>

#include "ShellRoadTest.h"

#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "foundation/GameResultType.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "popups/GameResultPopup.h"
#include "popups/MedalCollectingPopup.h"
#include "popups/StarCollectingPopup.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/text/Localization.h"

namespace {

int GoldOf(const std::vector<ElementInfo>& list) {
    return std::accumulate(list.begin(), list.end(), 0, [](int sum, const ElementInfo& element) {
        return sum + (element.type == MasterElementType::Gold ? element.amount : 0);
    });
}

class StageRoundTripTest : public ShellRoadTest {};

TEST_F(StageRoundTripTest, ALobbyStageIsLaunchedWithABoosterWonAndLeftBackToTheLobbyChargedOnce) {
    // The lobby's first tutorial plays its battle on stage 1, which opens stage 2 and selects it; a
    // difficulty picked before makes Play go through the ready popup.
    PrepareRecord([](UserData& user) {
        user.SetDifficulty(MasterDifficultyType::Normal);
        (void)user.ModifyGold(5000, "test");
    });
    ShellContent content;
    ASSERT_TRUE(StartToLobby(content));
    CommandPage* command = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] { return Ready(command = Ui().GetOpenedPage<CommandPage>()); }));
    platform::RectTransform* select = Part(*command, "Content/PlanetPanel/Select/On/Button");
    ASSERT_NE(select, nullptr);
    Click(content, *select);
    StageSelectionPage* stages = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] {
        return Ready(stages = Ui().GetOpenedPage<StageSelectionPage>()) && !Tutorial::IsTutorial();
    })) << OpenElements();
    ASSERT_NE(UserData::Data(), nullptr);
    const int gold = UserData::Data()->Gold();
    const int life = UserData::Data()->Life();
    platform::RectTransform* play = Part(*stages, "Content/Info/Play");
    ASSERT_NE(play, nullptr);
    Click(content, *play);

    // The ready popup: the resource booster switched on, then Play.
    GameReadyPopup* ready = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] { return Ready(ready = Ui().GetOpenedPopup<GameReadyPopup>()); }))
        << OpenElements();
    BoosterComponent* booster = ready->boosterComponents.empty() ? nullptr : ready->boosterComponents[0].Get();
    ASSERT_NE(booster, nullptr);
    Click(content, *booster);
    ASSERT_TRUE(booster->IsActivated());
    platform::RectTransform* readyPlay = Part(*ready, "Panel/Play");
    ASSERT_NE(readyPlay, nullptr);
    Click(content, *readyPlay);
    ASSERT_TRUE(StepUntil(content, [&] { return GameManager::IsActivate; })) << OpenElements();
    GameManager* manager = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] {
        manager = GameManager::IsActivate ? platform::FindObjectOfType<GameManager>() : nullptr;
        return manager != nullptr && manager->Stage.Get() != nullptr && Ready(Ui().GetOpenedPage<GamePage>());
    }));
    EXPECT_EQ(manager->MasterStage.StageNumber(), 2);
    ASSERT_TRUE(GameManager::LastGameSetting.boosters.has_value());
    ASSERT_EQ(GameManager::LastGameSetting.boosters->size(), 1u) << "the booster reached the battle";
    const UserData::PlayGameCost cost = UserData::Data()->GetPlayGameCost(GameManager::LastGameSetting);
    EXPECT_GT(cost.gold, 0) << "the booster has its price";
    EXPECT_EQ(UserData::Data()->Gold(), gold - cost.gold);
    EXPECT_EQ(UserData::Data()->Life(), life - cost.life);
    manager->OnGameFinished(GameResultType::Succeeded);

    // The new stars first, then the result; its close leaves for the lobby.
    int starGold = 0;
    GameResultPopup* result = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] {
        if (StarCollectingPopup* stars = Ui().GetOpenedPopup<StarCollectingPopup>(); Ready(stars)) {
            starGold += GoldOf(stars->Rewards());
            stars->OnClickClose();
        }
        if (MedalCollectingPopup* medals = Ui().GetOpenedPopup<MedalCollectingPopup>(); Ready(medals))
            medals->OnClickClose();
        return Ready(result = Ui().GetOpenedPopup<GameResultPopup>());
    }));
    EXPECT_EQ(result->ResultType(), GameResultType::Succeeded);
    EXPECT_EQ(result->textResult->GetText(), Localization::Get("game_clear"));
    const int resultGold = GoldOf(result->Data().rewards);
    platform::RectTransform* close = Part(*result, "Panel/Close");
    ASSERT_NE(close, nullptr);
    Click(content, *close);
    ASSERT_TRUE(StepUntil(content, [&] {
        return !GameManager::IsActivate && Ready(Ui().GetOpenedPage<LobbyPage>());
    }));
    EXPECT_EQ(UserData::Data()->Gold(), gold - cost.gold + resultGold + starGold);
    EXPECT_EQ(UserData::Data()->Life(), life - cost.life) << "charged once, at the launch";
    EXPECT_TRUE(UserData::Data()->GetStageInfo("n01", false, 2).IsClearedAnyDifficulty());
}

}  // namespace
