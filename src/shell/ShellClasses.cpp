/*
 * Ties the class names used in object layouts to code that adds the matching component and fills
 * it from the layout's parameters. Register hands AddClasses to ObjectLayout as a function to run,
 * and AddClasses in turn calls the Add of each widget and sound group. The classes that look up
 * other objects by path use RegisterClassAfterChildren, while those that read plain values use
 * RegisterClass. A new class with references should follow the same split.
 */
#include "shell/ShellClasses.h"

#include "shell/cover/SceneScreenLayout.h"

#include "foundation/LayoutClasses.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/Main.h"
#include "platform/video/VideoPlayer.h"
#include "shell/pages/AgeTipsPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/pages/VideoPopup.h"
#include "shell/pages/TitlePage.h"
#include "shell/sound/SoundClasses.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ToggleClasses.h"
#include "shell/widgets/WidgetClasses.h"
#include "shell/widgets/SwipeClasses.h"
#include "shell/widgets/LayoutWidgetClasses.h"
#include "shell/widgets/MotionClasses.h"
#include "shell/widgets/ButtonClasses.h"
#include "shell/widgets/NumberWidgetClasses.h"
#include "shell/widgets/InformationWidgetClasses.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Holds no state of its own and registers everything from scratch, so it can run again after the
// classes have been reset.
void AddClasses() {
    platform::ObjectLayout::RegisterClass("Main", [](platform::GameObject& object, const Json& params) {
        // The flag is false unless the layout sets it, so a template must ask for the launch
        // explicitly.
        if (Main* main = object.AddComponent<Main>()) main->launch = params.value("launch", false);
    });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "GlobalUIManager", [](platform::GameObject& object, const Json& params) {
            if (GlobalUIManager* made = object.AddComponent<GlobalUIManager>()) {
                // The fallback is the component's own current value, so defaults are kept in the
                // component class and a layout names only what differs. The same holds for the
                // other plain values here.
                made->uiLayer = params.value("uiLayer", made->uiLayer);
                made->uiOrderPadding = params.value("uiOrderPadding", made->uiOrderPadding);
                made->uiPlaneDistance = params.value("uiPlaneDistance", made->uiPlaneDistance);
                made->scrollSensitivity = params.value("scrollSensitivity", made->scrollSensitivity);
                made->tooltipCanvas = LayoutRef<platform::Canvas>(*made, params, "tooltipCanvas");
                made->tooltipPanel = LayoutRef<OrvAsset::UITransitionComponent>(*made, params, "tooltipPanel");
                made->tooltipPivot = LayoutRef<platform::RectTransform>(*made, params, "tooltipPivot");
                made->tooltipOffset = params.value("tooltipOffset", made->tooltipOffset);
                made->textTooltip = LayoutRef<platform::Text>(*made, params, "textTooltip");
                made->tooltipIconPivot = LayoutRef<platform::RectTransform>(*made, params, "tooltipIconPivot");
                made->imageTooltipIcon = LayoutRef<platform::Image>(*made, params, "imageTooltipIcon");
                made->helpBubble = params.value("helpBubble", made->helpBubble);
                made->toastPanel = params.value("toastPanel", made->toastPanel);
                // The field needs a transform and not a particular component, so the object itself
                // is looked up. When it is not found, toastParent keeps its initial value.
                if (platform::GameObject* parent = LayoutObject(*made, params, "toastParent")) {
                    made->toastParent = &parent->GetTransform();
                }
            }
        });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "LoadingScreen", [](platform::GameObject& object, const Json& params) {
            if (LoadingScreen* overlay = object.AddComponent<LoadingScreen>()) {
                overlay->loadingSpriteCount = params.value("loadingSpriteCount", overlay->loadingSpriteCount);
                overlay->indicatorTime = params.value("indicatorTime", overlay->indicatorTime);
                overlay->blocker = LayoutRef<platform::Image>(*overlay, params, "blocker");
                overlay->indicator = LayoutRef<OrvAsset::UITransitionComponent>(*overlay, params, "indicator");
                // The layout's key is "pictures" although the field is spriteAnimation; renaming
                // the key would break the authored layouts, renaming the field would not.
                overlay->spriteAnimation = LayoutRef<OrvAsset::UISpriteAnimation>(*overlay, params, "pictures");
                // The canvas group is not a parameter: it is taken from the same object, so the
                // layout has to put one there before this callback runs.
                overlay->SetMainCanvasGroup(object.GetComponent<platform::CanvasGroup>());
            }
        });
    platform::ObjectLayout::RegisterClass("UISpriteAnimation", [](platform::GameObject& object, const Json&) {
        object.AddComponent<OrvAsset::UISpriteAnimation>();
    });
    platform::ObjectLayout::RegisterClass("LocalizationText", [](platform::GameObject& object, const Json& params) {
        if (LocalizationText* label = object.AddComponent<LocalizationText>()) label->SetKey(params.value("key", ""));
    });
    // These calls belong inside AddClasses: made from Register instead, they would not be repeated
    // when the defaults are applied again.
    SoundClasses::Add();
    WidgetClasses::Add();
    SwipeClasses::Add();
    LayoutWidgetClasses::Add();
    MotionClasses::Add();
    ToggleClasses::Add();
    ButtonClasses::Add();
    NumberWidgetClasses::Add();
    InformationWidgetClasses::Add();
    // Pages and popups are registered by type through UiLayouts, with no name or callback given
    // here.
    UiLayouts::RegisterElement<TitlePage>();
    UiLayouts::RegisterElement<Common2Popup>();
    UiLayouts::RegisterElement<CommonPopup>();
    UiLayouts::RegisterElement<RewardPopup>();
    UiLayouts::RegisterElement<AgeTipsPopup>();
    UiLayouts::RegisterElement<VideoPopup>();
    platform::ObjectLayout::RegisterClassAfterChildren("VideoPlayer", [](platform::GameObject& object, const Json& params) {
        if (auto* player = object.AddComponent<platform::VideoPlayer>()) {
            // A path to the picture, else the player's own image.
            platform::Image* image = LayoutRef<platform::Image>(*player, params, "targetImage");
            // The authored picture takes precedence; the object's own image is used only when the
            // path leads to none.
            player->targetImage = image != nullptr ? image : object.GetComponent<platform::Image>();
        }
    });
}

}  // namespace

void ShellClasses::Register() {
    OrvAsset::LayoutClasses::Register();
    SceneScreenLayout::Register();
    // A static local is initialized once, so AddDefaults receives the function a single time
    // however often Register is called; the two calls above run on each call. The comma expression
    // only gives the static a value to hold.
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}
