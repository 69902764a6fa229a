/*
 * Fills the end-of-battle screen from the result and then carries out the player's choice: leave,
 * take the ad bonus, replay or go on to the next stage. Set does the filling in one ordered pass
 * over a private copy of the result data, and later steps read what earlier ones changed. It has
 * to run before the popup begins to show, because OnBeginShow plays the stage reward panel only if
 * Set filled it. Once shown, OnEndShow may add a hint about repeated failures and a package offer.
 * The answered_ flag lets a single outcome win, whichever popup or button delivers it first.
 */
#include "popups/GameResultPopup.h"

#include <algorithm>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/ShellServices.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/records/TextFormat.h"
#include "playerdata/Common.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ElementPanel.h"

namespace {

// Both names are element flags looked up in the user's data: the first records that the failure
// hint was given, the second suppresses the package offer after a defeat.
constexpr const char* kStandardFailFlag = "game_standard_fail";
constexpr const char* kFirstPackage = "pkg_first";
// Counting on from here takes nine failures to reach 0 and ten to reach 1.
constexpr std::int32_t kFailCountAfterAlert = -9;

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* shown = label.Get()) shown->SetText(text);
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

// A null sprite hides the whole object, which is how callers switch an icon off.
void SetIcon(const platform::Ref<platform::Image>& image, platform::SpritePtr sprite) {
    platform::Image* shown = image.Get();
    if (shown == nullptr) return;
    // Read before the move below, which leaves the local pointer empty.
    const bool visible = sprite != nullptr;
    shown->SetSprite(std::move(sprite));
    shown->GetGameObject().SetActive(visible);
}

void HideAll(const std::vector<platform::Ref<platform::Image>>& images) {
    for (const auto& image : images) {
        if (platform::Image* shown = image.Get()) shown->GetGameObject().SetActive(false);
    }
}

// Icons are hidden first so that a shorter list leaves no leftovers from the layout or an earlier
// call. Types beyond the number of icons are dropped: five types on three icons show the first
// three. A type whose sprite is missing still uses up its icon.
template <class Types> void ShowModes(const std::vector<platform::Ref<platform::Image>>& images, const Types& types) {
    HideAll(images);
    size_t i = 0;
    for (const MasterChallengeType type : types) {
        if (i >= images.size()) break;
        SetIcon(images[i++], GlobalResourceManager::Instance()->LoadChallengeModeSprite(type));
    }
}

}  // namespace

void GameResultPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textResult = LayoutRef<platform::Text>(*this, params, "textResult");
    textExp = LayoutRef<platform::Text>(*this, params, "textExp");
    toggleFailed = LayoutRef<ToggleUIComponent>(*this, params, "toggleFailed");
    toggleClear = LayoutRef<ToggleUIComponent>(*this, params, "toggleClear");
    iconGameMode = LayoutRef<platform::Image>(*this, params, "iconGameMode");
    iconDifficulty = LayoutRef<platform::Image>(*this, params, "iconDifficulty");
    toggleLandingMission = LayoutRef<ToggleUIComponent>(*this, params, "toggleLandingMission");
    rewardPanel = LayoutRef<ElementPanel>(*this, params, "rewardPanel");
    toggleChallengeMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleChallengeMode");
    challengeModeComponents.Read(*this, params, "challengeModeTemplate");
    medalTemplate.Read(*this, params, "medalTemplate");
    toggleWildMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleWildMode");
    buttonRegame = LayoutObject(*this, params, "buttonRegame");
    buttonNextStage = LayoutObject(*this, params, "buttonNextStage");
    highScorePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "highScorePanel");
    textPrevHighScore = LayoutRef<platform::Text>(*this, params, "textPrevHighScore");
    prevChallengeModes = LayoutRefList<platform::Image>(*this, params, "prevChallengeModes");
    textCurHighScore = LayoutRef<platform::Text>(*this, params, "textCurHighScore");
    curChallengeModes = LayoutRefList<platform::Image>(*this, params, "curChallengeModes");
    toggleRecycledResource = LayoutRef<ToggleUIComponent>(*this, params, "toggleRecycledResource");
    textRecycledResource = LayoutRef<platform::Text>(*this, params, "textRecycledResource");
    stageRewardPanel = LayoutRef<GameStageRewardPanel>(*this, params, "stageRewardPanel");
    toggleStar = LayoutRef<ToggleUIComponent>(*this, params, "toggleStar");
    stars = LayoutRefList<ToggleUIComponent>(*this, params, "stars");
    difficultyComponents = LayoutRefList<DifficultyComponent>(*this, params, "difficultyComponents");
    toggleRewardPass = LayoutRef<ToggleUIComponent>(*this, params, "toggleRewardPass");
    extraRewardPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "extraRewardPanel");
    extraRewardElements = LayoutRefList<ElementPanel>(*this, params, "extraRewardElements");
    statisticsPanel = LayoutRef<GameStatisticsPanel>(*this, params, "statisticsPanel");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    buttonAdsBonus = LayoutRef<platform::Button>(*this, params, "buttonAdsBonus");
    const platform::Ref<GameResultPopup> self = this;
    // Skips a button the layout lacks, and finds the popup again at each click, so a click after
    // its end is ignored.
    const auto bind = [this, &self](const platform::Ref<platform::Button>& button, void (GameResultPopup::*handler)()) {
        if (platform::Button* b = button.Get())
            clicks_.push_back(b->OnClick().Subscribe([self, handler] {
                if (GameResultPopup* popup = self.Get()) (popup->*handler)();
            }));
    };
    bind(buttonClose, &GameResultPopup::OnClickClose);
    bind(buttonAdsBonus, &GameResultPopup::OnClickAdsBonusRewards);
}

