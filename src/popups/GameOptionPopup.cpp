#include "popups/GameOptionPopup.h"

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "foundation/GameResultType.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Engine.h"
#include "playerdata/UserData.h"
#include "shell/pages/Common2Popup.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void GameOptionPopup::ReadLayout(const nlohmann::ordered_json& params) {
    toggleChallengeMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleChallengeMode");
    toggleRegame = LayoutRef<ToggleUIComponent>(*this, params, "toggleRegame");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    buttonRegame = LayoutRef<platform::Button>(*this, params, "buttonRegame");
    buttonExit = LayoutRef<platform::Button>(*this, params, "buttonExit");
    const platform::Ref<GameOptionPopup> self = this;
    if (buttonClose)
        clickClose_ = buttonClose->OnClick().Subscribe([self] {
            if (self) self->OnClickClose();
        });
    if (buttonRegame)
        clickRegame_ = buttonRegame->OnClick().Subscribe([self] {
            if (self) self->OnClickRegame();
        });
    if (buttonExit)
        clickExit_ = buttonExit->OnClick().Subscribe([self] {
            if (self) self->OnClickExit();
        });
}

void GameOptionPopup::Set(GameManager& manager) {
    gameManager = &manager;
    if (toggleChallengeMode) toggleChallengeMode->SetIsOn(manager.ChallengeData.IsActive());
    const bool hasStage = manager.MasterStage.ByteBuffer() != nullptr;
    const bool regame = manager.PlayContents != MasterPlayContentsType::Expedition && manager.IsLand &&
                        (!hasStage || !manager.IsTutorialStage);
    if (toggleRegame) toggleRegame->SetIsOn(regame);
}

void GameOptionPopup::OnClickRegame() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || isRegameOrExit || isClosing_ || !toggleRegame || !toggleRegame->IsOn()) return;
    // The ready popup is not there yet: its check stands in for it, with the last setting less its boosters.
    GameSetting setting = GameManager::LastGameSetting;
    setting.boosters.reset();
    if (!GameManager::CheckPlay(setting)) return;
    isRegameOrExit = true;
    OnClickClose();
    if (UserData* user = UserData::Data()) (void)user->PlayGame(setting);
    onRegame.Invoke(*this, setting);
}

void GameOptionPopup::OnClickExit() {
    // The question loads in a later frame: a second press meanwhile must not ask twice.
    if (isRegameOrExit || isClosing_ || isAskingExit_) return;
    isAskingExit_ = true;
    const platform::Ref<GameOptionPopup> self = this;
    ShellServices::Play("ui/sfx_notice");
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([self](Common2Popup* question) {
        if (!self) return;
        if (question == nullptr) {
            self->isAskingExit_ = false;
            return;
        }
        question->SubscribeClosed([self] {
            if (self) self->isAskingExit_ = false;
        });
        question->Set(Localization::Get("notice"), Localization::Get("want_exit_game"), [self] {
            if (!self || self->isRegameOrExit || self->isClosing_) return;
            self->isRegameOrExit = true;
            self->OnClickClose();
            self->onExit.Invoke(*self);
        });
    });
}

void GameOptionPopup::OnClickClose() {
    if (isClosing_) return;
    isClosing_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool GameOptionPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void GameOptionPopup::OnOpen() {
    UIPopup::OnOpen();
    BattleServices::Shell().SetMultiTouchEnabled(false);
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->PauseBGM();
}

void GameOptionPopup::OnClose() {
    UIPopup::OnClose();
    BattleServices::Shell().SetMultiTouchEnabled(true);
    if (!isRegameOrExit) {
        if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->ResumeBGM();
    }
}

void GameOptionPopup::OnBeginShow() {
    UIPopup::OnBeginShow();
    if (!gameManager) TakeRunningBattle();
}

void GameOptionPopup::OnBeginHide() {
    UIPopup::OnBeginHide();
    // A pause of the application while the popup was open must not open it again.
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ConsumeApplicationPaused();
}

void GameOptionPopup::TakeRunningBattle() {
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    if (manager == nullptr || !GameManager::IsActivate) return;
    if (!manager->IsPaused) {
        manager->Pause();
        pausedBattle_ = true;
    }
    if (GameUIManager* ui = manager->UIManager()) ui->SetSkillAnimationPause(true);
    Set(*manager);
    const platform::Ref<GameManager> battle = manager;
    regameToBattle_ = onRegame.Subscribe([battle](GameOptionPopup&, const GameSetting& setting) {
        if (GameManager* running = battle.Get()) running->Restart(setting);
    });
    exitToBattle_ = onExit.Subscribe([battle](GameOptionPopup&) {
        if (GameManager* running = battle.Get()) running->OnGameFinished(GameResultType::Surrendered);
    });
    const bool resume = pausedBattle_;
    SubscribeClosed([battle, resume] {
        GameManager* running = battle.Get();
        if (running == nullptr || running->IsFinished) return;
        if (resume) running->Resume();
        if (GameUIManager* ui = running->UIManager()) ui->SetSkillAnimationPause(false);
    });
}
