/*
 * Runs the in-battle menu: ReadLayout binds the buttons to handlers, Set copies the battle's state
 * into the toggles, and the handlers open further popups or raise onRegame and onExit. If no
 * opener has called Set by the time the popup begins to show, TakeRunningBattle finds the battle
 * and answers those two events itself. Popups open through callbacks, so the lambdas hold Refs and
 * test them again when they run. Two flags guard the handlers: isClosing_ once closing has begun,
 * and isRegameOrExit once a replay or surrender is decided.
 */
#include "popups/GameOptionPopup.h"

#include <memory>

#include "battle/manager/IGameCamera.h"
#include "battle/stage/GameStage.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "popups/GuidePopup.h"
#include "popups/StageInfoPopup.h"
#include "shell/pages/LeaderBoardServiceCheck.h"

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
    OverlayPopup::ReadLayout(params);
    toggleChallengeMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleChallengeMode");
    challengeModeComponents.Read(*this, params, "challengeModeTemplate");
    toggleRegame = LayoutRef<ToggleUIComponent>(*this, params, "toggleRegame");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    buttonRegame = LayoutRef<platform::Button>(*this, params, "buttonRegame");
    buttonExit = LayoutRef<platform::Button>(*this, params, "buttonExit");
    buttonGuide = LayoutRef<platform::Button>(*this, params, "buttonGuide");
    buttonStageInfo = LayoutRef<platform::Button>(*this, params, "buttonStageInfo");
    buttonRanking = LayoutRef<platform::Button>(*this, params, "buttonRanking");
    buttonOption = LayoutRef<platform::Button>(*this, params, "buttonOption");
    const platform::Ref<GameOptionPopup> self = this;
    // A button absent from the layout is skipped. The subscription is kept in clicks_, and the
    // handler is looked up through self at the click, so a click that arrives after the popup is
    // gone does nothing.
    const auto bind = [this, &self](const platform::Ref<platform::Button>& button, void (GameOptionPopup::*handler)()) {
        if (platform::Button* b = button.Get())
            clicks_.push_back(b->OnClick().Subscribe([self, handler] {
                if (GameOptionPopup* popup = self.Get()) (popup->*handler)();
            }));
    };
    bind(buttonClose, &GameOptionPopup::OnClickClose);
    bind(buttonRegame, &GameOptionPopup::OnClickRegame);
    bind(buttonExit, &GameOptionPopup::OnClickExit);
    bind(buttonGuide, &GameOptionPopup::OnClickGuide);
    bind(buttonStageInfo, &GameOptionPopup::OnClickStageInfo);
    bind(buttonRanking, &GameOptionPopup::OnClickRanking);
    bind(buttonOption, &GameOptionPopup::OnClickOption);
}

void GameOptionPopup::Set(GameManager& manager) {
    gameManager = &manager;
    const bool active = manager.ChallengeData.IsActive();
    if (toggleChallengeMode) toggleChallengeMode->SetIsOn(active);
    // With no active challenge the row is left as it was; only the toggle above tells the two
    // cases apart.
    if (active) challengeModeComponents.Show(manager.ChallengeData);
    // The tutorial flag counts only when there is a master stage. On land and outside Expedition,
    // a tutorial battle with a stage gives (false || false), so no replay, while the same battle
    // without a stage gives (true || ...) and allows it.
    const bool hasStage = manager.MasterStage.ByteBuffer() != nullptr;
    const bool regame = manager.PlayContents != MasterPlayContentsType::Expedition && manager.IsLand &&
                        (!hasStage || !manager.IsTutorialStage);
    if (toggleRegame) toggleRegame->SetIsOn(regame);
}

void GameOptionPopup::OnClickGuide() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || isClosing_) return;
    // The stage is taken at the press, so the guide shows this one even if the manager has moved
    // on by the time the popup arrives.
    const platform::Ref<IGameStage> stage = manager->Stage;
    GlobalUIManager::Instance()->OpenPopup<GuidePopup>([stage](GuidePopup* guide) {
        if (guide != nullptr) guide->Set(stage.Get(), true);
    });
}

void GameOptionPopup::OnClickStageInfo() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || isClosing_) return;
    const platform::Ref<GameManager> battle = manager;
    GlobalUIManager::Instance()->OpenPopup<StageInfoPopup>([battle](StageInfoPopup* info) {
        // Stage information and difficulty are read when the popup arrives, not at the press, so
        // the battle has to be looked up again here.
        if (GameManager* running = battle.Get(); info != nullptr && running != nullptr)
            info->Set(running->InformationStage(), running->Difficulty);
    });
}