void GameResultPopup::Set(GameResultType type, GameManager& manager, const ResultData& data) {
    resultType = type;
    gameManager = &manager;
    // A copy on purpose: ShowRewards removes entries from it, and the caller's data must not
    // change.
    resultData = data;

    // Other result types get neither text nor sound, and the label keeps what the layout gave it.
    if (type == GameResultType::Succeeded) {
        SetText(textResult, Localization::Get("game_clear"));
        ShellServices::Play("ui/sfx_clear");
    } else if (type == GameResultType::Failed || type == GameResultType::Surrendered) {
        SetText(textResult, Localization::Get("game_failed"));
        ShellServices::Play("ui/sfx_fail");
    }
    // Giving up is shown as a defeat but not counted as one.
    if (type == GameResultType::Failed) CountStandardFailure(manager);

    const bool succeeded = type == GameResultType::Succeeded;
    // Phase mode suppresses the failed and clear marks but not the landing one. Outside it, a won
    // landing mission gives failed off, clear off, landing on; an ordinary win gives only clear,
    // and a loss only failed.
    SetToggle(toggleFailed, !manager.IsPhaseMode && !succeeded);
    SetToggle(toggleClear, !manager.IsPhaseMode && succeeded && !manager.IsLandingMission);
    SetToggle(toggleLandingMission, succeeded && manager.IsLandingMission);

    // Must come before ShowAdsBonus, which computes the bonus from the list this call has pruned.
    ShowRewards();
    ShowChallengeModes(manager);
    SetToggle(toggleWildMode, succeeded && manager.Difficulty == MasterDifficultyType::Hard);
    ShowModeIcon(manager);
    if (platform::GameObject* button = buttonRegame.Get()) button->SetActive(false);
    if (platform::GameObject* button = buttonNextStage.Get()) button->SetActive(false);

    const ::MasterStage& stage = manager.MasterStage;
    // Scores are shown only for a won main or sub stage that is not a tutorial. The null test
    // comes first, so that the stage's own data is read only when there is any.
    if (succeeded && stage.ByteBuffer() != nullptr && !stage.IsTutorial() &&
        MasterData::IsMainOrSub(manager.PlayContents)) {
        ShowHighScore(manager);
    } else {
        HideHighScore();
    }
    // Has to follow the branch above, because ShowHighScore and HideHighScore are what set
    // toggleStar.
    if (ToggleUIComponent* star = toggleStar.Get(); star != nullptr && star->IsOn()) {
        for (const auto& component : difficultyComponents) {
            if (DifficultyComponent* shown = component.Get()) shown->Set(manager.Difficulty);
        }
    }
    ShowAdsBonus(manager);
    if (GameStatisticsPanel* statistics = statisticsPanel.Get(); statistics != nullptr && !manager.IsTutorialStage) {
        statistics->Initialize(manager, nullptr);
        statistics->Refresh();
        statistics->Show();
    }
}

