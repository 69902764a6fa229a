// The whole road of one stage in this process, headless: the title, the lobby, the stage page, the ready
// popup, the battle, its won finish with the star popup and the result popup, and the lobby again, on a
// data folder of the test's own. The play is charged once, at the launch.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>

#include "GameProgram.h"
#include "InputBattleTest.h"
#include "ShellContent.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "foundation/FileUtility.h"
#include "foundation/GameResultType.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "popups/GameResultPopup.h"
#include "popups/MedalCollectingPopup.h"
#include "popups/StarCollectingPopup.h"
#include "shell/pages/TitlePage.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "support/TempFolder.h"

namespace {

int GoldOf(const std::vector<ElementInfo>& list) {
    return std::accumulate(list.begin(), list.end(), 0, [](int sum, const ElementInfo& element) {
        return sum + (element.type == MasterElementType::Gold ? element.amount : 0);
    });
}

class StageRoundTripTest : public InputBattleTest {
protected:
    void TearDown() override {
        UserData::SetData(nullptr);
        platform::Storage::ResetForTests();
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        InputBattleTest::TearDown();
    }
    // Runs frames (the key, when given, down in the first and up in the next) until done holds.
    bool StepUntil(ShellContent& content, const std::function<bool()>& done, int frames = 1800) {
        for (int frame = 0; frame < frames; ++frame) {
            platform::Input::BeginFrame();
            if (pressSpace_ == 2) platform::Input::SetKey(platform::KeyCode::Space, true);
            if (pressSpace_ == 1) platform::Input::SetKey(platform::KeyCode::Space, false);
            if (pressSpace_ > 0) --pressSpace_;
            content.Step(1.0f / 60.0f);
            if (done()) return true;
        }
        return false;
    }
    static GlobalUIManager& Ui() { return *GlobalUIManager::Instance(); }
    static bool Ready(const UIBase* element) {
        return element != nullptr && element->IsShown() && !element->IsTransitioning() && Ui().IsInteractable() &&
               !LoadingScreen::IsShown();
    }
    static std::string OpenElements() {
        std::string names;
        for (const auto& element : Ui().AllElements()) {
            if (const UIBase* shown = element.Get()) names += std::string(shown->ClassName()) + " ";
        }
        return names;
    }
    int pressSpace_ = 0;
    TempFolder folder;
};

TEST_F(StageRoundTripTest, ALobbyStageIsLaunchedWonAndLeftBackToTheLobbyChargedOnce) {
    // The lobby's first tutorial plays its battle on stage 1, which opens stage 2 and selects it.
    const gameprogram::Run tutorial =
        gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder.Path()});
    ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
    platform::Storage::SetPersistentDataPath(folder.Path());
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();

    ShellContent content;
    content.Start();
    ASSERT_TRUE(StepUntil(content, [this] {
        TitlePage* title = Ui().GetOpenedPage<TitlePage>();
        if (title != nullptr && pressSpace_ == 0 && Ready(title) && title->startPanel && title->startPanel->IsShown())
            pressSpace_ = 2;
        return Ui().GetOpenedPage<LobbyPage>() != nullptr && title == nullptr;
    }));
    CommandPage* command = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] { return Ready(command = Ui().GetOpenedPage<CommandPage>()); }));
    command->OnClickSelect();
    StageSelectionPage* stages = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] {
        return Ready(stages = Ui().GetOpenedPage<StageSelectionPage>()) && !Tutorial::IsTutorial();
    }));
    ASSERT_NE(UserData::Data(), nullptr);
    const int gold = UserData::Data()->Gold();
    const int life = UserData::Data()->Life();
    stages->OnClickPlay();
    // A first play asks for the difficulty (its close confirms the one shown) and launches; a stage with
    // a difficulty chosen before waits on the ready popup's play.
    bool readyPlayed = false;
    ASSERT_TRUE(StepUntil(content, [&] {
        if (DifficultyPopup* difficulty = Ui().GetOpenedPopup<DifficultyPopup>(); Ready(difficulty))
            difficulty->OnClickClose();
        if (GameReadyPopup* ready = Ui().GetOpenedPopup<GameReadyPopup>(); Ready(ready) && !readyPlayed) {
            readyPlayed = true;
            ready->OnClickPlay();
        }
        return GameManager::IsActivate;
    })) << OpenElements();
    GameManager* manager = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] {
        manager = GameManager::IsActivate ? platform::FindObjectOfType<GameManager>() : nullptr;
        return manager != nullptr && manager->Stage.Get() != nullptr && Ready(Ui().GetOpenedPage<GamePage>());
    }));
    EXPECT_EQ(manager->MasterStage.StageNumber(), 2);
    const UserData::PlayGameCost cost = UserData::Data()->GetPlayGameCost(GameManager::LastGameSetting);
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
    result->OnClickClose();
    ASSERT_TRUE(StepUntil(content, [&] {
        return !GameManager::IsActivate && Ready(Ui().GetOpenedPage<LobbyPage>());
    }));
    EXPECT_EQ(UserData::Data()->Gold(), gold - cost.gold + resultGold + starGold);
    EXPECT_EQ(UserData::Data()->Life(), life - cost.life) << "charged once, at the launch";
    EXPECT_TRUE(UserData::Data()->GetStageInfo("n01", false, 2).IsClearedAnyDifficulty());
}

}  // namespace
