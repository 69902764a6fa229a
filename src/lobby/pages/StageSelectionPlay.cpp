// The stage page's ways out: Play with its checks, the launch, and the mode and difficulty choices.
#include "lobby/pages/StageSelectionPage.h"

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameModePopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "masterdata/MasterData.h"
#include "playerdata/ResultCode.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/ui/GlobalUIManager.h"

// Each layout key is tied to one handler, and the returned bindings are kept in buttonHandlers_.
// The list is emptied first, so a second call replaces the stored bindings instead of adding to
// them.
void StageSelectionPage::BindButtons(const nlohmann::ordered_json& params) {
    buttonHandlers_.clear();
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPlay", &StageSelectionPage::OnClickPlay));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonDifficulty", &StageSelectionPage::OnClickDifficulty));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonGameMode", &StageSelectionPage::OnClickGameMode));
    buttonHandlers_.push_back(
        BindButton(*this, params, "buttonChallengeMode", &StageSelectionPage::OnClickChallengeMode));
    // The chooser's own close button folds it away as the button that opened it does.
    buttonHandlers_.push_back(
        BindButton(*this, params, "buttonChallengeModeClose", &StageSelectionPage::OnClickChallengeMode));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPrevPlanet", &StageSelectionPage::OnClickPrevPlanet));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonNextPlanet", &StageSelectionPage::OnClickNextPlanet));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPrevStage", &StageSelectionPage::OnClickPrevStage));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonNextStage", &StageSelectionPage::OnClickNextStage));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonClose", &StageSelectionPage::OnClickClose));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonStageInfo", &StageSelectionPage::OnClickStageInfo));
    buttonHandlers_.push_back(
        BindButton(*this, params, "buttonStageTimeline", &StageSelectionPage::OnClickStageTimeline));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonHighScore", &StageSelectionPage::OnClickHighScore));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonStarInfo", &StageSelectionPage::OnClickStarInfo));
}

// The checks run in a fixed order: no running tutorial, a selected stage, a playable stage, then
// GameManager::CheckPlay on the full setting. After them the click takes one of three ways:
// tutorial stages launch or ask about a replay, a page with a difficulty opens the ready popup,
// and a page at None asks for the difficulty first. Apart from the tutorial replay, each way that
// starts a battle ends in Launch.
void StageSelectionPage::OnClickPlay() {
    if (Tutorial::IsTutorial()) return;
    const StageComponent* button = selectedStage_.Get();
    // The reference can be empty, so it is resolved once here and tested before the stage record
    // is read from it.
    if (button == nullptr) {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {1000}));
        return;
    }
    const MasterStage stage = button->MasterStage();
    if (!button->CanPlay()) {
        // The endless wording needs all three conditions: endless mode, a stage record that
        // exists, and master data that refuses the stage for that mode. Any other refusal, such as
        // a locked stage in standard mode, tells the player to clear the previous stage.
        // ByteBuffer() is tested first so that an empty record is not passed on.
        const bool endlessRefused = gameMode_ == MasterGameModeType::Endless && stage.ByteBuffer() &&
                                    !MasterData::CanPlayEndlessMode(stage);
        CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"),
                          Localization::Get(endlessRefused ? "endless_mode_invalid_stage" : "clear_prev_stage_first"));
        return;
    }
    // The setting is a snapshot taken at the click. The callbacks below capture it by value, so
    // later changes on the page do not reach it.
    GameSetting setting = GetGameSetting();
    if (!GameManager::CheckPlay(setting)) return;

    if (stage.ByteBuffer() && stage.IsTutorial()) {
        // A tutorial stage skips both the ready popup and the difficulty popup. With no clear on
        // any difficulty it launches directly; a single clear on one difficulty is enough to get
        // the replay question instead.
        const UserData::StageInfo info =
            UserData::Data()->GetStageInfo(planetId_, stage.IsSpecial(), stage.StageNumber());
        if (!info.IsClearedAnyDifficulty()) {
            Launch(setting);
        } else {
            AskTutorialReplay(stage);
        }
        return;
    }
    if (difficulty_ != MasterDifficultyType::None) {
        // The popup opens through a callback and Play is pressed later still, so the page may be
        // gone by then. The callbacks hold a Ref and resolve it again each time instead of
        // capturing this.
        const platform::Ref<StageSelectionPage> self = this;
        GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([self, setting](GameReadyPopup* popup) {
            if (popup == nullptr) return;
            popup->Set(setting);
            StageSelectionPage* opener = self.Get();
            if (opener == nullptr) return;
            // popupHandler_ is shared with the difficulty and game mode popups, so storing this
            // subscription replaces the one from the popup opened before. The launch uses the
            // setting the popup hands back, which may differ from the one it was given.
            opener->popupHandler_ = popup->OnPlay().Subscribe([self](GameSetting chosen) {
                if (StageSelectionPage* page = self.Get()) page->Launch(chosen);
            });
        });
        return;
    }
    PickDifficultyAndLaunch(setting);
}

