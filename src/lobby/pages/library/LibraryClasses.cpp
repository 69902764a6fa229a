/*
 * Builds the library's views and windows from layout parameters. Register ties each class name to
 * a builder, which adds the component to the object, fills its references, sizes and templates by
 * key, and hooks its buttons. The click subscriptions go to a Wiring component on the same object.
 * No list gets rows here: the builders just prepare the fields that the windows work with later.
 */
#include "lobby/pages/library/LibraryClasses.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/LayoutClasses.h"
#include "lobby/icons/IconComponentRow.h"
#include "lobby/pages/library/EncyclopediaTitleViews.h"
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "lobby/pages/library/LibraryPage.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "lobby/pages/library/LibraryProgressWindow.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "shell/text/LocalizationText.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Keeps the click subscriptions on the built object. The builders are free functions that return
// at once, so a subscription held in a local variable would be gone before the first click.
struct Wiring : platform::Component {
    std::vector<platform::Subscription> clicks;
};

// Hooks the button at the key's path to a member function without parameters. The handler holds a
// Ref and looks the owner up at each click, so a click that comes after the owner is gone does
// nothing. When no button is found nothing is subscribed, so a layout may leave a button out.
template <class T>
void Bind(T& owner, const Json& params, const char* key, void (T::*handler)(), Wiring& wiring) {
    platform::Button* button = LayoutRef<platform::Button>(owner, params, key);
    if (button == nullptr) return;
    const platform::Ref<T> self = &owner;
    wiring.clicks.push_back(button->OnClick().Subscribe([self, handler] {
        if (T* shown = self.Get()) (shown->*handler)();
    }));
}

// A recycling list on the scroll view at the key's path, vertical.
platform::RecyclingList* ReadScroller(const platform::Component& owner, const Json& params, const char* key) {
    // The list component is added to the scroll view's own object, not to the owner, so activating
    // or deactivating the list's object does the same to the scroll view. Without a scroll view
    // the result is null, and the callers store it as it is.
    platform::ScrollRect* scroll = LayoutRef<platform::ScrollRect>(owner, params, key);
    if (scroll == nullptr) return nullptr;
    auto* list = scroll->GetGameObject().AddComponent<platform::RecyclingList>();
    list->SetScrollRect(scroll);
    list->SetVertical(true);
    return list;
}

// The keys are the contract with the layouts. A field can be renamed freely, but a key has to
// change together with each layout that uses it. This holds for the other builders too.
void MakePlanetView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<LibraryPlanetView>();
    // Without a component there is nothing to fill, so the builder stops before the first
    // dereference.
    if (view == nullptr) return;
    view->image = LayoutRef<platform::Image>(*view, params, "image");
    view->textName = LayoutRef<platform::Text>(*view, params, "textName");
    view->toggleUnlocked = LayoutRef<ToggleUIComponent>(*view, params, "toggleUnlocked");
    view->iconTrophy = LayoutRef<platform::Image>(*view, params, "iconTrophy");
    view->progressStar = LayoutRef<ProgressComponent>(*view, params, "progressStar");
    view->progressStandardClear = LayoutRef<ProgressComponent>(*view, params, "progressStandardClear");
    view->progressLandingMission = LayoutRef<ProgressComponent>(*view, params, "progressLandingMission");
    view->progressWildClear = LayoutRef<ProgressComponent>(*view, params, "progressWildClear");
    view->progressMedal = LayoutRef<ProgressComponent>(*view, params, "progressMedal");
    view->silverMedal = LayoutRef<MedalIndicator>(*view, params, "silverMedal");
    view->goldMedal = LayoutRef<MedalIndicator>(*view, params, "goldMedal");
    view->platinumMedal = LayoutRef<MedalIndicator>(*view, params, "platinumMedal");
    view->diamondMedal = LayoutRef<MedalIndicator>(*view, params, "diamondMedal");
    view->toggleFullCompleted = LayoutRef<ToggleUIComponent>(*view, params, "toggleFullCompleted");
}

