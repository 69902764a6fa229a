#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "platform/video/VideoPlayer.h"
#include "shell/ui/UIPopup.h"

// Plays one story video with the music faded out, and closes itself at the end of the clip (or by its
// close button; on a phone or tablet also by the back key), once. Closing the ending video reports
// the ending achievement.
class VideoPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "VideoPopup";
    const char* ClassName() const override { return kClassName; }
    static constexpr const char* kEndingVideo = "video_ending";

    platform::Ref<platform::VideoPlayer> videoPlayer;
    platform::Ref<platform::Button> buttonClose;

    // The clip "Videos/" + name; the picture is cleared until it plays.
    void Set(const std::string& name);
    void OnClickClose() { Close(); }
    void Close();
    const std::string& VideoName() const { return videoName_; }
    bool IsClosed() const { return isClosed_; }
    void ReadLayout(const nlohmann::ordered_json& params) override;

protected:
    bool OnBackKey() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnEndHide() override;

private:
    std::string videoName_;
    bool isClosed_ = false;
    platform::Subscription closeClicked_;
    platform::Subscription clipEnded_;
};