void GameOptionPopup::OnClickRanking() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || isClosing_ || manager->MasterStage.ByteBuffer() == nullptr) return;
    if (!CheckLeaderBoardServiceAvailable()) return;
    LobbyWidgetServices::Get().OpenStageRanking(MasterDifficultyType::None, manager->GameMode, manager->MasterStage);
}

void GameOptionPopup::OnClickOption() {
    // There is no test for a battle here: the settings open without one, and the forwarding
    // callbacks then find no manager and do nothing.
    if (isClosing_) return;
    const platform::Ref<GameOptionPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<OptionPopup>([self](OptionPopup* settings) {
        if (GameOptionPopup* popup = self.Get(); popup != nullptr && settings != nullptr)
            popup->ForwardSettings(*settings);
    });
}

void GameOptionPopup::ForwardSettings(OptionPopup& settings) {
    // Held for the settings popup's life: released when its hide has ended.
    auto heard = std::make_shared<std::vector<platform::Subscription>>();
    const platform::Ref<GameManager> battle = gameManager;
    // Takes a pointer to member, so one helper serves each setting that is just a bool on the
    // manager. Capturing heard by reference works because flag is called only inside this
    // function; the subscribed lambda outlives it and holds copies.
    const auto flag = [&heard, battle](platform::Event<bool>& event, bool GameManager::*field) {
        heard->push_back(event.Subscribe([battle, field](bool value) {
            if (GameManager* running = battle.Get()) running->*field = value;
        }));
    };
    // The camera is fetched at each change and not captured, so a change made when there is no
    // battle or no camera is dropped.
    heard->push_back(settings.OnGameScrollSpeedSettingChanged().Subscribe([battle](float value) {
        GameManager* running = battle.Get();
        if (IGameCamera* camera = running != nullptr ? running->GameCamera() : nullptr)
            camera->OnRefreshGameScrollSpeedSetting(value);
    }));
    heard->push_back(settings.OnEnhancedWaterSettingChanged().Subscribe([battle](bool value) {
        GameManager* running = battle.Get();
        if (IGameCamera* camera = running != nullptr ? running->GameCamera() : nullptr)
            camera->OnRefreshEnhancedWaterSetting(value);
    }));
    heard->push_back(settings.OnLowSpecModeSettingChanged().Subscribe([battle](bool value) {
        GameManager* running = battle.Get();
        if (running == nullptr) return;
        // The flag is written before the refresh, so the stage can already read the new value. A
        // stage that is not a GameStage gets the flag alone.
        running->IsLowSpecModeOn = value;
        if (auto* stage = dynamic_cast<GameStage*>(running->Stage.Get())) stage->RefreshLowSpecMode();
    }));
    flag(settings.OnDisplayHpSettingChanged(), &GameManager::IsDisplayHpAlways);
    flag(settings.OnDisplayWallHpSettingChanged(), &GameManager::IsDisplayWallHpAlways);
    flag(settings.OnDisplayDamageSettingChanged(), &GameManager::IsDisplayDamage);
    flag(settings.OnMonsterPathGuideSettingChanged(), &GameManager::IsMonsterPathGuideOn);
    flag(settings.OnMissionAlertSettingChanged(), &GameManager::IsMissionAlertOn);
    // The empty callback exists for its capture: it holds the last reference to heard after this
    // function returns. Without it the vector would be destroyed at once, and the subscriptions
    // with it.
    settings.SubscribeClosed([heard] {});
}

void GameOptionPopup::OnClickRegame() {
    GameManager* manager = gameManager.Get();
    // A missing toggle blocks replay just as a switched-off one does, so the rule worked out in
    // Set holds even if the button itself stays pressable.
    if (manager == nullptr || isRegameOrExit || isClosing_ || !toggleRegame || !toggleRegame->IsOn()) return;
    GameSetting setting = GameManager::LastGameSetting;
    // Boosters are cleared in the local copy only; the player starts the ready popup without those
    // of the last game, and LastGameSetting keeps its own.
    setting.boosters.reset();
    const platform::Ref<GameOptionPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([self, setting](GameReadyPopup* ready) {
        GameOptionPopup* popup = self.Get();
        if (ready == nullptr || popup == nullptr) return;
        ready->Set(setting);
        // Nothing is decided until the player presses play: backing out of the ready popup leaves
        // this menu open. Opening it again replaces the earlier subscription in readyPlay_.
        popup->readyPlay_ = ready->OnPlay().Subscribe([self](GameSetting played) {
            GameOptionPopup* shown = self.Get();
            if (shown == nullptr || shown->isRegameOrExit || shown->isClosing_) return;
            // Set before closing because OnClose reads it to decide about the music. The event
            // comes last, after the play has been passed to the user data, since its listener may
            // restart the battle.
            shown->isRegameOrExit = true;
            shown->OnClickClose();
            if (UserData* user = UserData::Data()) (void)user->PlayGame(played);
            shown->onRegame.Invoke(*shown, played);
        });
    });
}