void MakeProgressWindow(platform::GameObject& object, const Json& params) {
    auto* window = object.AddComponent<LibraryProgressWindow>();
    if (window == nullptr) return;
    // The transition's settings and the window's own fields are read from the same parameter
    // object, so their keys must not collide.
    OrvAsset::LayoutClasses::ReadTransition(*window, params);
    window->progressBronzeTrophy = LayoutRef<ProgressComponent>(*window, params, "progressBronzeTrophy");
    window->progressSilverTrophy = LayoutRef<ProgressComponent>(*window, params, "progressSilverTrophy");
    window->progressGoldTrophy = LayoutRef<ProgressComponent>(*window, params, "progressGoldTrophy");
    window->progressPlatinumTrophy = LayoutRef<ProgressComponent>(*window, params, "progressPlatinumTrophy");
    window->progressDiamondTrophy = LayoutRef<ProgressComponent>(*window, params, "progressDiamondTrophy");
    window->progressModule = LayoutRef<ProgressComponent>(*window, params, "progressModule");
    window->progressItem = LayoutRef<ProgressComponent>(*window, params, "progressItem");
    window->toggleMainChapter = LayoutRef<ToggleUIComponent>(*window, params, "toggleMainChapter");
    window->toggleSubChapter = LayoutRef<ToggleUIComponent>(*window, params, "toggleSubChapter");
    window->scroller = ReadScroller(*window, params, "scroller");
    // The field's initial value serves as the default, so a layout without the key keeps the size
    // set in the class. A key that is present with a type that does not convert makes value()
    // throw.
    window->viewSize = params.value("viewSize", window->viewSize);
    // A key that is missing or not a string leaves the template as it was; the type is tested
    // first because get<std::string>() throws on any other type.
    if (const auto prefab = params.find("planetViewPrefab"); prefab != params.end() && prefab->is_string()) {
        window->planetViewPrefab = OrvAsset::ObjectTemplate<LibraryPlanetView>::FromPath(prefab->get<std::string>());
    }
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*window, params, "buttonMainChapter", &LibraryProgressWindow::OnClickMainChapter, *wiring);
    Bind(*window, params, "buttonSubChapter", &LibraryProgressWindow::OnClickSubChapter, *wiring);
    Bind(*window, params, "buttonChangeChapter", &LibraryProgressWindow::OnClickChangeChapter, *wiring);
    Bind(*window, params, "buttonStatistics", &LibraryProgressWindow::OnClickStatistics, *wiring);
}

void MakeStoryPlanetView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<LibraryStoryPlanetView>();
    if (view == nullptr) return;
    view->textTitle = LayoutRef<LocalizationText>(*view, params, "textTitle");
    // The pictures' keys do not say "preview": the content's art check reads such keys as picture names.
    view->previewArtStart = LayoutRef<platform::Image>(*view, params, "artStartImage");
    view->previewArtEnd = LayoutRef<platform::Image>(*view, params, "artEndImage");
    view->toggleStart = LayoutRef<ToggleUIComponent>(*view, params, "toggleStart");
    view->toggleEnd = LayoutRef<ToggleUIComponent>(*view, params, "toggleEnd");
    view->line = LayoutObject(*view, params, "line");
    auto* wiring = object.AddComponent<Wiring>();
    const platform::Ref<LibraryStoryPlanetView> self = view;
    // Both buttons lead to one handler that takes a flag, which Bind cannot pass on, so the
    // subscriptions are written out here. A click on buttonStart calls OnClickShow(true), one on
    // buttonEnd OnClickShow(false).
    for (const auto& [key, isStart] : {std::pair{"buttonStart", true}, std::pair{"buttonEnd", false}}) {
        platform::Button* button = LayoutRef<platform::Button>(*view, params, key);
        // Goes on to the next key instead of returning, so a row with just one of the buttons
        // still has that one hooked.
        if (button == nullptr) continue;
        // A plain copy for the lambda to capture, as C++17 does not allow a structured binding in
        // a capture. Each pass has its own copy, so the two handlers keep different values.
        const bool start = isStart;
        wiring->clicks.push_back(button->OnClick().Subscribe([self, start] {
            if (LibraryStoryPlanetView* shown = self.Get()) shown->OnClickShow(start);
        }));
    }
}

