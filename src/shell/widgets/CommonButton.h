#pragma once

#include <optional>
#include <string>

#include "foundation/SafeCoroutine.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "shell/text/CommonButtonData.h"
#include "shell/widgets/ShortcutButton.h"

// The standard button: scale animations on press, release and click (in real time, run on the main
// object so they outlive the button's deactivation), the click and hover sounds, an optional long
// click, and the count of standard buttons under the pointer. The toolkit's control on the same
// element does the clicking; a long click is still followed by the click the control reports.
class CommonButton : public ShortcutButton,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IPointerClickHandler {
public:
    static constexpr float LONG_CLICK_DURATION = 0.33f;
    static constexpr const char* DEFAULT_SOUND = "ui/sfx_button";
    static constexpr const char* DEFAULT_OVER_SOUND = "ui/sfx_mouseover";

    // Authored.
    platform::Ref<platform::RectTransform> scalePivot;
    std::string soundKey;
    bool disableSound = false;
    bool onOverSound = false;
    std::string onOverSoundKey;
    bool useLongClickEvent = false;
    // None: the global asset's curves, taken on first use.
    std::optional<CommonButtonData> data;

    platform::Event<>& LongClickEvent() { return longClickEvent_; }

    // Buttons under the pointer, process-wide.
    static int MouseOverCount() { return mouseOverCount_; }
    static bool IsMouseOver() { return mouseOverCount_ > 0; }
    static void ResetForTests() { mouseOverCount_ = 0; }

    void StopAnimation();
    void CheckValidInteraction(platform::PointerEventData& data);
    bool IsValidInteraction() const { return isValidInteraction_; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Animation { TouchDown, TouchUp, Click };
    const CommonButtonData* Data();
    void Animate(Animation animation);
    void StopLongClick();
    void LeaveHover();

    static inline int mouseOverCount_ = 0;

    platform::Ref<platform::Transform> scaleTransform_;
    platform::Vector3 originalScale_{1.0f, 1.0f, 1.0f};
    bool isValidInteraction_ = false;
    bool isEntered_ = false;
    OrvAsset::SafeCoroutine routine_;
    OrvAsset::SafeCoroutine longClickRoutine_;
    platform::Event<> longClickEvent_;
};
