/*
 * Builds the components of the expedition screens from layout parameters and registers the
 * builders by class name. Register hands the functions to ObjectLayout; when one runs, it adds its
 * component to the given object, stops if that fails, and fills the component's references from
 * the JSON. Some builders also connect input: cover drags to the carousel, arrow buttons to the
 * operation panel and level buttons to their click event. These handlers hold a Ref and test it on
 * each call, so they do nothing once their target is gone.
 */
#include "lobby/pages/expedition/ExpeditionClasses.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckClasses.h"
#include "lobby/pages/expedition/ExpeditionAreaPanel.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "platform/ui/Text.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/SwipeListener.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "lobby/widgets/LobbyWidgetClasses.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Wires the operation carousel in two steps: references first, then the drag and arrow handlers.
// The drag part needs swipePanel to be resolved already, so that assignment has to stay above it.
void MakeOperationPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<OperationPanel>();
    if (panel == nullptr) return;
    panel->swipePanel = LayoutRef<SwipePanel>(*panel, params, "swipePanel");
    if (platform::GameObject* root = LayoutObject(*panel, params, "contentsRoot")) panel->contentsRoot = root;
    panel->components = LayoutRefList<OperationComponent>(*panel, params, "components");
    // The template is optional: a missing key or a value that isn't a string leaves dotTemplate as
    // it was, instead of making the JSON conversion throw.
    if (const auto dot = params.find("dotTemplate"); dot != params.end() && dot->is_string()) {
        panel->dotTemplate = OrvAsset::ObjectTemplate<ToggleUIComponent>::FromPath(dot->get<std::string>());
    }
    if (platform::GameObject* parent = LayoutObject(*panel, params, "dotParent")) panel->dotParent = parent;
    panel->textRemainCount = LayoutRef<LocalizationText>(*panel, params, "textRemainCount");
    // A cover drawn over the carousel (the lock while expeditions are closed) hands its drags on, so a
    // drag across it swipes the operations as one across the cards does.
    if (SwipePanel* swipe = panel->swipePanel.Get()) {
        // Captured by value in the three drag handlers below, so each looks the carousel up again
        // when a drag arrives rather than keeping a raw pointer.
        const platform::Ref<SwipePanel> target = swipe;
        for (const platform::Ref<SwipeListener>& ref : LayoutRefList<SwipeListener>(*panel, params, "swipeListeners")) {
            SwipeListener* cover = ref.Get();
            // A cover that can't be resolved is passed over, and the remaining ones are still
            // connected.
            if (cover == nullptr) continue;
            // The panel keeps the subscriptions of all covers in coverDrags, three for each cover:
            // begin, drag and end. All three are needed for the carousel to follow a whole
            // gesture.
            panel->coverDrags.push_back(cover->OnBeginDrag().Subscribe([target](platform::PointerEventData& data) {
                SwipePanel* carousel = target.Get();
                if (carousel == nullptr) return;
                // The carousel measures a drag from where it went down, which only the cover heard.
                platform::PointerEventData down = data;
                // Works on a copy so that the cover's own event keeps its position. For a press at
                // x 300 whose drag is noticed at x 280, the carousel gets a press at 300 and then
                // the drag at 280; without the first call those 20 units would be missing from its
                // measurement.
                down.position = data.pressPosition;
                carousel->OnPointerDown(down);
                carousel->OnBeginDrag(data);
            }));
            panel->coverDrags.push_back(cover->OnDrag().Subscribe([target](platform::PointerEventData& data) {
                if (SwipePanel* carousel = target.Get()) carousel->OnDrag(data);
            }));
            panel->coverDrags.push_back(cover->OnEndDrag().Subscribe([target](platform::PointerEventData& data) {
                if (SwipePanel* carousel = target.Get()) carousel->OnEndDrag(data);
            }));
        }
    }
    // Both arrows share one loop by pairing the layout key with a member function pointer. The two
    // handlers must have the same signature, or the list's element type can't be deduced.
    for (const auto& [key, handler] : {std::pair{"buttonPrevious", &OperationPanel::OnClickPrevious},
                                       std::pair{"buttonNext", &OperationPanel::OnClickNext}}) {
        const auto click = handler;  // a named copy: lambdas cannot capture structured bindings everywhere
        // An arrow missing from the layout is simply left unconnected.
        if (platform::Button* button = LayoutRef<platform::Button>(*panel, params, key)) {
            platform::Ref<OperationPanel> self = panel;
            panel->arrowClicks.push_back(button->OnClick().Subscribe([self, click] {
                if (OperationPanel* p = self.Get()) (p->*click)();
            }));
        }
    }
}