// Counts defeats of a player who seems stuck: Standard mode, Normal difficulty, no tutorial, and a
// stage not yet cleared at any difficulty. Counting stops once the hint flag is set.
// AlertStandardFailure later compares the saved count with the threshold.
void GameResultPopup::CountStandardFailure(const GameManager& manager) const {
    const UserData* user = UserData::Data();
    if (user == nullptr || manager.GameMode != MasterGameModeType::Standard || user->CheckElement(kStandardFailFlag) ||
        manager.IsTutorialStage || manager.Difficulty != MasterDifficultyType::Normal)
        return;
    const IGameStage* stage = manager.Stage.Get();
    if (stage == nullptr) return;
    if (user->GetStageInfo(manager.PlanetId, stage->isSpecial, stage->stageNumber).IsClearedAnyDifficulty()) return;
    // The configuration is loaded, changed and saved as a whole, so the other preferences in it
    // are written back as they were read.
    UserConfig::Data config = UserConfig::Load();
    ++config.gameStandardFailCount;
    UserConfig::Save(config);
}

// Splits experience from the other rewards. With Exp 120, one entry of amount 0 and one of 50, the
// empty entry goes first, 120 moves to experience_ and its label, and the panel receives only the
// 50. The changes stay in resultData, so the ad bonus does not see the experience either.
void GameResultPopup::ShowRewards() {
    std::vector<ElementInfo>& rewards = resultData.rewards;
    std::erase_if(rewards, [](const ElementInfo& element) { return element.amount == 0; });
    experience_ = 0;
    const auto exp = std::find_if(rewards.begin(), rewards.end(), [](const ElementInfo& element) {
        return element.type == MasterElementType::Exp;
    });
    // Only the first Exp entry is taken out; without one the label shows 0.
    if (exp != rewards.end()) {
        experience_ = exp->amount;
        rewards.erase(exp);
    }
    SetText(textExp, platform::Format("{0:N0}", experience_));
    if (ElementPanel* panel = rewardPanel.Get()) panel->Set(rewards);
}

void GameResultPopup::ShowChallengeModes(const GameManager& manager) {
    const GameChallengeData& challenge = manager.ChallengeData;
    SetToggle(toggleChallengeMode, challenge.IsActive());
    // Reset before the early return, so a battle without challenge modes does not keep an old
    // count.
    medalCount_ = 0;
    if (!challenge.IsActive()) {
        HideAll(prevChallengeModes);
        HideAll(curChallengeModes);
        return;
    }
    challengeModeComponents.Show(challenge);
    // Medals are for a win only, one for each active mode. After a loss the modes themselves are
    // still shown.
    if (resultType == GameResultType::Succeeded && medalTemplate) {
        // The list is made on first use and kept, so a later call reuses its images between Begin
        // and End instead of building new ones.
        if (!medals_)
            medals_ = std::make_unique<FlexibleList<platform::Image>>(medalTemplate.Maker(), medalTemplate.Parent(), 1);
        medals_->Begin();
        for (int i = 0; i < challenge.Count(); ++i) {
            // medalCount_ counts the medals really obtained from the list, not the modes.
            if (platform::Image* medal = medals_->GetNext()) {
                medal->GetGameObject().SetActive(true);
                ++medalCount_;
            }
        }
        medals_->End();
    }
    // The modes of the earlier score and those of this battle are drawn side by side; a battle
    // that yields no type list is treated as an empty one, which hides its icons.
    ShowModes(prevChallengeModes, resultData.prevScore.cm);
    ShowModes(curChallengeModes, challenge.CopyTypes().value_or(std::vector<MasterChallengeType>{}));
}