// Only the stage number goes into the callback, so the answer needs neither the page nor the stage
// record.
void StageSelectionPage::AskTutorialReplay(const MasterStage& stage) {
    const int number = stage.StageNumber();
    Common2Popup::Open("ui/sfx_notice", Localization::Get("alert"), Localization::Get("tutorial_replay_question"),
                       [number] {
                           // Stage 1 maps to TUTORIAL_MAIN_1_START and stage 2 to
                           // TUTORIAL_MAIN_2_START. Any other number, say 3, gives 0, and the
                           // callback returns without touching the record.
                           const std::int32_t tutorial = number == 1   ? TUTORIAL_MAIN_1_START
                                                         : number == 2 ? TUTORIAL_MAIN_2_START
                                                                       : 0;
                           if (tutorial == 0) return;
                           // The progress is written before the hook runs, so a hook that reads it
                           // finds the replay value. The hook is optional and is tested before the
                           // call.
                           UserData::Data()->SetTutorialProgress(tutorial, TUTORIAL_REPLAY_PROGRESS, 0.0f);
                           if (tutorialReplay_) tutorialReplay_(tutorial);
                       });
}

// Reached from Play when the page stands at None. The launch hangs on the popup's closing, not on
// its confirm event, and goes on with the difficulty the page holds at that moment.
void StageSelectionPage::PickDifficultyAndLaunch(GameSetting setting) {
    const platform::Ref<StageSelectionPage> self = this;
    const UserData::PlanetInfo info = UserData::Data()->GetPlanetInfo(planetId_);
    GlobalUIManager::Instance()->OpenPopup<DifficultyPopup>([self, info, setting](DifficultyPopup* popup) {
        if (popup == nullptr) return;
        popup->Set(info);
        const platform::Ref<DifficultyPopup> picker = popup;
        popup->SubscribeClosed([self, picker, setting] {
            StageSelectionPage* page = self.Get();
            if (page == nullptr) return;
            const DifficultyPopup* closed = picker.Get();
            // The page is set up again only when the difficulty really changed. If the popup can
            // no longer be resolved, the page keeps the difficulty it had.
            if (closed != nullptr && closed->Difficulty() != page->difficulty_) {
                page->difficulty_ = closed->Difficulty();
                page->Set(page->planetId_, page->playContents_);
            }
            // The captured setting is const inside the lambda, so a copy takes the new difficulty.
            // Everything else in it stays as it was when Play was clicked.
            GameSetting chosen = setting;
            chosen.difficulty = page->difficulty_;
            // The cost at None is not the cost at the picked difficulty: the record is checked again, so
            // a battle never starts unpaid.
            if (!GameManager::CheckPlay(chosen)) return;
            page->Launch(chosen);
        });
    });
}

