#include "popups/cutscene/StoryPopupClasses.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/layout/ObjectLayout.h"
#include "popups/cutscene/ArtPopup.h"
#include "shell/ui/UiLayouts.h"

void StoryPopupClasses::Register() {
    UiLayouts::RegisterElement<ArtPopup>();
    // Story animations play on real time, so a paused game does not stop them.
    platform::ObjectLayout::RegisterClass("StoryAnimator", [](platform::GameObject& object, const platform::ObjectLayout::Json& params) {
        if (auto* animator = object.AddComponent<platform::Animator>()) {
            animator->SetUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
            animator->SetController(platform::AnimatorControllerLibrary::Load(params.value("controller", std::string())));
        }
    });
}