// At most one of the two icons is visible: Standard mode shows the difficulty, other modes show
// the mode itself. Each branch also clears the other icon, and a tutorial or a battle without a
// master stage clears both.
void GameResultPopup::ShowModeIcon(const GameManager& manager) {
    if (manager.MasterStage.ByteBuffer() == nullptr || manager.IsTutorialStage) {
        SetIcon(iconGameMode, nullptr);
        SetIcon(iconDifficulty, nullptr);
        return;
    }
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (manager.GameMode == MasterGameModeType::Standard) {
        SetIcon(iconDifficulty, resources->LoadDifficultyIngameBigSprite(manager.Difficulty));
        SetIcon(iconGameMode, nullptr);
    } else {
        SetIcon(iconGameMode, resources->LoadGameModeIngameBigSprite(manager.GameMode));
        SetIcon(iconDifficulty, nullptr);
    }
}

void GameResultPopup::ShowHighScore(GameManager& manager) {
    // A previous score of 0 stands for no record. With 0 before and 350 now, the labels read \"-\"
    // and \"350\"; Endless formats both as records and uses \"--:--\" for the missing one.
    const std::int32_t prev = resultData.prevScore.sc;
    const std::int32_t cur = resultData.curScore.sc;
    if (manager.GameMode == MasterGameModeType::Endless) {
        SetText(textPrevHighScore, prev == 0 ? "--:--" : Common::GetEndlessModeRecordString(prev, 14));
        SetText(textCurHighScore, Common::GetEndlessModeRecordString(cur, 16));
        SetText(textRecycledResource, "");
        SetToggle(toggleRecycledResource, false);
    } else {
        SetText(textPrevHighScore, prev == 0 ? "-" : platform::Format("{0}", prev));
        SetText(textCurHighScore, platform::Format("{0}", cur));
        const auto* player = dynamic_cast<const GamePlayer*>(manager.Player.Get());
        // If the player object is gone or is not a GamePlayer, the amount shown is 0.
        SetText(textRecycledResource, platform::Format("{0}", player != nullptr ? player->RecycledResource : 0));
        SetToggle(toggleRecycledResource, true);
    }
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get()) panel->Show();

    GameStageRewardPanel* reward = stageRewardPanel.Get();
    if (manager.GameMode == MasterGameModeType::Standard) {
        const int count = MasterData::GetStarCount(manager.MasterStage, resultData.curRewardInfo.sc);
        if (reward != nullptr) {
            reward->Set(manager, resultData);
            // Tells OnBeginShow that the panel has content. Without it the panel would never be
            // played.
            isStageRewardSet_ = true;
        }
        // Switches on the first count stars: with three stars and a count of 2, indexes 0 and 1
        // are on and index 2 is off. The cast avoids comparing an unsigned index with a signed
        // count.
        for (size_t i = 0; i < stars.size(); ++i) SetToggle(stars[i], static_cast<int>(i) < count);
        SetToggle(toggleStar, true);
    } else {
        if (reward != nullptr) reward->GetGameObject().SetActive(false);
        for (const auto& star : stars) SetToggle(star, false);
        SetToggle(toggleStar, false);
    }
}

// Switching toggleStar off here also keeps Set from filling the difficulty components.
void GameResultPopup::HideHighScore() {
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get()) panel->HideImmediately();
    if (GameStageRewardPanel* reward = stageRewardPanel.Get()) reward->GetGameObject().SetActive(false);
    for (const auto& star : stars) SetToggle(star, false);
    SetToggle(toggleStar, false);
}

void GameResultPopup::ShowAdsBonus(const GameManager& manager) {
    // Emptied first, because an empty list means no bonus both here and in OnClickAdsBonusRewards,
    // which then ignores the press.
    adsBonusRewards_.clear();
    if (ServiceTypeCheck::Check(ServiceType::Monetization) && !manager.IsTutorialStage)
        adsBonusRewards_ = Common::GetAdsBonusRewards(resultData.rewards);
    OrvAsset::UITransitionComponent* panel = extraRewardPanel.Get();
    if (adsBonusRewards_.empty()) {
        if (panel != nullptr) panel->HideImmediately();
        return;
    }
    // The same list goes to each of the panels, so whichever one the layout makes visible is
    // already filled.
    for (const auto& elements : extraRewardElements) {
        if (ElementPanel* shown = elements.Get()) shown->Set(adsBonusRewards_);
    }
    const UserData* user = UserData::Data();
    SetToggle(toggleRewardPass, user != nullptr && user->IsRewardPass());
    if (panel != nullptr) panel->Show();
}

