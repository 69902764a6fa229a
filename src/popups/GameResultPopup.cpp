#include "popups/GameResultPopup.h"

#include <algorithm>
#include <stdexcept>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"

namespace {

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* shown = label.Get()) shown->SetText(text);
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

}  // namespace

void GameResultPopup::ReadLayout(const nlohmann::ordered_json& params) {
    textResult = LayoutRef<platform::Text>(*this, params, "textResult");
    textExp = LayoutRef<platform::Text>(*this, params, "textExp");
    toggleFailed = LayoutRef<ToggleUIComponent>(*this, params, "toggleFailed");
    toggleClear = LayoutRef<ToggleUIComponent>(*this, params, "toggleClear");
    toggleLandingMission = LayoutRef<ToggleUIComponent>(*this, params, "toggleLandingMission");
    if (platform::GameObject* panel = LayoutObject(*this, params, "rewardPanel"))
        rewardPanel = &panel->GetTransform();
    if (const auto node = params.find("rewardElement"); node != params.end()) {
        try {
            platform::ObjectLayout::Check(*node, "rewardElement");
            rewardElement = *node;
        } catch (const std::runtime_error& error) {
            GlobalLogger::LogError(LogCategory::UI, std::string("GameResultPopup: ") + error.what());
        }
    }
    toggleWildMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleWildMode");
    buttonRegame = LayoutObject(*this, params, "buttonRegame");
    buttonNextStage = LayoutObject(*this, params, "buttonNextStage");
    highScorePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "highScorePanel");
    textPrevHighScore = LayoutRef<platform::Text>(*this, params, "textPrevHighScore");
    textCurHighScore = LayoutRef<platform::Text>(*this, params, "textCurHighScore");
    toggleRecycledResource = LayoutRef<ToggleUIComponent>(*this, params, "toggleRecycledResource");
    textRecycledResource = LayoutRef<platform::Text>(*this, params, "textRecycledResource");
    toggleStar = LayoutRef<ToggleUIComponent>(*this, params, "toggleStar");
    if (const auto list = params.find("stars"); list != params.end() && list->is_array()) {
        for (const auto& path : *list) {
            platform::Transform* at =
                path.is_string() ? GetTransform().Find(path.get<std::string>()) : nullptr;
            stars.emplace_back(at != nullptr ? at->GetGameObject().GetComponent<ToggleUIComponent>()
                                             : nullptr);
        }
    }
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    stageRewardPanel = LayoutRef<GameStageRewardPanel>(*this, params, "stageRewardPanel");
    const platform::Ref<GameResultPopup> self = this;
    if (buttonClose)
        clickClose_ = buttonClose->OnClick().Subscribe([self] {
            if (self) self->OnClickClose();
        });
}

void GameResultPopup::Set(GameResultType type, GameManager& manager, const ResultData& data) {
    resultType = type;
    gameManager = &manager;
    resultData = data;

    if (type == GameResultType::Succeeded) {
        SetText(textResult, Localization::Get("game_clear"));
        ShellServices::Play("ui/sfx_clear");
    } else if (type == GameResultType::Failed || type == GameResultType::Surrendered) {
        SetText(textResult, Localization::Get("game_failed"));
        ShellServices::Play("ui/sfx_fail");
    }

    const bool succeeded = type == GameResultType::Succeeded;
    SetToggle(toggleFailed, !manager.IsPhaseMode && !succeeded);
    SetToggle(toggleClear, !manager.IsPhaseMode && succeeded && !manager.IsLandingMission);
    SetToggle(toggleLandingMission, succeeded && manager.IsLandingMission);

    ShowRewards();
    SetToggle(toggleWildMode, succeeded && manager.Difficulty == MasterDifficultyType::Hard);
    if (platform::GameObject* button = buttonRegame.Get()) button->SetActive(false);
    if (platform::GameObject* button = buttonNextStage.Get()) button->SetActive(false);

    const ::MasterStage& stage = manager.MasterStage;
    if (succeeded && stage.ByteBuffer() != nullptr && !stage.IsTutorial() &&
        MasterData::IsMainOrSub(manager.PlayContents)) {
        ShowHighScore(manager);
    } else {
        HideHighScore();
    }
    GameStageRewardPanel* reward = stageRewardPanel.Get();
    if (reward != nullptr && manager.GameMode == MasterGameModeType::Standard) {
        reward->Set(manager, resultData);
    } else if (reward != nullptr) {
        reward->GetGameObject().SetActive(false);
    }
}

