/*
 * Fills the page's fields from its JSON layout and connects its buttons. ReadLayout resolves paths
 * to objects and components, keeps the current value of plain settings that the layout omits, and
 * stores a pointer to the page in the screen animator and the touch panel. The button fields must
 * be filled before the binding at the end, which reads them. Filter entries and click
 * subscriptions are emptied before they are filled, so reading a layout again does not pile them
 * up in their lists.
 */
#include "battle/interface/GamePage.h"

#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GameScreenAnimator.h"
#include "battle/interface/GameTouchPanel.h"
#include "foundation/UITransitionComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = nlohmann::ordered_json;

// Turns the array of paths under key into refs, in the order of the array. A missing key or a
// value that is not an array gives an empty list. Entries that are not strings, find nothing or
// lack the component are dropped, so an index here need not match the one in the layout: of three
// paths with the second unknown, the third lands at index 1.
template <class T> std::vector<platform::Ref<T>> RefList(const platform::Component& owner, const Json& params,
                                                         const char* key) {
    std::vector<platform::Ref<T>> list;
    const auto paths = params.find(key);
    if (paths == params.end() || !paths->is_array()) return list;
    for (const Json& path : *paths) {
        if (!path.is_string()) continue;
        platform::Transform* found = owner.GetTransform().Find(path.get<std::string>());
        if (found == nullptr) continue;
        // A GameObject carries components and is not one itself, so it is taken directly. With if
        // constexpr the GetComponent branch is not instantiated for that type.
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            list.emplace_back(&found->GetGameObject());
        } else if (T* component = found->GetGameObject().GetComponent<T>()) {
            list.emplace_back(component);
        }
    }
    return list;
}

} // namespace