void GameResultPopup::OnClickClose() {
    // A press during the show or hide transition is ignored and not remembered; the player has to
    // press again.
    if (answered_ || IsTransitioning()) return;
    answered_ = true;
    // Listeners hear of the exit while the popup is still open and its data can be read.
    onExit.Invoke(*this);
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

void GameResultPopup::OnClickAdsBonusRewards() {
    if (adsBonusRewards_.empty() || answered_ || IsTransitioning()) return;
    // The ad may answer after the battle was left: the action keeps its own list and reaches the popup only
    // while it is still there.
    const platform::Ref<GameResultPopup> self = this;
    auto rewards = std::make_shared<const std::vector<ElementInfo>>(adsBonusRewards_);
    // Shared by the copies of the callback, so the reward is granted once even if the ad reports
    // more than once: exchange returns false the first time and true from then on, which ends the
    // call.
    auto granted = std::make_shared<bool>(false);
    LobbyWidgetServices::Get().ShowAds(
        "GameResultPopup", Localization::Get("notice"), Localization::Get("reward_double_ads_alert"), 0,
        [self, rewards, granted] {
            if (std::exchange(*granted, true)) return;
            if (GameResultPopup* popup = self.Get()) {
                if (OrvAsset::UITransitionComponent* panel = popup->extraRewardPanel.Get()) panel->Hide();
            }
            // Runs whether or not the popup still exists; only the panel animation above depends
            // on it. Saving follows directly, so the grant is stored before the reward is shown.
            if (UserData* user = UserData::Data()) (void)user->AddRewards(*rewards, "game");
            UserData::Save();
            RewardPopup::Open(Localization::Get("ads_reward_received"), *rewards);
        },
        {});
    // The result screen closes as soon as the ad is requested, whether or not it is watched to the
    // end. This also sets answered_, so the bonus cannot be requested twice.
    OnClickClose();
}

void GameResultPopup::OnClickRegame() {
    if (answered_ || IsTransitioning()) return;
    GameSetting setting = GameManager::LastGameSetting;
    // Clears the boosters in this copy only, so the replay does not inherit those of the last
    // game.
    setting.boosters.reset();
    const platform::Ref<GameResultPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([self, setting](GameReadyPopup* ready) {
        GameResultPopup* popup = self.Get();
        if (ready == nullptr || popup == nullptr) return;
        ready->Set(setting);
        popup->readyPlay_ = ready->OnPlay().Subscribe([self](GameSetting played) {
            GameResultPopup* shown = self.Get();
            // answered_ is set at play and not when the ready popup opens, so backing out of it
            // leaves the buttons here usable. The test stops a replay when another choice was made
            // meanwhile.
            if (shown == nullptr || shown->answered_) return;
            shown->answered_ = true;
            if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(shown);
            if (UserData* user = UserData::Data()) (void)user->PlayGame(played);
            shown->onRegame.Invoke(*shown, played);
        });
    });
}

void GameResultPopup::OnClickNextStage() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || answered_ || IsTransitioning()) return;
    const ::MasterStage next = MasterData::NextStage(manager->MasterStage);
    // An empty record means there is no stage after this one, and the press does nothing.
    if (next.ByteBuffer() == nullptr) return;
    // Starts from the defaults and not from LastGameSetting, so only the fields copied below carry
    // over from this battle.
    GameSetting setting = GameSetting::Default();
    setting.playContents = manager->PlayContents;
    setting.gameMode = manager->GameMode;
    setting.difficulty = manager->Difficulty;
    setting.masterStage = next;
    if (manager->ChallengeData.IsActive()) setting.challengeModes = manager->ChallengeData.CopyMasters();
    const UserData* user = UserData::Data();
    // Trophies are those of the next stage's planet, which need not be the current one. Without
    // user data the count is 0, which the checks below treat as locked.
    const std::int32_t trophy = user != nullptr ? user->GetPlanetInfo(next.PlanetId().value_or("")).GetTrophy() : 0;
    const platform::Ref<GameResultPopup> self = this;
    // Packs a copy of a setting into an action for a message popup to run later; if this popup is
    // gone by then, the action does nothing.
    const auto playWith = [self](GameSetting changed) {
        return [self, changed] {
            if (GameResultPopup* popup = self.Get()) popup->PlayNextStage(changed);
        };
    };
    switch (setting.gameMode) {
    case MasterGameModeType::Standard:
        // Only Hard needs a trophy. Hard with 0 trophies asks whether to go on in Normal instead;
        // Hard with 1, or Normal with 0, goes straight to the ready popup.
        if (setting.difficulty != MasterDifficultyType::Hard || trophy > 0) {
            PlayNextStage(setting);
        } else {
            GameSetting normal = setting;
            normal.difficulty = MasterDifficultyType::Normal;
            Common2Popup::Open("ui/sfx_notice", Localization::Get("alert"),
                               Localization::Get("next_stage_not_unlocked_hard_mode"), playWith(normal));
        }
        break;
    case MasterGameModeType::Challenge: {
        // Challenge mode has the same lock as Hard, but the alternative offered is Standard mode.
        if (trophy <= 0) {
            GameSetting standard = setting;
            standard.gameMode = MasterGameModeType::Standard;
            Common2Popup::Open("ui/sfx_notice", Localization::Get("alert"),
                               Localization::Get("next_stage_not_unlocked_challenge_mode"), playWith(standard));
            break;
        }
        if (!setting.challengeModes || setting.challengeModes->empty()) {
            PlayNextStage(setting);
            break;
        }
        // Drops the modes the next stage forbids. With three modes and one banned, two are kept:
        // the player is told, then continues with the two. With none banned there is no message.
        // With all banned there is only a warning, and no stage starts.
        std::vector<MasterChallengeMode> kept;
        for (const MasterChallengeMode& mode : *setting.challengeModes) {
            if (!MasterData::IsBanned(next, mode.Type())) kept.push_back(mode);
        }
        if (kept.empty()) {
            CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"),
                              Localization::Get("next_stage_challenge_mode_all_removed"));
        } else if (kept.size() == setting.challengeModes->size()) {
            PlayNextStage(setting);
        } else {
            setting.challengeModes = kept;
            const auto play = playWith(setting);
            ShellServices::Play("ui/sfx_notice");
            GlobalUIManager::Instance()->OpenPopup<CommonPopup>([play](CommonPopup* message) {
                if (message == nullptr) return;
                message->Set(Localization::Get("alert"), Localization::Get("next_stage_challenge_mode_removed"));
                // The message offers no choice: closing it, in whatever way, leads on to the ready
                // popup with the reduced modes.
                message->SubscribeClosing(play);
            });
        }
        break;
    }
    default: break;
    }
}

