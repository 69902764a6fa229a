#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One speaker portrait beside the dialogue box: the picture "pt_" + character id and the character's
// name; its animator's "isShow" brings the speaker forward.
class CutscenePortrait : public OrvAsset::UIComponent {
public:
    static constexpr const char* kShowParameter = "isShow";

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> portrait;
    platform::Ref<platform::Text> textName;

    void Set(const std::string& characterId, const std::string& speakerId);
    void Set(const std::string& characterId, bool isSpeaker);
    void Show();
    void Hide();

    bool IsUsing() const { return isUsing_; }
    const std::string& CharacterId() const { return characterId_; }
    bool IsSpeaker() const { return isSpeaker_; }

protected:
    void OnEnable() override;

private:
    void SetVisible(bool visible);

    std::string characterId_;
    bool isSpeaker_ = false;
    bool isUsing_ = false;
};
