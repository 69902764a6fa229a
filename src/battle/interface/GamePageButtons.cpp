/*
 * Handles the battle page's buttons: options, speed, statistics, tutorial skip and stage
 * information. A popup opened over a running battle pauses it, and closing that popup resumes it
 * through one shared helper, unless the battle has finished meanwhile. Popups open and close
 * through callbacks, so these capture a Ref to the page rather than a raw pointer and look it up
 * again on each call, since the page may be gone by then. Buttons that can be pressed while
 * sketching first restore the stored command, so sketch mode doesn't stay on beneath a popup or a
 * changed setting.
 */
#include "battle/interface/GamePage.h"

#include "battle/interface/GameHudPanels.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "masterdata/MasterData.h"
#include "battle/manager/GameUIManager.h"
#include "foundation/ShellServices.h"
#include "platform/records/TextFormat.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

// Both pausing popups end here. It releases the manager and the skill animations together,
// although only the option popup pauses the animations. A finished battle is left as it is, so
// closing a popup late can't set it running again.
void GamePage::ResumeUnlessFinished() {
    if (gameManager == nullptr || gameManager->IsFinished) return;
    gameManager->Resume();
    if (GameUIManager* ui = UI()) ui->SetSkillAnimationPause(false);
}

// Flips the saved setting and nothing else: no panel is shown or hidden from here.
void GamePage::OnClickStatistic() {
    if (command == CommandType::Sketch) RestoreCommand();
    UserConfig::Data config = UserConfig::Load();
    config.gameStatisticsUI = !config.gameStatisticsUI;
    UserConfig::Save(config);
}

void GamePage::OnClickTime(bool reverse) {
    if (command == CommandType::Sketch) RestoreCommand();
    if (gameManager == nullptr) return;
    // Pressing the speed button answers its guide. The count drops only while the guide's flag is
    // set, and the flag is cleared after that, so a later press that finds just a help bubble
    // doesn't lower the count again. This comes before the finished check, so the guide is marked
    // as seen even when the speed can no longer change.
    if (gameManager->IsHelpBubbleExist() || gameManager->AutoGuide_GameSpeed) {
        if (gameManager->AutoGuide_GameSpeed) --gameManager->AutoGuideCount;
        gameManager->AutoGuide_GameSpeed = false;
        gameManager->RemoveHelpBubble("guide_game_speed");
        if (UserData* data = UserData::Data()) data->WriteElementCheck("guide_game_speed");
    }
    if (gameManager->IsFinished) return;
    reverse ? gameManager->SlowerTime(false) : gameManager->FasterTime(false);
}

void GamePage::RefreshSpeed() {
    if (gameManager == nullptr) return;
    if (platform::Text* text = textTimeScale.Get()) {
        // One decimal is always shown: a scale of 1.5 reads "x1.5" and 2 reads "x2.0".
        text->SetText(platform::Format("x{0:F1}", {gameManager->GetGameTimeScale()}));
    }
    if (platform::Image* image = imageTimeScale.Get()) {
        const int index = gameManager->TimeIndex;
        // With three sprites, indexes 0 to 2 load one, while -1 or 3 clears the image instead of
        // reading past the list.
        const bool inRange = index >= 0 && index < int(timeScaleSprites.size());
        image->SetSprite(inRange ? GlobalResourceManager::Instance()->Load<platform::SpritePtr>(timeScaleSprites[size_t(index)])
                                 : nullptr);
    }
}

void GamePage::OnClickOption() {
    if (command == CommandType::Sketch) RestoreCommand();
    GlobalUIManager* stack = GlobalUIManager::Instance();
    if (gameManager == nullptr || gameManager->IsFinished || stack == nullptr) return;
    const UIClass option = UIClass::Named(OPTION_POPUP);
    // A second press while the popup is open stops here, so the battle isn't paused twice and no
    // second close handler is added.
    if (stack->GetOpenedPopup(option) != nullptr) return;
    const platform::Ref<GamePage> self(this);
    stack->OpenPopup(option, [self](UIPopup* popup) {
        GamePage* page = self.Get();
        if (page == nullptr || popup == nullptr || page->gameManager == nullptr) return;
        // Pausing waits until the popup exists, so one that fails to open leaves the battle
        // running and needs no resume.
        page->gameManager->Pause();
        if (GameUIManager* ui = page->UI()) ui->SetSkillAnimationPause(true);
        if (setOptionPopup) setOptionPopup(*popup, *page);
        popup->SubscribeClosed([self] {
            if (GamePage* open = self.Get()) open->ResumeUnlessFinished();
        });
    });
}

void GamePage::OnOptionRegame(const GameSetting& setting) {
    if (gameManager != nullptr) gameManager->Restart(setting);
}

void GamePage::OnOptionExit() {
    if (gameManager != nullptr) gameManager->OnGameFinished(GameResultType::Surrendered);
}

