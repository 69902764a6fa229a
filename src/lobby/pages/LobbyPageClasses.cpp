/*
 * Hooks the lobby's pages, popups and widgets into the interface layouts, so that a layout naming
 * one of these classes gets the right component with its parts filled in. Register is the single
 * entry point: it registers pages and popups by type, hands the expedition, lab, armory, library
 * and notice groups to their own Register calls, and ties three widget names to the builder
 * functions above it. The builders share one pattern: add the component, stop if that yields null,
 * fill its fields from the layout's parameters, then bind input last. They keep no state of their
 * own, so whatever a builder sets lives in the component it has just added.
 */
#include "lobby/pages/LobbyPageClasses.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/PlanetComponent.h"
#include "lobby/pages/PlanetPanel.h"
#include "lobby/pages/StageComponent.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/expedition/ExpeditionClasses.h"
#include "lobby/pages/armory/ArmoryClasses.h"
#include "lobby/pages/lab/LabClasses.h"
#include "lobby/pages/library/LibraryClasses.h"
#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameModePopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/LanguagePopup.h"
#include "lobby/pages/popups/MenuPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/HeaderPage.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// One stage button of the stage page's lists: its parts by path, its own button clicking it.
void AddStageComponent(platform::GameObject& object, const platform::ObjectLayout::Json& params) {
    // AddComponent can yield null, and then the object stays without a stage button. The check has
    // to come before the first field, because all the lines below write through this pointer.
    auto* stage = object.AddComponent<StageComponent>();
    if (stage == nullptr) return;
    // Each key in the layout's parameters has the same spelling as the field it fills. The key is
    // a plain string that the compiler can't check, so renaming a field means deciding whether the
    // layouts' key changes with it.
    stage->stageBackground = LayoutRef<platform::Image>(*stage, params, "stageBackground");
    stage->stageBackgroundGold = LayoutRef<platform::Image>(*stage, params, "stageBackgroundGold");
    stage->stageIcon = LayoutRef<platform::Image>(*stage, params, "stageIcon");
    stage->stageName = LayoutRefList<platform::Text>(*stage, params, "stageName");
    stage->togglePlayable = LayoutRef<ToggleUIComponent>(*stage, params, "togglePlayable");
    stage->toggleSelect = LayoutRef<ToggleUIComponent>(*stage, params, "toggleSelect");
    stage->toggleTutorial = LayoutRef<ToggleUIComponent>(*stage, params, "toggleTutorial");
    stage->toggleTutorialCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleTutorialCleared");
    stage->toggleEasyCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleEasyCleared");
    stage->toggleNormalCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleNormalCleared");
    stage->toggleLandingMission = LayoutRef<ToggleUIComponent>(*stage, params, "toggleLandingMission");
    stage->toggleLandingMissionCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleLandingMissionCleared");
    stage->toggleHardMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleHardMedal");
    stage->toggleMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleMedal");
    // The list variant fills a field that holds several parts, here the medals and the stars,
    // while LayoutRef fills a field with a single one. The template argument must match the
    // field's element type.
    stage->medals = LayoutRefList<ToggleUIComponent>(*stage, params, "medals");
    stage->stars = LayoutRefList<ToggleUIComponent>(*stage, params, "stars");
    stage->toggleStarMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleStarMedal");
    stage->toggleChallengeMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleChallengeMedal");
    stage->difficultyComponents = LayoutRefList<DifficultyComponent>(*stage, params, "difficultyComponents");
    // Binding comes after the fields are filled, so a click can't reach a stage button that is
    // only half set up. The button is taken from the object itself and not from a layout key,
    // unlike the planet slot, which looks for a key first.
    stage->BindButton(object.GetComponent<platform::Button>());
}

using Json = platform::ObjectLayout::Json;

// Reads an optional tuning number. A missing key and a value of another JSON type both give the
// fallback, so 2 and 2.0 both read as 2.0f, while the string "2" is passed over without an error.
float Number(const Json& params, const char* key, float fallback) {
    const auto found = params.find(key);
    return found != params.end() && found->is_number() ? found->get<float>() : fallback;
}