// A layout need not have all these parts, so code that uses the fields has to test what Get
// returns.
void GamePage::ReadLayout(const Json& params) {
    using Transition = OrvAsset::UITransitionComponent;
    // Several objects can act as pause buttons, so this is a list; each one with a Button is bound
    // to OnClickOption below.
    buttonPause = RefList<platform::GameObject>(*this, params, "buttonPause");
    buttonSkipTutorial = LayoutObject(*this, params, "buttonSkipTutorial");
    buttonStatistic = LayoutObject(*this, params, "buttonStatistic");
    buttonSketch = LayoutObject(*this, params, "buttonSketch");
    buttonTimeScale = LayoutObject(*this, params, "buttonTimeScale");
    preInformationPanel = LayoutRef<GamePanel>(*this, params, "preInformationPanel");
    informationPanel = LayoutRef<GamePanel>(*this, params, "informationPanel");
    resourcePanel = LayoutRef<GamePanel>(*this, params, "resourcePanel");
    bonusRewardPanel = LayoutRef<GamePanel>(*this, params, "bonusRewardPanel");
    cardPanel = LayoutRef<GameCardPanel>(*this, params, "cardPanel");
    dronePanel = LayoutRef<GameDronePanel>(*this, params, "dronePanel");
    skillPanel = LayoutRef<GameSkillPanel>(*this, params, "skillPanel");
    itemPanel = LayoutRef<GameItemPanel>(*this, params, "itemPanel");
    statusPanel = LayoutRef<GameStatusPanel>(*this, params, "statusPanel");
    timelinePanel = LayoutRef<GamePanel>(*this, params, "timelinePanel");
    damagePanel = LayoutRef<GamePanel>(*this, params, "damagePanel");
    landingMissionPanel = LayoutRef<GamePanel>(*this, params, "landingMissionPanel");
    statisticsPanel = LayoutRef<GamePanel>(*this, params, "statisticsPanel");
    sketchToolPanel = LayoutRef<GameSketchToolPanel>(*this, params, "sketchToolPanel");
    hintPanel = LayoutRef<GamePanel>(*this, params, "hintPanel");
    missionPanel = LayoutRef<GamePanel>(*this, params, "missionPanel");
    specialProductPanel = LayoutRef<GamePanel>(*this, params, "specialProductPanel");
    bottomPanel = LayoutRef<Transition>(*this, params, "bottomPanel");
    // The lists feed LandingEndRoutine: the plain ones are shown at once, the Delay ones after
    // otherPanelDelay, and the Delay2 ones after a further otherPanelDelay2.
    otherPanels = RefList<Transition>(*this, params, "otherPanels");
    otherDelayPanels = RefList<Transition>(*this, params, "otherDelayPanels");
    otherDelayPanels2 = RefList<Transition>(*this, params, "otherDelayPanels2");
    otherGamePanels = RefList<GamePanel>(*this, params, "otherGamePanels");
    otherDelayGamePanels = RefList<GamePanel>(*this, params, "otherDelayGamePanels");
    otherDelayGamePanels2 = RefList<GamePanel>(*this, params, "otherDelayGamePanels2");
    // The field itself is the default, so a missing key leaves the value as it was. A value of the
    // wrong type makes value() throw, which would end the reading here, before the buttons are
    // bound.
    otherPanelDelay = params.value("otherPanelDelay", otherPanelDelay);
    otherPanelDelay2 = params.value("otherPanelDelay2", otherPanelDelay2);
    backgroundPanel = LayoutRef<Transition>(*this, params, "backgroundPanel");
    stagePanelRoot = LayoutRef<platform::RectTransform>(*this, params, "stagePanelRoot");
    // The same key is read twice, first for the object that OnStartLand activates and then for its
    // component, which needs the page. If the object is missing, OnStartLand calls OnScreenCovered
    // itself on a stage that is not a tutorial.
    screenAnimator = LayoutObject(*this, params, "screenAnimator");
    if (GameScreenAnimator* animator = LayoutRef<GameScreenAnimator>(*this, params, "screenAnimator")) {
        animator->page = this;
    }
    overlayLayerId = params.value("overlayLayerId", overlayLayerId);
    overlayLayerOrder = params.value("overlayLayerOrder", overlayLayerOrder);
    filterDataList.clear();
    if (const auto filters = params.find("filterDataList"); filters != params.end() && filters->is_array()) {
        for (const Json& entry : *filters) {
            // Skipped because value() throws on anything but an object. The type falls back to 0,
            // and an entry is kept even if its component is not found.
            if (!entry.is_object()) continue;
            FilterData filter;
            filter.type = entry.value("type", 0);
            filter.component = LayoutRef<Transition>(*this, entry, "component");
            filterDataList.push_back(filter);
        }
    }
    toggleScanner = LayoutObject(*this, params, "toggleScanner");
    hudSkill = LayoutRef<Transition>(*this, params, "hudSkill");
    hudSketch = LayoutRef<Transition>(*this, params, "hudSketch");
    toggleHpRecover = LayoutObject(*this, params, "toggleHpRecover");
    fxPlayerDie = LayoutObject(*this, params, "fxPlayerDie");
    tutorialAlert = LayoutObject(*this, params, "tutorialAlert");
    cancelIndicator = LayoutObject(*this, params, "cancelIndicator");
    countdown = LayoutRef<GameCountdown>(*this, params, "countdown");
    textTimeScale = LayoutRef<platform::Text>(*this, params, "textTimeScale");
    imageTimeScale = LayoutRef<platform::Image>(*this, params, "imageTimeScale");
    timeScaleSprites = params.value("timeScaleSprites", timeScaleSprites);
    timeScaleButton = LayoutRef<platform::RectTransform>(*this, params, "timeScaleButton");
    sketchButtonRect = LayoutRef<platform::RectTransform>(*this, params, "sketchButtonRect");
    // The page keeps no ref to the touch panel here; it only gives the panel a pointer to itself.
    if (GameTouchPanel* touch = LayoutRef<GameTouchPanel>(*this, params, "touchPanel")) touch->page = this;

    // The page's own buttons.
    buttonSubscriptions.clear();
    // The actions capture this ref and not the raw pointer, so a click that comes after the page
    // has been destroyed finds null and does nothing.
    const platform::Ref<GamePage> self(this);
    // Subscribes the action if the object exists and carries a Button, and otherwise does nothing,
    // so a layout without some button needs no special case.
    const auto bind = [this](platform::GameObject* object, std::function<void()> action) {
        if (platform::Button* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr) {
            buttonSubscriptions.push_back(button->OnClick().Subscribe(std::move(action)));
        }
    };
    for (const auto& pause : buttonPause) {
        bind(pause.Get(), [self] {
            if (GamePage* page = self.Get()) page->OnClickOption();
        });
    }
    bind(buttonSkipTutorial.Get(), [self] {
        if (GamePage* page = self.Get()) page->OnClickSkipTutorial();
    });
    bind(buttonStatistic.Get(), [self] {
        if (GamePage* page = self.Get()) page->OnClickStatistic();
    });
    bind(buttonSketch.Get(), [self] {
        if (GamePage* page = self.Get()) page->OnClickSketch();
    });
    bind(buttonTimeScale.Get(), [self] {
        if (GamePage* page = self.Get()) page->OnClickTime(false);
    });
}