void MakeOperationComponent(platform::GameObject& object, const Json& params) {
    auto* card = object.AddComponent<OperationComponent>();
    if (card == nullptr) return;
    card->button = LayoutRef<platform::Button>(*card, params, "button");
    if (platform::GameObject* root = LayoutObject(*card, params, "displayRoot")) card->displayRoot = root;
    card->textTitle = LayoutRef<LocalizationText>(*card, params, "textTitle");
    card->textRemainCount = LayoutRef<LocalizationText>(*card, params, "textRemainCount");
    card->textRemainTime = LayoutRef<LocalizationText>(*card, params, "textRemainTime");
    card->toggleLocked = LayoutRef<ToggleUIComponent>(*card, params, "toggleLocked");
    card->toggleCleared = LayoutRef<ToggleUIComponent>(*card, params, "toggleCleared");
    // Comes after the assignments because the button reference has to be filled before it can be
    // bound.
    card->BindButton();
}

// A level button's own button raises its OnClick; the binding lives as long as the button.
template <class Level> void BindLevelButton(Level& level, const Json& params) {
    // Serves both level types, which need an OnClickButton method and a clickBinding member.
    // Without a button the level is still built but gets no click binding.
    platform::Button* button = LayoutRef<platform::Button>(level, params, "button");
    if (button == nullptr) return;
    const platform::Ref<Level> self = &level;
    // The subscription is stored in the level itself, and a second call would replace it rather
    // than add another handler, so one press raises one click.
    level.clickBinding = button->OnClick().Subscribe([self] {
        if (Level* l = self.Get()) l->OnClickButton();
    });
}

// Fills the references that ExpeditionAreaPanel::Set reads, so this must run before Set is called.
// Without swipePanel, Set uses its fixed arrangement, where each component keeps its position in
// the components list as its index.
void MakeAreaPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ExpeditionAreaPanel>();
    if (panel == nullptr) return;
    panel->swipePanel = LayoutRef<SwipePanel>(*panel, params, "swipePanel");
    if (platform::GameObject* root = LayoutObject(*panel, params, "contentsRoot")) panel->contentsRoot = root;
    panel->components = LayoutRefList<ExpeditionAreaComponent>(*panel, params, "components");
    // These are the toggles that Refresh switches off at the first and last area; no click handler
    // is attached to them here.
    panel->leftArrow = LayoutRef<ToggleUIComponent>(*panel, params, "leftArrow");
    panel->rightArrow = LayoutRef<ToggleUIComponent>(*panel, params, "rightArrow");
    panel->lockedPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "lockedPanel");
    // Dots need both this path and dotParent below; if either is missing, Set makes none and the
    // rest of the panel works without them.
    if (const auto dot = params.find("dotTemplate"); dot != params.end() && dot->is_string()) {
        panel->dotTemplate = OrvAsset::ObjectTemplate<ToggleUIComponent>::FromPath(dot->get<std::string>());
    }
    if (platform::GameObject* parent = LayoutObject(*panel, params, "dotParent")) panel->dotParent = parent;
}