// The carousel slot: "button" and "planetRoot" paths (the slot's own button by default), and the
// distance tuning scaleFactor, scalePower, alphaFactor and alphaAdjust.
void MakePlanetComponent(platform::GameObject& object, const Json& params) {
    auto* slot = object.AddComponent<PlanetComponent>();
    if (slot == nullptr) return;
    slot->button = LayoutRef<platform::Button>(*slot, params, "button");
    // This fallback has to run before BindButton, which takes no argument and so has only the
    // slot's own fields to work from.
    if (!slot->button) slot->button = object.GetComponent<platform::Button>();
    slot->planetRoot = LayoutRef<platform::RectTransform>(*slot, params, "planetRoot");
    // The fallback is the value the new component already holds, so the defaults stay in
    // PlanetComponent alone. A layout that gives only scalePower changes that one number and
    // leaves the other three as constructed.
    slot->scaleFactor = Number(params, "scaleFactor", slot->scaleFactor);
    slot->scalePower = Number(params, "scalePower", slot->scalePower);
    slot->alphaFactor = Number(params, "alphaFactor", slot->alphaFactor);
    slot->alphaAdjust = Number(params, "alphaAdjust", slot->alphaAdjust);
    slot->BindButton();
}

// Builds the carousel around the slots: the swipe area, the arrows, and the parts that show the
// title, lock, trophy and star state. It only connects references and shows no planet itself.
void MakePlanetPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<PlanetPanel>();
    if (panel == nullptr) return;
    panel->swipePanel = LayoutRef<SwipePanel>(*panel, params, "swipePanel");
    panel->planetRoot = LayoutRef<platform::RectTransform>(*panel, params, "planetRoot");
    // These are the components MakePlanetComponent adds to the slot objects, so the slots must
    // have been built before this lookup can find them. That is why the panel is registered with
    // the after-children call.
    panel->planetComponents = LayoutRefList<PlanetComponent>(*panel, params, "planetComponents");
    panel->leftArrow = LayoutRef<ToggleUIComponent>(*panel, params, "leftArrow");
    panel->rightArrow = LayoutRef<ToggleUIComponent>(*panel, params, "rightArrow");
    panel->textTitle = LayoutRef<LocalizationText>(*panel, params, "textTitle");
    panel->lockedPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "lockedPanel");
    panel->updatePanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "updatePanel");
    panel->toggleClearMark = LayoutRef<ToggleUIComponent>(*panel, params, "toggleClearMark");
    panel->toggleTrophy = LayoutRef<ToggleUIComponent>(*panel, params, "toggleTrophy");
    panel->toggleTrophyEmpty = LayoutRef<ToggleUIComponent>(*panel, params, "toggleTrophyEmpty");
    panel->iconTrophy = LayoutRef<platform::Image>(*panel, params, "iconTrophy");
    panel->toggleStar = LayoutRef<ToggleUIComponent>(*panel, params, "toggleStar");
    panel->textStar = LayoutRef<platform::Text>(*panel, params, "textStar");
    panel->togglePlay = LayoutRef<ToggleUIComponent>(*panel, params, "togglePlay");
    // Runs after leftArrow and rightArrow are assigned, since it is given no arrows and has to use
    // the panel's fields.
    panel->BindArrows();
}

} // namespace

// Has to run before a layout that uses these classes is built. A new lobby page or popup needs its
// line here or in one of the group Register calls below.
void LobbyPageClasses::Register() {
    UiLayouts::RegisterElement<LobbyPage>();
    UiLayouts::RegisterElement<UserInfoPage>();
    UiLayouts::RegisterElement<CommandPage>();
    // The header is refreshed through a callback that receives a plain UIPage, so the shell's
    // HeaderPage needs no knowledge of the lobby's UserInfoPage. The cast filters by real type: a
    // page of another class gives null and is left as it is.
    HeaderPage::SetRefresh([](UIPage& page) {
        if (auto* header = dynamic_cast<UserInfoPage*>(&page)) header->Refresh();
    });
    UiLayouts::RegisterElement<StageSelectionPage>();
    // Widgets that need their parameters read are registered by name with a builder function,
    // while the pages and popups above need only their type. The string is the name a layout must
    // use, so changing it cuts off the layouts that carry the old one.
    platform::ObjectLayout::RegisterClassAfterChildren("StageComponent", &AddStageComponent);
    UiLayouts::RegisterElement<GameReadyPopup>();
    UiLayouts::RegisterElement<DifficultyPopup>();
    UiLayouts::RegisterElement<GameModePopup>();
    UiLayouts::RegisterElement<MenuPopup>();
    UiLayouts::RegisterElement<OptionPopup>();
    UiLayouts::RegisterElement<LanguagePopup>();
    LobbyNoticePopups::Register();
    ExpeditionClasses::Register();
    LabClasses::Register();
    ArmoryClasses::Register();
    LibraryClasses::Register();
    // The slot builder and the panel builder belong together: a panel whose slots lack this class
    // would have no PlanetComponent to put in its list.
    platform::ObjectLayout::RegisterClassAfterChildren("PlanetComponent", &MakePlanetComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("PlanetPanel", &MakePlanetPanel);
}
