/*
 * Shows the panel on enable and locks its confirm button until enough unscaled time has passed, so
 * slowing or pausing the game's time scale does not hold up the countdown.
 */
#include "shell/tutorial/TutorialDescriptionPanel.h"

#include "platform/scene/Time.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/GlobalUIManager.h"

void TutorialDescriptionPanel::OnEnable() {
    OrvAsset::UITransitionComponent::OnEnable();
    // Released first, so the old and new subscriptions never overlap.
    backKey_ = {};
    backKey_ = GlobalUIManager::Instance()->OnBackKey().Subscribe([this] { OnBackKey(); });
    Show();
    if (platform::Button* confirm = button.Get()) confirm->SetInteractable(false);
    time = 0.0f;
}

void TutorialDescriptionPanel::OnDisable() {
    backKey_ = {};
    OrvAsset::UITransitionComponent::OnDisable();
}

void TutorialDescriptionPanel::OnDestroy() {
    backKey_ = {};
    OrvAsset::UITransitionComponent::OnDestroy();
}

void TutorialDescriptionPanel::Update() {
    platform::Button* confirm = button.Get();
    // An interactable button ends the countdown until the next enable locks it again.
    if (confirm == nullptr || confirm->Interactable()) return;
    time += platform::Time::UnscaledDeltaTime();
    if (time >= buttonActiveTime) confirm->SetInteractable(true);
}

void TutorialDescriptionPanel::OnBackKey() {
    if (platform::Button* confirm = button.Get()) confirm->OnClick().Invoke();
}
