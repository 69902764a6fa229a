/*
 * Drives one clip through the popup's show and hide steps. Set gives the player its clip, the
 * start of showing quiets the music and prepares the clip, the end of showing plays it, and the
 * end of hiding stops it and brings the music back. The close button, the back key and the clip's
 * end all meet in Close, whose flag lets just the first one through.
 */
#include "shell/pages/VideoPopup.h"

#include "masterdata/ServiceTypeCheck.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/GlobalResourceManager.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void VideoPopup::ReadLayout(const nlohmann::ordered_json& params) {
    videoPlayer = LayoutRef<platform::VideoPlayer>(*this, params, "videoPlayer");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    platform::Ref<VideoPopup> self = this;
    if (buttonClose) closeClicked_ = buttonClose->OnClick().Subscribe([self] { if (self) self->OnClickClose(); });
}

void VideoPopup::Set(const std::string& name) {
    // Kept even without a player, because Close compares the name with the ending clip's.
    videoName_ = name;
    if (!videoPlayer) return;
    videoPlayer->ReleaseTarget();
    videoPlayer->SetClip(GlobalResourceManager::Instance()->LoadVideo(name));
}

void VideoPopup::Close() {
    if (isClosed_) return;
    isClosed_ = true;
    if (videoName_ == kEndingVideo) PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_ending);
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool VideoPopup::OnBackKey() {
    if (!ServiceTypeCheck::Check(ServiceType::Mobile)) return false;
    // While the popup is not interactable the key is still consumed, but it closes nothing.
    if (IsInteractable()) Close();
    return true;
}

void VideoPopup::OnBeginShow() {
    UIPopup::OnBeginShow();
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->PauseBGM();
    if (videoPlayer) videoPlayer->Prepare();
}

void VideoPopup::OnEndShow() {
    UIPopup::OnEndShow();
    if (!videoPlayer) return;
    videoPlayer->Play();
    platform::Ref<VideoPopup> self = this;
    clipEnded_ = videoPlayer->LoopPointReached().Subscribe([self] { if (self) self->Close(); });
    // A clip that cannot play (none loaded) would never end: the popup closes at once.
    if (!videoPlayer->IsPlaying()) Close();
}

void VideoPopup::OnEndHide() {
    UIPopup::OnEndHide();
    if (videoPlayer) videoPlayer->Stop();
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->ResumeBGM();
}