// Sets the title reference alone. The link to the panel comes later from ExpeditionAreaPanel::Set,
// and until then the component just remembers the index it was given.
void MakeAreaComponent(platform::GameObject& object, const Json& params) {
    auto* area = object.AddComponent<ExpeditionAreaComponent>();
    if (area != nullptr) area->textTitle = LayoutRef<LocalizationText>(*area, params, "textTitle");
}

// Levels are built without data: the toggles and the level text get their state when
// ExpeditionStageComponent::Set is called with the master row and the user's progress.
void MakeExpeditionStage(platform::GameObject& object, const Json& params) {
    auto* level = object.AddComponent<ExpeditionStageComponent>();
    if (level == nullptr) return;
    level->textLevel = LayoutRef<LocalizationText>(*level, params, "textLevel");
    level->togglePlayable = LayoutRef<ToggleUIComponent>(*level, params, "togglePlayable");
    level->toggleSelect = LayoutRef<ToggleUIComponent>(*level, params, "toggleSelect");
    level->toggleCleared = LayoutRef<ToggleUIComponent>(*level, params, "toggleCleared");
    // Bound last, when the level's references are in place; the click then passes through
    // OnClickButton to whoever subscribed to the level's OnClick.
    BindLevelButton(*level, params);
}

// Built like the expedition level, but with a toggleBest where that one has toggleCleared.
void MakeOperationStage(platform::GameObject& object, const Json& params) {
    auto* level = object.AddComponent<OperationStageComponent>();
    if (level == nullptr) return;
    level->textLevel = LayoutRef<LocalizationText>(*level, params, "textLevel");
    level->togglePlayable = LayoutRef<ToggleUIComponent>(*level, params, "togglePlayable");
    level->toggleSelect = LayoutRef<ToggleUIComponent>(*level, params, "toggleSelect");
    level->toggleBest = LayoutRef<ToggleUIComponent>(*level, params, "toggleBest");
    BindLevelButton(*level, params);
}

// Has no handlers to connect, only references. The detail panels come as one list, while their
// three texts are separate keys, so a layout has to name each text itself.
void MakeStrongholdDefensePanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<StrongholdDefensePanel>();
    if (panel == nullptr) return;
    panel->textResource = LayoutRef<platform::Text>(*panel, params, "textResource");
    panel->detailPanels = LayoutRefList<OrvAsset::UITransitionComponent>(*panel, params, "detailPanels");
    panel->textResourceDetail1 = LayoutRef<platform::Text>(*panel, params, "textResourceDetail1");
    panel->textResourceDetail2 = LayoutRef<platform::Text>(*panel, params, "textResourceDetail2");
    panel->textResourceDetail3 = LayoutRef<platform::Text>(*panel, params, "textResourceDetail3");
}

} // namespace

// Has to run before a layout that uses these classes is built. It registers the deck and lobby
// widget classes too, so a caller doesn't have to do that separately for these screens.
void ExpeditionClasses::Register() {
    DeckClasses::Register();
    LobbyWidgetClasses::Register();
    UiLayouts::RegisterElement<ExpeditionPage>();
    // The string is the name a layout uses for the class, so it must change together with the
    // layouts. Registration is of the after-children kind because the builders look up components
    // on other objects, which must exist by then.
    platform::ObjectLayout::RegisterClassAfterChildren("OperationComponent", &MakeOperationComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("OperationPanel", &MakeOperationPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("ExpeditionAreaPanel", &MakeAreaPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("ExpeditionAreaComponent", &MakeAreaComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("ExpeditionStageComponent", &MakeExpeditionStage);
    platform::ObjectLayout::RegisterClassAfterChildren("OperationStageComponent", &MakeOperationStage);
    platform::ObjectLayout::RegisterClassAfterChildren("StrongholdDefensePanel", &MakeStrongholdDefensePanel);
    UiLayouts::RegisterElement<ExpeditionStagePopup>();
    UiLayouts::RegisterElement<OperationStagePopup>();
}