void GameResultPopup::PlayNextStage(const GameSetting& setting) {
    const platform::Ref<GameResultPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([self, setting](GameReadyPopup* ready) {
        GameResultPopup* popup = self.Get();
        if (ready == nullptr || popup == nullptr) return;
        ready->Set(setting);
        popup->readyPlay_ = ready->OnPlay().Subscribe([self](GameSetting played) {
            GameResultPopup* shown = self.Get();
            if (shown == nullptr || shown->answered_) return;
            shown->answered_ = true;
            // Taken from the popup before it closes, because start may run later and must not need
            // the popup.
            const platform::Ref<GameManager> battle = shown->gameManager;
            if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(shown);
            // Selected stage and play are passed to the user data before the restart, so the new
            // battle begins with both in place. Missing user data skips only that part; a battle
            // that is gone skips only the restart.
            std::function<void()> start = [battle, played] {
                if (UserData* user = UserData::Data()) {
                    const ::MasterStage& stage = played.masterStage;
                    (void)user->SetPlanetSelectedStage(stage.PlanetId().value_or(""), stage.IsSpecial(),
                                                       stage.StageNumber());
                    (void)user->PlayGame(played);
                }
                if (GameManager* manager = battle.Get()) manager->Restart(played);
            };
            // When a gate is set, it receives the action instead of having it run here, and
            // decides when the battle starts.
            if (lobbyTutorialGate_) {
                lobbyTutorialGate_(std::move(start));
            } else {
                start();
            }
        });
    });
}

