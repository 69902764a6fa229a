/*
 * Carries a stage chooser from opening to battle. Opening refreshes the decks and shows the cover;
 * showing starts a routine that scrolls to the selected level once the layout has settled. Play
 * goes through OpenReadyPopup, whose chosen setting reaches Launch, and the launch callback
 * charges the play. OnSceneChange takes the cover away and closes the lobby page. The ready and
 * launch callbacks hold a Ref to the popup and test it, since it may be gone when they run.
 */
#include "lobby/pages/expedition/StageChooserPopup.h"

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ScrollRectExtension.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"

void StageChooserPopup::ReadLayout(const nlohmann::ordered_json& params) {
    sceneChangePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "sceneChangePanel");
    stageScroll = LayoutRef<platform::ScrollRect>(*this, params, "stageScroll");
    togglePlay = LayoutRef<ToggleUIComponent>(*this, params, "togglePlay");
    togglePlayCost = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCost");
    togglePlayCostHyperCell = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCostHyperCell");
    textPlayCostHyperCell = LayoutRef<platform::Text>(*this, params, "textPlayCostHyperCell");
    deckSelectPanel = LayoutRef<DeckSelectPanel>(*this, params, "deckSelectPanel");
    // Emptied so that reading the layout again does not leave a button bound twice.
    buttonHandlers_.clear();
    buttonHandlers_.push_back(BindButton<StageChooserPopup>(*this, params, "buttonClose", &StageChooserPopup::OnClickClose));
}

void StageChooserPopup::OnCreate() {
    UIPopup::OnCreate();
    if (DeckSelectPanel* decks = deckSelectPanel.Get()) decks->Initialize();
}

void StageChooserPopup::OnOpen() {
    UIPopup::OnOpen();
    if (DeckSelectPanel* decks = deckSelectPanel.Get()) decks->Refresh();
    if (OrvAsset::UITransitionComponent* cover = sceneChangePanel.Get()) cover->ShowImmediately();
}

void StageChooserPopup::OnBeginShow() {
    UIPopup::OnBeginShow();
    StartRoutine(LayoutRoutine());
}

platform::Routine StageChooserPopup::LayoutRoutine() {
    // The list has its size only once the layout has run over the new buttons.
    co_await platform::WaitForEndOfFrame{};
    co_await platform::WaitForEndOfFrame{};
    // The starting position comes first and FocusStage moves the list from there; the other order
    // would undo its move.
    if (platform::ScrollRect* scroll = stageScroll.Get()) scroll->SetVerticalNormalizedPosition(scrollPosition_);
    FocusStage();
}

void StageChooserPopup::ShowCost(const GameSetting& setting, const platform::Ref<ToggleUIComponent>& toggleGold,
                                 const platform::Ref<platform::Text>& textGold) {
    const UserData::PlayGameCost cost = UserData::Data()->GetPlayGameCost(setting);
    // A free play hides the whole line, so its parts need no update. Otherwise each part shows
    // only for an amount above 0: gold 0 with 5 hyper cells shows the cells alone.
    if (cost.gold <= 0 && cost.hyperCell <= 0) {
        SetToggle(togglePlayCost, false);
        return;
    }
    if (platform::Text* text = textPlayCostHyperCell.Get()) text->SetText(platform::Format("{0}", {cost.hyperCell}));
    if (platform::Text* text = textGold.Get()) text->SetText(platform::Format("{0}", {cost.gold}));
    SetToggle(togglePlayCostHyperCell, cost.hyperCell > 0);
    SetToggle(toggleGold, cost.gold > 0);
    SetToggle(togglePlayCost, true);
}

void StageChooserPopup::OpenReadyPopup(const GameSetting& setting) {
    const platform::Ref<StageChooserPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([self, setting](GameReadyPopup* ready) {
        if (ready == nullptr) return;
        ready->Set(setting);
        // The ready popup is filled before this check, so it has its setting even if the chooser
        // is gone; it then gets no Play handler from here.
        StageChooserPopup* opener = self.Get();
        if (opener == nullptr) return;
        // The member holds one subscription, so opening the ready popup again replaces the earlier
        // handler.
        opener->readyHandler_ = ready->OnPlay().Subscribe([self](GameSetting chosen) {
            if (StageChooserPopup* popup = self.Get()) popup->Launch(chosen);
        });
    });
}

void StageChooserPopup::Launch(const GameSetting& setting) {
    const platform::Ref<StageChooserPopup> self = this;
    GameManager::Launch(setting, 0.0f, [self, setting](bool accepted) {
        if (!accepted) {
            if (StageChooserPopup* popup = self.Get()) popup->SetInteractable(true);
            return;
        }
        if (UserData* user = UserData::Data()) {
            // The battle is already accepted here, so a failed charge is logged and does not stop
            // it. The charge does not depend on the popup still being there.
            const ResultCode charged = user->PlayGame(setting);
            if (charged != ResultCode::Success) {
                GlobalLogger::LogError(LogCategory::Game, "[StageChooserPopup] The launched battle's play was not charged: code " +
                                                              std::to_string(static_cast<int>(charged)));
            }
        }
    }, nullptr);
}

void StageChooserPopup::Focus(platform::Component* button) {
    platform::ScrollRect* scroll = stageScroll.Get();
    // FocusStage may pass null when no level is selected; the list then stays where it is.
    if (button == nullptr || scroll == nullptr) return;
    if (auto* rect = button->GetGameObject().GetComponent<platform::RectTransform>())
        OrvAsset::ScrollRectExtension::SnapContentY(*scroll, *rect, 24.0f);
}

void StageChooserPopup::OnSceneChange(bool isIn) {
    OrvAsset::UITransitionComponent* cover = sceneChangePanel.Get();
    if (!isIn) {
        if (cover != nullptr) cover->ShowImmediately();
        return;
    }
    // Captures nothing, so the cover can call it when its hide ends without needing the popup.
    const auto closeLobby = [] { GlobalUIManager::Instance()->ClosePage(UIClass::Of<LobbyPage>()); };
    // A hidden cover has no hide to wait for.
    if (cover == nullptr || !cover->IsShown()) {
        closeLobby();
        return;
    }
    cover->Hide(closeLobby);
}

void StageChooserPopup::OnClickClose() {
    GlobalUIManager::Instance()->ClosePopup(this);
}

bool StageChooserPopup::OnBackKey() {
    // While input is off, back does not close the popup and the key is reported as not handled.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