void GameOptionPopup::OnClickExit() {
    // The question loads in a later frame: a second press meanwhile must not ask twice.
    if (isRegameOrExit || isClosing_ || isAskingExit_) return;
    isAskingExit_ = true;
    const platform::Ref<GameOptionPopup> self = this;
    ShellServices::Play("ui/sfx_notice");
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([self](Common2Popup* question) {
        if (!self) return;
        // If the question could not be opened, no closed event will follow, so the flag is cleared
        // here; otherwise the exit button would stay dead.
        if (question == nullptr) {
            self->isAskingExit_ = false;
            return;
        }
        // Clears the flag however the question is closed, so a player who declines can ask again
        // later.
        question->SubscribeClosed([self] {
            if (self) self->isAskingExit_ = false;
        });
        question->Set(Localization::Get("notice"), Localization::Get("want_exit_game"), [self] {
            // Tested again at the answer, because the menu may have begun closing while the
            // question was up.
            if (!self || self->isRegameOrExit || self->isClosing_) return;
            self->isRegameOrExit = true;
            self->OnClickClose();
            self->onExit.Invoke(*self);
        });
    });
}

void GameOptionPopup::OnClickClose() {
    if (isClosing_) return;
    // Set before ClosePopup, so a second press or a back key during the hide ends at the test
    // above. Nothing in this class clears it again.
    isClosing_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool GameOptionPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void GameOptionPopup::OnOpen() {
    OverlayPopup::OnOpen();
    BattleServices::Shell().SetMultiTouchEnabled(false);
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->PauseBGM();
}

void GameOptionPopup::OnClose() {
    OverlayPopup::OnClose();
    BattleServices::Shell().SetMultiTouchEnabled(true);
    // After a replay or surrender the music stays paused here; only a plain return to the battle
    // resumes what OnOpen paused.
    if (!isRegameOrExit) {
        if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->ResumeBGM();
    }
}

void GameOptionPopup::OnBeginShow() {
    OverlayPopup::OnBeginShow();
    // This is where the two ways of opening part: an opener that called Set has filled gameManager
    // and keeps the pausing and the events to itself.
    if (!gameManager) TakeRunningBattle();
}

void GameOptionPopup::OnBeginHide() {
    OverlayPopup::OnBeginHide();
    // A pause of the application while the popup was open must not open it again.
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ConsumeApplicationPaused();
}

void GameOptionPopup::TakeRunningBattle() {
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    if (manager == nullptr || !GameManager::IsActivate) return;
    // A battle that was already paused is not claimed. pausedBattle_ stays false, and closing the
    // menu then leaves that earlier pause in force.
    if (!manager->IsPaused) {
        manager->Pause();
        pausedBattle_ = true;
    }
    if (GameUIManager* ui = manager->UIManager()) ui->SetSkillAnimationPause(true);
    Set(*manager);
    const platform::Ref<GameManager> battle = manager;
    // The events are answered through a Ref to the battle, so a late one cannot reach a destroyed
    // manager. The subscriptions live in members and last as long as the popup.
    regameToBattle_ = onRegame.Subscribe([battle](GameOptionPopup&, const GameSetting& setting) {
        if (GameManager* running = battle.Get()) running->Restart(setting);
    });
    exitToBattle_ = onExit.Subscribe([battle](GameOptionPopup&) {
        if (GameManager* running = battle.Get()) running->OnGameFinished(GameResultType::Surrendered);
    });
    const bool resume = pausedBattle_;
    // Captures copies and not the popup. If the battle was already paused, resume is false:
    // closing skips Resume but still releases the skill animations. A finished battle is left
    // untouched, animations included.
    SubscribeClosed([battle, resume] {
        GameManager* running = battle.Get();
        if (running == nullptr || running->IsFinished) return;
        if (resume) running->Resume();
        if (GameUIManager* ui = running->UIManager()) ui->SetSkillAnimationPause(false);
    });
}
