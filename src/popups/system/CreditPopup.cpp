/*
 * Plays the credits from a single normalized position that is set to 1 on show and lowered every
 * frame until it reaches 0. Update moves the position and the scroll view together, then leaves
 * through OnClickClose, the same exit the close button and the back key take. That exit reads the
 * position to decide whether the achievement is due, so the position has to be up to date before
 * it is called.
 */
#include "popups/system/CreditPopup.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/ScrollRect.h"
#include "playerdata/AchievementType.h"
#include "shell/sound/GlobalSoundManager.h"

namespace {

void PlayMusic(const std::string& key) {
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->PlayBGM(key);
}

}  // namespace

void CreditPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    scroll = LayoutRef<platform::ScrollRect>(*this, params, "scroll");
    speed = params.value("speed", speed);
    touchSpeed = params.value("touchSpeed", touchSpeed);
    clicks_.push_back(BindButton(*this, params, "buttonClose", &CreditPopup::OnClickClose));
}

void CreditPopup::OnBeginShow() {
    OverlayPopup::OnBeginShow();
    PlayMusic("bgm/bgm_title");
    // Reset on every show, because a window shown again would otherwise still hold the end
    // position of the last run.
    position_ = 1.0f;
    if (platform::ScrollRect* list = scroll.Get()) list->SetVerticalNormalizedPosition(position_);
    scrolling_ = true;
}

void CreditPopup::Update() {
    if (!scrolling_) return;
    const float dt = platform::Time::DeltaTime();
    // With the default speeds a full run takes 20 seconds (1 / 0.05), or just under 7 with a key
    // held (1 / 0.15).
    position_ -= speed * dt;
    if (platform::Input::AnyKey()) position_ -= touchSpeed * dt;
    if (platform::ScrollRect* list = scroll.Get()) list->SetVerticalNormalizedPosition(position_);
    if (position_ > 0.0f) return;
    // Cleared before closing, so frames that still arrive while the window hides do not close it
    // again.
    scrolling_ = false;
    OnClickClose();
}

void CreditPopup::OnClickClose() {
    if (position_ <= 0.0f)
        GlobalPlatformManager::Instance().UnlockAchievement(static_cast<std::int32_t>(AchievementType::ac_credit), {});
    scrolling_ = false;
    RequestClose();
}

void CreditPopup::OnBeginHide() {
    OverlayPopup::OnBeginHide();
    PlayMusic(LobbyPage::BGM);
}

bool CreditPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