void GameResultPopup::ShowRewards() {
    std::vector<ElementInfo>& rewards = resultData.rewards;
    std::erase_if(rewards, [](const ElementInfo& element) { return element.amount == 0; });
    experience_ = 0;
    const auto exp = std::find_if(rewards.begin(), rewards.end(), [](const ElementInfo& element) {
        return element.type == MasterElementType::Exp;
    });
    if (exp != rewards.end()) {
        experience_ = exp->amount;
        rewards.erase(exp);
    }
    SetText(textExp, platform::Format("{0:N0}", experience_));

    for (const auto& made : rewardElements_) {
        if (platform::GameObject* row = made.Get()) platform::Object::Destroy(row);
    }
    rewardElements_.clear();
    platform::Transform* parent = rewardPanel.Get();
    if (parent == nullptr || rewardElement.is_null()) return;
    for (const ElementInfo& element : rewards) {
        platform::GameObject* row = platform::ObjectLayout::Build(rewardElement, parent);
        if (row == nullptr) continue;
        rewardElements_.emplace_back(row);
        const char* stem = ElementComponent::CurrencyStem(element.type);
        if (platform::Transform* at = row->GetTransform().Find("Icon")) {
            platform::Image* icon = at->GetGameObject().GetComponent<platform::Image>();
            platform::SpritePtr sprite =
                stem != nullptr ? GlobalResourceManager::Instance()->LoadSprite(std::string("icon_") + stem)
                                : nullptr;
            if (icon != nullptr && sprite) icon->SetSprite(sprite);
            at->GetGameObject().SetActive(sprite != nullptr);
        }
        if (platform::Transform* at = row->GetTransform().Find("Amount")) {
            if (platform::Text* amount = at->GetGameObject().GetComponent<platform::Text>()) {
                const std::string count = platform::Format("x{0:N0}", element.amount);
                const bool named = stem == nullptr && element.id && !element.id->empty();
                amount->SetText(named ? Localization::GetName(*element.id) + " " + count : count);
            }
        }
    }
}

void GameResultPopup::ShowHighScore(const GameManager& manager) {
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
        SetText(textRecycledResource,
                platform::Format("{0}", player != nullptr ? player->RecycledResource : 0));
        SetToggle(toggleRecycledResource, true);
    }
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get()) panel->Show();

    const bool standard = manager.GameMode == MasterGameModeType::Standard;
    const int count =
        standard ? MasterData::GetStarCount(manager.MasterStage, resultData.curRewardInfo.sc) : 0;
    for (size_t i = 0; i < stars.size(); ++i) SetToggle(stars[i], static_cast<int>(i) < count);
    SetToggle(toggleStar, standard);
}

void GameResultPopup::HideHighScore() {
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get()) panel->HideImmediately();
    for (const auto& star : stars) SetToggle(star, false);
    SetToggle(toggleStar, false);
}

void GameResultPopup::OnClickClose() {
    if (answered_ || IsTransitioning()) return;
    answered_ = true;
    onExit.Invoke(*this);
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

void GameResultPopup::OnClickRegame() {
    if (answered_ || IsTransitioning()) return;
    // The ready popup is not there yet: its check stands in for it, with the last setting less its boosters.
    GameSetting setting = GameManager::LastGameSetting;
    setting.boosters.reset();
    if (!GameManager::CheckPlay(setting)) return;
    answered_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
    if (UserData* user = UserData::Data()) (void)user->PlayGame(setting);
    onRegame.Invoke(*this, setting);
}

bool GameResultPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void GameResultPopup::OnOpen() {
    UIPopup::OnOpen();
    BattleServices::Shell().SetMultiTouchEnabled(false);
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->StopBGM();
}

void GameResultPopup::OnBeginShow() {
    UIPopup::OnBeginShow();
    if (GameStageRewardPanel* reward = stageRewardPanel.Get(); reward != nullptr && reward->IsSet()) reward->Show();
}

void GameResultPopup::OnBeginHide() {
    UIPopup::OnBeginHide();
    if (GameStageRewardPanel* reward = stageRewardPanel.Get()) reward->Hide();
    if (OrvAsset::UITransitionComponent* panel = highScorePanel.Get(); panel != nullptr && panel->IsShown()) {
        panel->Hide();
    }
}