void MakeStoryVideoView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<LibraryStoryVideoView>();
    if (view == nullptr) return;
    view->textTitle = LayoutRef<LocalizationText>(*view, params, "textTitle");
    view->line = LayoutObject(*view, params, "line");
    view->toggleView = LayoutRef<ToggleUIComponent>(*view, params, "toggleView");
    auto* wiring = object.AddComponent<Wiring>();
    // Unlike the planet row, this one has a single action without a flag, so Bind is enough.
    Bind(*view, params, "button", &LibraryStoryVideoView::OnClickPlay, *wiring);
}

void MakeStoryWindow(platform::GameObject& object, const Json& params) {
    auto* window = object.AddComponent<LibraryStoryWindow>();
    if (window == nullptr) return;
    OrvAsset::LayoutClasses::ReadTransition(*window, params);
    window->scroller = ReadScroller(*window, params, "scroller");
    window->viewSize = params.value("viewSize", window->viewSize);
    // The pairs hold the addresses of the window's fields, and the body assigns through them. This
    // works in one loop because both templates are of the same type, a bare game object, although
    // they stand for different row views.
    for (const auto& [key, target] : {std::pair{"videoView", &window->videoView}, std::pair{"planetView", &window->planetView}}) {
        if (const auto path = params.find(key); path != params.end() && path->is_string()) {
            *target = OrvAsset::ObjectTemplate<platform::GameObject>::FromPath(path->get<std::string>());
        }
    }
}

// Reads a template by its path. T is deduced from the target field, so the class the template is
// made for cannot differ from the field's. A key that is missing or not a string leaves the target
// unchanged.
template <class T> void ReadTemplate(const Json& params, const char* key, OrvAsset::ObjectTemplate<T>& target) {
    if (const auto path = params.find(key); path != params.end() && path->is_string()) {
        target = OrvAsset::ObjectTemplate<T>::FromPath(path->get<std::string>());
    }
}

// These three references are what the title row's redraw writes to. It tests each one before use,
// so an empty reference leaves out that part of the row and nothing else.
void MakeEncyclopediaTitleView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<EncyclopediaPlanetTitleView>();
    if (view == nullptr) return;
    view->background = LayoutRef<platform::Image>(*view, params, "background");
    view->image = LayoutRef<platform::Image>(*view, params, "image");
    view->textTitle = LayoutRef<LocalizationText>(*view, params, "textTitle");
}

void MakeEncyclopediaSubTitleView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<EncyclopediaPlanetSubTitleView>();
    if (view == nullptr) return;
    view->text = LayoutRef<LocalizationText>(*view, params, "text");
}

