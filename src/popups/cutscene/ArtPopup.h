#pragma once

#include <string>

#include "foundation/UITransitionComponent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/pages/OverlayPopup.h"

// One story picture with its description. The close button shows once the opening animation ends
// (or 3.5 s after creation at the latest); closing plays the closing animation and closes at its end
// (or 3 s after the press at the latest). The animator sits on the popup's own object, so its clip
// events reach OnAnimationFinished and OnCloseAnimationFinished by name.
class ArtPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "ArtPopup";
    const char* ClassName() const override { return kClassName; }
    static constexpr float kButtonForceOpenTime = 3.5f;
    static constexpr float kPopupForceCloseTime = 3.0f;

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text;
    platform::Ref<OrvAsset::UITransitionComponent> button;
    std::string sfxCloseAnimation;

    ArtPopup();
    void ReadLayout(const nlohmann::ordered_json& params) override;

    // The picture "Sprite/Art/" + id and the description "desc_" + id.
    void Set(const std::string& artId);
    void OnAnimationFinished();
    void OnClickClose();
    void OnCloseAnimationFinished();

    const std::string& ArtId() const { return artId_; }
    bool IsAnimationFinished() const { return isAnimationFinished_; }
    float ButtonForceOpenTime() const { return buttonForceOpenTime_; }
    float PopupForceCloseTime() const { return popupForceCloseTime_; }

protected:
    void OnCreate() override;
    void OnEndShow() override;
    bool OnBackKey() override;
    void Update() override;

private:
    std::string artId_;
    bool isAnimationFinished_ = false;
    float buttonForceOpenTime_ = 0.0f;
    float popupForceCloseTime_ = 0.0f;
    platform::Subscription closeClicked_;
};
