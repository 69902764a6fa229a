/*
 * Registers the story popups and the parts of a cutscene with the layout system, so that layouts
 * can create them by class name. Each callback adds its component and copies the authored
 * parameters into it. Register has to run before a layout that uses these names is built.
 */
#include "popups/cutscene/StoryPopupClasses.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/layout/ObjectLayout.h"
#include "popups/cutscene/ArtPopup.h"
#include "popups/cutscene/Cutscene.h"
#include "popups/cutscene/CutsceneActionKinds.h"
#include "popups/cutscene/CutscenePopup.h"
#include "popups/cutscene/CutscenePortrait.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Shared by the three action classes. The defaults repeat the member initialisers of
// CutsceneAction and have to stay equal to them: an action with none of these keys hides at its
// end, blocks the screen and advances on touch.
void ReadAction(CutsceneAction& action, const Json& params) {
    action.keep = params.value("keep", false);
    action.blockScreen = params.value("blockScreen", true);
    action.nextOnTouch = params.value("nextOnTouch", true);
}

}  // namespace

void StoryPopupClasses::Register() {
    UiLayouts::RegisterElement<ArtPopup>();
    UiLayouts::RegisterElement<CutscenePopup>();
    // Runs after the children are built, so objects below this one exist when LayoutRef looks them
    // up.
    platform::ObjectLayout::RegisterClassAfterChildren("CutscenePortrait", [](platform::GameObject& object, const Json& params) {
        if (auto* portrait = object.AddComponent<CutscenePortrait>()) {
            portrait->animator = object.GetComponent<platform::Animator>();
            portrait->portrait = LayoutRef<platform::Image>(*portrait, params, "portrait");
            portrait->textName = LayoutRef<platform::Text>(*portrait, params, "textName");
        }
    });
    // Takes no parameters: the actions are collected later, in Cutscene::Initialize.
    platform::ObjectLayout::RegisterClass("Cutscene", [](platform::GameObject& object, const Json&) {
        object.AddComponent<Cutscene>();
    });
    platform::ObjectLayout::RegisterClass("CutsceneActionEmpty", [](platform::GameObject& object, const Json& params) {
        if (auto* action = object.AddComponent<CutsceneActionEmpty>()) ReadAction(*action, params);
    });
    platform::ObjectLayout::RegisterClass("CutsceneActionDialogue", [](platform::GameObject& object, const Json& params) {
        if (auto* action = object.AddComponent<CutsceneActionDialogue>()) {
            ReadAction(*action, params);
            // Without an id the data is invalid, so Play hides the dialogue box and gets no
            // handle.
            action->data.id = params.value("id", std::string());
            action->data.number = params.value("number", 0);
        }
    });
    platform::ObjectLayout::RegisterClassAfterChildren("CutsceneActionAnimation", [](platform::GameObject& object, const Json& params) {
        if (auto* action = object.AddComponent<CutsceneActionAnimation>()) {
            ReadAction(*action, params);
            action->data.animator = LayoutRef<platform::Animator>(*action, params, "animator");
            // When the layout names no animator, the one on the action's own object is used.
            if (!action->data.animator) action->data.animator = object.GetComponent<platform::Animator>();
            // Left at 0, the animation is posed at time 0 as soon as it plays.
            action->data.animationTime = params.value("animationTime", 0.0f);
        }
    });
    // Story animations play on real time, so a paused game does not stop them.
    platform::ObjectLayout::RegisterClass("StoryAnimator", [](platform::GameObject& object, const platform::ObjectLayout::Json& params) {
        if (auto* animator = object.AddComponent<platform::Animator>()) {
            animator->SetUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
            animator->SetController(platform::AnimatorControllerLibrary::Load(params.value("controller", std::string())));
        }
    });
}