// Stores references, sizes and templates only. The window fills its lists in Refresh, by which
// time all of these fields must be set, since the row makers and the height measuring use the
// templates.
void MakeEncyclopediaWindow(platform::GameObject& object, const Json& params) {
    auto* window = object.AddComponent<LibraryEncyclopediaWindow>();
    if (window == nullptr) return;
    using Window = LibraryEncyclopediaWindow;
    OrvAsset::LayoutClasses::ReadTransition(*window, params);
    window->toggleMainChapterTab = LayoutRef<ToggleUIComponent>(*window, params, "toggleMainChapterTab");
    window->toggleSubChapterTab = LayoutRef<ToggleUIComponent>(*window, params, "toggleSubChapterTab");
    window->toggleModuleTab = LayoutRef<ToggleUIComponent>(*window, params, "toggleModuleTab");
    window->toggleItemTab = LayoutRef<ToggleUIComponent>(*window, params, "toggleItemTab");
    window->informationMonsterPanel = LayoutRef<InformationMonsterPanel>(*window, params, "informationMonsterPanel");
    window->informationFieldObjectPanel = LayoutRef<InformationFieldObjectPanel>(*window, params, "informationFieldObjectPanel");
    window->informationSpecialProductPanel = LayoutRef<InformationSpecialProductPanel>(*window, params, "informationSpecialProductPanel");
    window->informationStagePropertyPanel = LayoutRef<InformationStagePropertyPanel>(*window, params, "informationStagePropertyPanel");
    window->informationModulePanel = LayoutRef<InformationModulePanel>(*window, params, "informationModulePanel");
    window->informationItemPanel = LayoutRef<InformationItemPanel>(*window, params, "informationItemPanel");
    // One list per tab, each on a scroll view of its own. ShowLists activates the object of one
    // list and deactivates those of the others, so two keys with the same scroll view could switch
    // off the list that should show.
    window->scrollerMainChapter = ReadScroller(*window, params, "scrollerMainChapter");
    window->scrollerSubChapter = ReadScroller(*window, params, "scrollerSubChapter");
    window->scrollerModule = ReadScroller(*window, params, "scrollerModule");
    window->scrollerItem = ReadScroller(*window, params, "scrollerItem");
    // viewSize is the cell length in the module and item lists; the chapter lists measure their
    // row templates instead. rowSize is the number of entries to a row in all four lists.
    window->viewSize = params.value("viewSize", window->viewSize);
    window->rowSize = params.value("rowSize", window->rowSize);
    ReadTemplate(params, "titleViewPrefab", window->titleViewPrefab);
    ReadTemplate(params, "subTitleViewPrefab", window->subTitleViewPrefab);
    ReadTemplate(params, "monsterRowPrefab", window->monsterRowPrefab);
    ReadTemplate(params, "fieldObjectRowPrefab", window->fieldObjectRowPrefab);
    ReadTemplate(params, "specialObjectRowPrefab", window->specialObjectRowPrefab);
    ReadTemplate(params, "stagePropertyRowPrefab", window->stagePropertyRowPrefab);
    ReadTemplate(params, "moduleRowPrefab", window->moduleRowPrefab);
    ReadTemplate(params, "itemRowPrefab", window->itemRowPrefab);
    window->toggleEmpty = LayoutRef<ToggleUIComponent>(*window, params, "toggleEmpty");
    window->toggleModuleLock = LayoutRef<ToggleUIComponent>(*window, params, "toggleModuleLock");
    window->toggleItemLock = LayoutRef<ToggleUIComponent>(*window, params, "toggleItemLock");
    window->toggleCollection = LayoutRef<ToggleUIComponent>(*window, params, "toggleCollection");
    window->textProgress = LayoutRef<platform::Text>(*window, params, "textProgress");
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*window, params, "buttonMainChapter", &Window::OnClickMainChapter, *wiring);
    Bind(*window, params, "buttonSubChapter", &Window::OnClickSubChapter, *wiring);
    // OnClickModule and OnClickItem have two overloads each. The cast names the one without
    // parameters, which switches the tab; the other takes a clicked icon and fills the information
    // panel.
    Bind(*window, params, "buttonModule", static_cast<void (Window::*)()>(&Window::OnClickModule), *wiring);
    Bind(*window, params, "buttonItem", static_cast<void (Window::*)()>(&Window::OnClickItem), *wiring);
    Bind(*window, params, "buttonChangeTab", &Window::OnClickChangeTab, *wiring);
}

} // namespace

// Has to run before a layout that uses these classes is built. The names are the class names that
// layouts refer to. The builders are registered to run after the children, because the references
// they look up point to components on child objects, such as a window's information panels, which
// must exist by then.
void LibraryClasses::Register() {
    platform::ObjectLayout::RegisterClassAfterChildren("EncyclopediaPlanetTitleView", &MakeEncyclopediaTitleView);
    platform::ObjectLayout::RegisterClassAfterChildren("EncyclopediaPlanetSubTitleView", &MakeEncyclopediaSubTitleView);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryEncyclopediaWindow", &MakeEncyclopediaWindow);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryPlanetView", &MakePlanetView);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryProgressWindow", &MakeProgressWindow);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryStoryPlanetView", &MakeStoryPlanetView);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryStoryVideoView", &MakeStoryVideoView);
    platform::ObjectLayout::RegisterClassAfterChildren("LibraryStoryWindow", &MakeStoryWindow);
    // The page has no builder above; it is registered by its type as a layout element.
    UiLayouts::RegisterElement<LibraryPage>();
}