void GamePage::OnClickSkipTutorial() {
    platform::GameObject* button = buttonSkipTutorial.Get();
    if (gameManager == nullptr || !gameManager->IsTutorialStage || button == nullptr || !button->ActiveInHierarchy()) {
        return;
    }
    // Hidden before the question opens, so a repeated press fails the active check above.
    // Declining the question shows the button again.
    button->SetActive(false);
    GlobalUIManager* stack = GlobalUIManager::Instance();
    if (stack == nullptr) return;
    const platform::Ref<GamePage> self(this);
    stack->OpenPopup(UIClass::Of<Common2Popup>(), [self](UIPopup* popup) {
        GamePage* page = self.Get();
        auto* question = dynamic_cast<Common2Popup*>(popup);
        // The cast also gives null for a null popup, so this one test covers a failed open and a
        // popup of another class.
        if (page == nullptr || question == nullptr) return;
        ShellServices::Play("ui/sfx_notice");
        page->tutorialSkipPopup = question;
        question->OverrideLayer(platform::SortingLayer::NameToID("Overlay"), 30000);
        question->Set(
            Localization::Get("notice"), Localization::Get("tutorial_skip_question"),
            [self] {
                GamePage* confirmed = self.Get();
                if (confirmed == nullptr || confirmed->gameManager == nullptr) return;
                // Progress is written first because it reads the stage and planet from the
                // manager, which Exit then leaves. On stages the skip doesn't count, this call
                // changes nothing, but the tutorial still ends and the battle still exits.
                confirmed->ApplyTutorialSkip();
                BattleServices::Shell().TerminateTutorial();
                confirmed->gameManager->Exit();
            },
            [self] {
                if (GamePage* cancelled = self.Get()) SetActiveSkip(*cancelled, true);
            });
        question->SubscribeClosed([self] {
            if (GamePage* closed = self.Get()) closed->tutorialSkipPopup = nullptr;
        });
    });
}

void GamePage::SetActiveSkip(GamePage& page, bool active) {
    if (platform::GameObject* button = page.buttonSkipTutorial.Get()) button->SetActive(active);
}

void GamePage::OpenStageInfoPopup(std::function<void()> onClosed) {
    OpenStageInfoPopup(MasterElementType::None, std::string(), std::move(onClosed));
}

// Unlike the option popup, this pauses before opening, so the failure branch has to resume. Once
// the open is requested, onClosed runs after a failed open or on closing, even if the page is gone
// by then; without a manager or popup stack it isn't called.
void GamePage::OpenStageInfoPopup(MasterElementType type, const std::string& id, std::function<void()> onClosed) {
    if (command == CommandType::Sketch) RestoreCommand();
    GlobalUIManager* stack = GlobalUIManager::Instance();
    if (gameManager == nullptr || stack == nullptr) return;
    gameManager->Pause();
    const platform::Ref<GamePage> self(this);
    stack->OpenPopup(UIClass::Named(STAGE_INFO_POPUP), [self, type, id, onClosed](UIPopup* popup) {
        GamePage* page = self.Get();
        // A popup that cannot open must not leave the battle paused.
        if (popup == nullptr) {
            if (page != nullptr) page->ResumeUnlessFinished();
            if (onClosed) onClosed();
            return;
        }
        if (page != nullptr && page->gameManager != nullptr && setStageInfoPopup)
            setStageInfoPopup(*popup, *page->gameManager, type, id);
        popup->SubscribeClosed([self, onClosed] {
            if (GamePage* closed = self.Get()) closed->ResumeUnlessFinished();
            if (onClosed) onClosed();
        });
    });
}

void GamePage::ApplyTutorialSkip() {
    UserData* data = UserData::Data();
    if (gameManager == nullptr || data == nullptr) return;
    const ::MasterStage& stage = gameManager->MasterStage;
    const std::string& planet = gameManager->PlanetId;
    const int number = stage.StageNumber();
    const bool special = stage.IsSpecial();
    // Only the first two stages count as played when their tutorial is skipped.
    if (planet != "n01" || (number != 1 && number != 2)) return;
    // Both records are copies taken before any write. The counts below add to the old values, and
    // clearedBefore tells whether the stage was cleared before this skip, not whether the lines
    // below have just cleared it.
    const UserData::PlanetInfo planetInfo = data->GetPlanetInfo(planet);
    const UserData::StageInfo stageInfo = data->GetStageInfo(planet, special, number);
    const bool clearedBefore = stageInfo.IsClearedAnyDifficulty();
    data->SetPlanetSelectedStage(planet, special, number + 1);
    // Each difficulty is tested separately, so one already cleared isn't counted twice. With a
    // planet Easy count of 1 and only Normal cleared on this stage, Easy goes to 2 and the Normal
    // count stays put.
    if (!stageInfo.ec) {
        data->SetStageCleared(planet, special, number, MasterDifficultyType::Easy);
        data->SetPlanetClearStage(planet, MasterDifficultyType::Easy, planetInfo.ec + 1);
    }
    if (!stageInfo.nc) {
        data->SetStageCleared(planet, special, number, MasterDifficultyType::Normal);
        data->SetPlanetClearStage(planet, MasterDifficultyType::Normal, planetInfo.nc + 1);
    }
    if (number == 1) {
        // The first-clear reward is given once: a stage already cleared on some difficulty adds
        // nothing. Stage 1 ends here, so the level top-up below belongs to stage 2 alone.
        if (!clearedBefore) data->AddRewards(MasterData::GetStandardFirstClearReward(stage, true), "game");
        return;
    }
    if (data->Level() <= 1) {
        const ::MasterStage next = MasterData::NextStage(stage);
        // Replaces the plain number + 1 selection made above with the stage the master data names
        // as next, which may differ in its special flag too.
        data->SetPlanetSelectedStage(planet, next.IsSpecial(), next.StageNumber());
        // Adds just the missing experience: if level 1 needs 100 and the player has 30, 70 is
        // added.
        data->AddExp(MasterData::GetLevel(1).NextExp() - data->Exp());
    }
    if (!clearedBefore) data->AddRewards(MasterData::GetStandardFirstClearReward(stage, false), "game");
}