bool GameResultPopup::OnBackKey() {
    // Outside the interactable state the key is reported as not handled; otherwise it acts exactly
    // like the close button.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void GameResultPopup::OnOpen() {
    OverlayPopup::OnOpen();
    BattleServices::Shell().SetMultiTouchEnabled(false);
    // Stopped and not merely paused: the battle is over, and this class does not resume the music.
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->StopBGM();
}

void GameResultPopup::OnBeginShow() {
    OverlayPopup::OnBeginShow();
    // A panel that Set did not fill stays out of the animation; in modes other than Standard its
    // object has been deactivated.
    if (GameStageRewardPanel* reward = stageRewardPanel.Get(); reward != nullptr && isStageRewardSet_) reward->Show();
}

void GameResultPopup::OnEndShow() {
    OverlayPopup::OnEndShow();
    // Called for any result type, since the saved count decides and not this battle's outcome. The
    // package offer below is tied to a defeat; both can follow the same one.
    AlertStandardFailure();
    const UserData* user = UserData::Data();
    if (resultType == GameResultType::Failed && user != nullptr && !user->CheckElement(kFirstPackage)) {
        ShopPopupEntry::OpenPackage(kFirstPackage);
    }
}

void GameResultPopup::AlertStandardFailure() {
    UserData* user = UserData::Data();
    if (user == nullptr || user->CheckElement(kStandardFailFlag)) return;
    UserConfig::Data config = UserConfig::Load();
    // The threshold itself triggers the hint: if it were 3, counts up to 2 return here and 3 goes
    // on.
    if (config.gameStandardFailCount < MasterData::UserSetting().GameStandardFailAlert()) return;
    // Written before the popup opens, so the hint is given once for this save record even if the
    // player dismisses it.
    user->WriteElementCheck(kStandardFailFlag);
    // Not 0: the count is a device preference, and a new save record on this device starts below the threshold.
    config.gameStandardFailCount = kFailCountAfterAlert;
    UserConfig::Save(config);
    // Battle and planet are copied out now, because the result popup may be closed before the
    // question is answered. Without a battle the planet id is empty.
    const platform::Ref<GameManager> battle = gameManager;
    const std::string planetId = battle ? battle->PlanetId : std::string();
    Common2Popup::Open("ui/sfx_notice", Localization::Get("notice"), Localization::Get("notice_game_standard_fail"),
                       [battle, planetId] {
                           // The user data is fetched again at the answer, not carried over from
                           // the time of the alert.
                           const UserData* player = UserData::Data();
                           if (player == nullptr) return;
                           const UserData::PlanetInfo info = player->GetPlanetInfo(planetId);
                           GlobalUIManager::Instance()->OpenPopup<DifficultyPopup>([battle, info](DifficultyPopup* popup) {
                               if (popup == nullptr) return;
                               popup->Set(info);
                               // The battle takes the difficulty when the chooser has closed,
                               // reading it from the user's data. It is applied however the
                               // chooser was closed, even if the value is unchanged.
                               popup->SubscribeClosed([battle] {
                                   GameManager* manager = battle.Get();
                                   const UserData* chooser = UserData::Data();
                                   if (manager != nullptr && chooser != nullptr)
                                       manager->ChangeDifficulty(chooser->Difficulty());
                               });
                           });
                       });
}

void GameResultPopup::OnBeginHide() {
    OverlayPopup::OnBeginHide();
    // The shown test leaves out panels that Set hid at once, so they do not play a hide animation
    // they never had a show for. The stage reward panel is told to hide without such a test.
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get(); panel != nullptr && panel->IsShown()) panel->Hide();
    if (OrvAsset::UITransitionComponent* panel = extraRewardPanel.Get(); panel != nullptr && panel->IsShown()) panel->Hide();
    if (GameStageRewardPanel* reward = stageRewardPanel.Get()) reward->Hide();
}
