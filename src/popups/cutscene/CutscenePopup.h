#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/SafeCoroutine.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterTextTables.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Event.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserConfig.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/UIPopup.h"

class Cutscene;
class CutscenePortrait;

// Hosts one cutscene: loads it, starts it when shown and closes when it ends, and gives its actions an
// input blocker, a dialogue box with a typewriter line, two speaker portraits and timed animations.
// A touch (or the back key) advances, skip drops the current top-level action, the options button opens
// the settings over it. Typing and animations run on real time.
class CutscenePopup : public UIPopup {
public:
    static constexpr const char* kClassName = "CutscenePopup";
    const char* ClassName() const override { return kClassName; }
    static constexpr const char* kTalkSound = "ui/sfx_talk";
    static constexpr const char* kMusic = "bgm/bgm_lobby_02";

    // A running line or animation: Next either cuts it short (true) or reports it had ended (false).
    // (Not named Handle: that would hide the scene object's own Handle.)
    class ActionHandle {
    public:
        OrvAsset::SafeCoroutine routine;
        std::function<void()> skipAction;
        std::function<void()> finishAction;
        bool Next();
    };
    struct BaseData {
        virtual ~BaseData() = default;
        virtual bool IsValid() const = 0;
    };
    struct DialogueData : BaseData {
        std::string id;
        int number = 0;
        MasterDialogue master;
        bool IsValid() const override { return !id.empty(); }
    };
    struct AnimationData : BaseData {
        platform::Ref<platform::Animator> animator;
        float animationTime = 0.0f;
        bool IsValid() const override { return static_cast<bool>(animator); }
        // The float "time" of the animator, and its default clip posed at that time.
        void SetTime(float t) const;
    };
    struct ArtData : BaseData {
        std::string artId;
        bool IsValid() const override { return !artId.empty(); }
    };

    // Opens the settings popup over the cutscene; the callbacks run when it begins to close and once it
    // has closed. Replaceable for tests.
    using OptionOpener = std::function<void(std::function<void()> onClosing, std::function<void()> onClosed)>;
    static void SetOptionOpener(OptionOpener opener);

    // Authored.
    platform::Ref<platform::GameObject> blocker;
    platform::Ref<OrvAsset::UITransitionComponent> dialoguePanel;
    platform::Ref<platform::Animator> dialogueAnimator;
    platform::Ref<CutscenePortrait> portraitLeft;
    platform::Ref<CutscenePortrait> portraitRight;
    platform::Ref<LocalizationText> dialogueText;
    platform::Ref<platform::Transform> mainPanel;
    platform::Ref<platform::Button> buttonNext;
    platform::Ref<platform::Button> buttonSkip;
    platform::Ref<platform::Button> buttonOption;
    float dialogueSpeed = 15.0f;
    float dialogueSpeedByLength = 0.2f;

    platform::Ref<Cutscene> cutscene;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Loads the cutscene; without one the popup closes itself.
    void Set(const std::string& cutsceneId);
    void SetBlocker(bool enable, bool touchAdvances);
    // None hides the dialogue box; an unknown line gives none and leaves the box as it is.
    std::optional<ActionHandle> Dialogue(const DialogueData* data);
    std::optional<ActionHandle> Animation(const AnimationData* data);
    void OnFinish();
    // Closes through the popup stack, once.
    void RequestClose();

    void OnClickNext();
    void OnClickSkip();
    void OnClickOption();

    bool NextOnTouch() const { return nextOnTouch_; }
    bool IsLanguageChanged() const { return isLanguageChanged_; }
    const MasterDialogue& LastDialogue() const { return lastDialogue_; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnBeginShow() override;
    void OnClose() override;
    bool OnBackKey() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine DialogueRoutine(MasterDialogue master);
    static platform::Routine AnimationRoutine(AnimationData data);
    void StopTalk();

    LanguageType language_ = LanguageType::None;
    bool isLanguageChanged_ = false;
    MasterDialogue lastDialogue_;
    bool nextOnTouch_ = false;
    bool closing_ = false;
    platform::Subscription finishSubscription_;
    platform::Subscription nextClicked_;
    platform::Subscription skipClicked_;
    platform::Subscription optionClicked_;
};