// The play is charged only in the callback of an accepted launch, so a refused one costs nothing
// and just gives the page its input back.
void StageSelectionPage::Launch(const GameSetting& setting) {
    const platform::Ref<StageSelectionPage> self = this;
    GameManager::Launch(setting, 0.0f, [self, setting](bool accepted) {
        if (!accepted) {
            if (StageSelectionPage* page = self.Get()) page->SetInteractable(true);
            return;
        }
        // Charging relies on the player record and the captured setting, not on the page, so it
        // still happens when the page has gone by the time the launch is accepted.
        if (UserData* user = UserData::Data()) {
            const ResultCode charged = user->PlayGame(setting);
            if (charged != ResultCode::Success) {
                GlobalLogger::LogError(LogCategory::Game, "[StageSelectionPage] The launched battle's play was not charged: code " +
                                                              std::to_string(static_cast<int>(charged)));
            }
        }
    }, nullptr);
}

void StageSelectionPage::OnClickDifficulty() {
    if (difficulty_ == MasterDifficultyType::None) return;
    // This is the difficulty in the player record, which can differ from the page's own
    // difficulty_. Both are compared with the pick below.
    const MasterDifficultyType before = UserData::Data()->Difficulty();
    const UserData::PlanetInfo info = UserData::Data()->GetPlanetInfo(planetId_);
    const platform::Ref<StageSelectionPage> self = this;
    GlobalUIManager::Instance()->OpenPopup<DifficultyPopup>([self, info, before](DifficultyPopup* popup) {
        if (popup == nullptr) return;
        popup->Set(info);
        StageSelectionPage* opener = self.Get();
        if (opener == nullptr) return;
        opener->popupHandler_ = popup->OnConfirm().Subscribe([self, before](DifficultyPopup* confirmed) {
            StageSelectionPage* page = self.Get();
            if (page == nullptr) return;
            const MasterDifficultyType picked = confirmed->Difficulty();
            // Nothing is done only when the pick equals both the recorded and the shown
            // difficulty. With A recorded and B shown, picking either one still goes through,
            // because it differs from the other.
            if (picked == before && picked == page->difficulty_) return;
            // The record's mode returns to Standard before Set runs, so whatever Set reads from
            // the record already has the new mode.
            UserData::Data()->SetGameMode(MasterGameModeType::Standard);
            page->difficulty_ = picked;
            page->Set(page->planetId_, page->playContents_);
        });
    });
}

void StageSelectionPage::OnClickGameMode() {
    if (difficulty_ == MasterDifficultyType::None) return;
    const MasterPlanet planet = MasterData::GetPlanet(planetId_);
    const UserData::PlanetInfo info = UserData::Data()->GetPlanetInfo(planetId_);
    const platform::Ref<StageSelectionPage> self = this;
    GlobalUIManager::Instance()->OpenPopup<GameModePopup>([self, planet, info](GameModePopup* popup) {
        if (popup == nullptr) return;
        popup->Set(planet, info);
        StageSelectionPage* opener = self.Get();
        if (opener == nullptr) return;
        opener->popupHandler_ = popup->OnConfirm().Subscribe([self](GameModePopup* confirmed) {
            StageSelectionPage* page = self.Get();
            // Confirming the mode already shown changes nothing. The null test comes first because
            // the comparison reads the page.
            if (page == nullptr || confirmed->GameMode() == page->gameMode_) return;
            page->gameMode_ = confirmed->GameMode();
            page->Set(page->planetId_, page->playContents_);
        });
    });
}

void StageSelectionPage::OnClickChallengeMode() {
    ChallengeModePanel* panel = challengeModePanel.Get();
    if (panel == nullptr) return;
    // One handler serves both the opening and the closing button by flipping the current state: a
    // visible panel is hidden, a hidden one shown. The panel's own handler runs after the flip in
    // both directions, so it sees the new state.
    panel->GetGameObject().SetActive(!panel->GetGameObject().ActiveSelf());
    panel->OnClickChallengeMode(nullptr);
}
