/*
 * Runs the shell's interface: it opens, orders and closes pages and popups, shows toasts, tooltips
 * and help bubbles, and turns each frame's input and clock into events. An open element sits in
 * allElements_ and also in pages_ or popups_. OrderingElements assigns the sorting orders and
 * sorts these lists bottom to top, which the back key, IsVisible and the close-top calls rely on.
 * A page is instantiated once and kept in pageCache_, so closing hides it and unloading destroys
 * it, while each popup opening makes a new object that closing destroys. Loads can answer in a
 * later frame, so callbacks test their references again before using them.
 */
#include "shell/ui/GlobalUIManager.h"

#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ToastPanel.h"

#include <algorithm>

#include "foundation/GlobalLogger.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "playerdata/UserData.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "shell/text/Localization.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/InputField.h"

namespace {

// A function-local static is built on first use, so the reference exists whichever code asks for
// it first.
platform::Ref<GlobalUIManager>& Stored() {
    static platform::Ref<GlobalUIManager> stored;
    return stored;
}

void LogUI(const std::string& message) {
    GlobalLogger::LogError(LogCategory::UI, message);
}

// The first order of each band that the ordering pass fills.
constexpr UILayerType kBands[] = {UILayerType::BACKGROUND, UILayerType::BASE,    UILayerType::NORMAL,
                                  UILayerType::MAIN_PAGE,  UILayerType::POPUP,   UILayerType::OVERLAY,
                                  UILayerType::SCREEN};

}  // namespace

// Makes nothing, unlike Instance(), so the result is null until a manager has been made.
GlobalUIManager* GlobalUIManager::Existing() {
    return Stored().Get();
}

// The authored manager (resource "GlobalUIManager") when there is one, else a bare one.
GlobalUIManager* GlobalUIManager::Instance() {
    if (!Stored()) {
        constexpr const char* kResource = "GlobalUIManager";
        platform::GameObject* object = platform::Templates::Exists(kResource)
                                           ? platform::Templates::Instantiate(kResource)
                                           : platform::GameObject::Create(kResource);
        object->SetName(kResource);
        // Keeps the object across scene changes, so the open elements parented to it and the page
        // cache outlive the scene that first asked for the manager.
        platform::DontDestroyOnLoad(*object);
        // An authored template may already carry the component; it is added only when the lookup
        // finds none, which covers the bare object too.
        GlobalUIManager* manager = object->GetComponent<GlobalUIManager>();
        Stored() = manager != nullptr ? manager : object->AddComponent<GlobalUIManager>();
    }
    return Stored().Get();
}

void GlobalUIManager::Awake() {
    loadingScreen_ = GetGameObject().GetComponentInChildren<LoadingScreen>(true);
    mainCanvasGroup_ = GetGameObject().GetComponent<platform::CanvasGroup>();
    // SetInteractable and IsInteractable work through this group, so one is added when the
    // template has none.
    if (!mainCanvasGroup_) mainCanvasGroup_ = GetGameObject().AddComponent<platform::CanvasGroup>();
    // The id is looked up once here, and OrderingElements hands it to the elements. An unknown
    // layer name is logged and start-up goes on.
    layerId_ = platform::SortingLayer::NameToID(uiLayer);
    if (!platform::SortingLayer::IsValid(layerId_)) LogUI("Initialize() : Invalid layer name(" + uiLayer + ").");
}

// The tooltip waits hidden; its references are in place only once the layout built the manager.
void GlobalUIManager::Start() {
    if (tooltipPanel) tooltipPanel->GetGameObject().SetActive(false);
}

// The group's raycast flag is the only store of this state. Without a group the interface counts
// as interactable.
bool GlobalUIManager::IsInteractable() const {
    return !mainCanvasGroup_ || mainCanvasGroup_->BlocksRaycasts();
}

// Falls back to the log when no toast can be made: the template name is empty, the template is
// missing or it has no ToastPanel. The text is therefore not lost.
void GlobalUIManager::ShowToast(const std::string& text) {
    // Without an authored parent the toast goes directly under the manager.
    platform::Transform* parent = toastParent ? toastParent.Get() : &GetTransform();
    platform::GameObject* made = !toastPanel.empty() && platform::Templates::Exists(toastPanel)
                                     ? platform::Templates::Instantiate(toastPanel, parent)
                                     : nullptr;
    ToastPanel* toast = made != nullptr ? made->GetComponent<ToastPanel>() : nullptr;
    if (toast == nullptr) {
        // An instance without the ToastPanel component would stay in the scene with nothing to
        // close it.
        if (made != nullptr) platform::Object::Destroy(made);
        GlobalLogger::LogAlways(LogCategory::UI, "Toast: " + text);
        return;
    }
    toast->Show(text);
}

// One panel serves all handles, so a new tooltip replaces the current one. The text, icon and
// position are set before Show() so that the panel doesn't appear with the previous content.
void GlobalUIManager::ShowTooltip(platform::GameObject* handle, const std::string& text, platform::SpritePtr icon,
                                  platform::Vector3 worldPosition, bool isBottom) {
    // Passing the current handle back always gets through the owner check in HideTooltip, so the
    // old tooltip goes whoever owned it.
    HideTooltip(tooltipHandle_.Get());
    // Must follow the hide above, which clears the handle.
    tooltipHandle_ = handle;
    if (textTooltip) textTooltip->SetText(text);
    if (imageTooltipIcon) imageTooltipIcon->SetSprite(icon);
    if (tooltipIconPivot) tooltipIconPivot->GetGameObject().SetActive(icon != nullptr);
    if (!tooltipPanel) return;
    if (tooltipPivot) {
        platform::Vector2 position = tooltipPivot->AnchoredPosition();
        // The offset moves the pivot vertically and keeps its x. With tooltipOffset 20, y becomes
        // -20 for a bottom tooltip and 20 otherwise.
        position.y = isBottom ? -tooltipOffset : tooltipOffset;
        tooltipPivot->SetAnchoredPosition(position);
    }
    tooltipPanel->GetTransform().SetPosition(worldPosition);
    tooltipPanel->Show();
}

void GlobalUIManager::HideTooltip(platform::GameObject* handle) {
    // A handle can hide only its own tooltip: if A's tooltip was replaced by B's, a late
    // HideTooltip(A) changes nothing. Null hides whatever is shown.
    if (handle != nullptr && handle != tooltipHandle_.Get()) return;
    if (tooltipPanel) tooltipPanel->Hide();
    tooltipHandle_ = nullptr;
}

// A shown tooltip whose handle left the scene (destroyed or deactivated) hides.
void GlobalUIManager::StaleTooltip() {
    // A panel that is already hiding is left alone; otherwise the hide would be requested again in
    // each frame until it ended.
    if (!tooltipPanel || !tooltipPanel->IsShown() || tooltipPanel->IsHiding()) return;
    platform::GameObject* handle = tooltipHandle_.Get();
    // Passes null because the handle may be gone, and null skips the owner comparison.
    if (handle == nullptr || !handle->ActiveInHierarchy()) HideTooltip(nullptr);
}

// The bubble is made as a child of its target, so it belongs to the target's hierarchy and not to
// the manager's lists. Neither the back key nor the ordering pass reaches it.
HelpBubble* GlobalUIManager::MakeHelpBubble(platform::RectTransform* target) {
    if (target == nullptr || helpBubble.empty() || !platform::Templates::Exists(helpBubble)) return nullptr;
    platform::GameObject* made = platform::Templates::Instantiate(helpBubble, &target->GetTransform());
    return made != nullptr ? made->GetComponent<HelpBubble>() : nullptr;
}

// Null means that no bubble could be made, so callers must test the result. This overload passes a
// text key to the bubble.
HelpBubble* GlobalUIManager::ShowHelpBubble(platform::RectTransform* target, DirectionType direction,
                                            const std::string& textKey) {
    HelpBubble* bubble = MakeHelpBubble(target);
    if (bubble != nullptr) bubble->Set(target, direction, textKey);
    return bubble;
}

// Same as the overload with a key, but the bubble gets a function that produces its text.
HelpBubble* GlobalUIManager::ShowHelpBubble(platform::RectTransform* target, DirectionType direction,
                                            std::function<std::string()> localizeFunction) {
    HelpBubble* bubble = MakeHelpBubble(target);
    if (bubble != nullptr) bubble->Set(target, direction, std::move(localizeFunction));
    return bubble;
}

// Stores the camera before telling the elements, so an element that reacts in CameraChange() finds
// the new one in place.
void GlobalUIManager::SetCamera(platform::Camera* camera) {
    uiCamera_ = camera;
    if (tooltipCanvas) tooltipCanvas->SetWorldCamera(camera);
    ValidateElements();
    // Walks a copy, since an element's reaction may open or close others and so change
    // allElements_. Each reference is tested again because an earlier reaction may have destroyed
    // a later element.
    const std::vector<platform::Ref<UIBase>> elements = allElements_;
    for (const auto& element : elements) {
        if (element) element->CameraChange();
    }
}

void GlobalUIManager::SetInteractable(bool value) {
    if (mainCanvasGroup_) mainCanvasGroup_->SetBlocksRaycasts(value);
}

// True while at least one open page or popup is moving; the back key and shortcuts are ignored
// during that time. An element being closed no longer counts, as it left the lists before its hide
// began.
bool GlobalUIManager::IsTransitioning() const {
    const auto moving = [](const auto& element) { return element && element->IsTransitioning(); };
    return std::any_of(pages_.begin(), pages_.end(), moving) || std::any_of(popups_.begin(), popups_.end(), moving);
}

// Walks from the top down and asks whether the element is reached before one that blocks input.
// With A, B, C from bottom to top and B blocking, C and B are visible and A is not.
bool GlobalUIManager::IsVisible(const UIBase* element) const {
    if (element == nullptr) return false;
    for (auto it = allElements_.rbegin(); it != allElements_.rend(); ++it) {
        // Compared before the blocking test, so an element that blocks input doesn't hide itself.
        if (it->Get() == element) return true;
        if (*it && !(*it)->IsPassingInput()) return false;
    }
    return true;
}

// Templates arrive in a later frame, as an asynchronous load would.
void GlobalUIManager::LoadTemplate(const char* folder, const std::string& name, std::function<void(bool)> onLoad) {
    // The path is built now, while the caller's folder pointer and name are still valid; the
    // routine then works on its own copy.
    const std::string path = platform::Templates::UiPath(folder, name);
    // The lambda captures nothing and takes its data as parameters. A coroutine copies its
    // parameters into its own frame, whereas captures live in the lambda object, which is gone
    // once this statement ends, before the routine resumes.
    StartRoutine([](std::string path, std::function<void(bool)> onLoad) -> platform::Routine {
        co_await platform::NextFrame{};
        const bool found = platform::Templates::Exists(path);
        if (!found) GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ").");
        // Called without a test, so callers must pass a callback that is set.
        onLoad(found);
    }(path, std::move(onLoad)));
}

// Delivers the one shared instance of a page type. A cached type answers inside this call, another
// in a later frame, so callers must cope with both. The callback must be set.
void GlobalUIManager::LoadPagePrefab(const UIClass& type, PageCallback onLoad) {
    if (type.Empty()) {
        // An empty type is not an error here: OpenPage passes the background type on unchecked and
        // takes null to mean that there is none.
        onLoad(nullptr);
        return;
    }
    if (const auto cached = pageCache_.find(type.name); cached != pageCache_.end()) {
        // A failed load is cached as null as well, so later requests get null at once and don't
        // try again until UnloadPage removes the entry.
        onLoad(cached->second.Get());
        return;
    }
    platform::Ref<GlobalUIManager> self = this;
    const std::string name = type.name;
    LoadTemplate("Page", name, [self, name, onLoad = std::move(onLoad)](bool found) {
        // The manager may have been destroyed during the wait; in that case the callback is not
        // called.
        if (!self) return;
        UIPage* page = nullptr;
        if (found) {
            platform::GameObject* object =
                platform::Templates::Instantiate(platform::Templates::UiPath("Page", name), &self->GetTransform());
            page = object != nullptr ? object->GetComponent<UIPage>() : nullptr;
            if (object != nullptr && page == nullptr) platform::Object::Destroy(object);
        }
        if (page == nullptr) {
            LogUI("Failed to load UIPage(" + name + ").");
        } else {
            // Runs once for the new instance, before it enters the cache and before a caller sees
            // it.
            page->Load();
        }
        // An entry made meanwhile stays.
        const auto [entry, added] = self->pageCache_.emplace(name, page);
        // Two requests for one type can both be waiting, as neither finds a cache entry. The first
        // to finish stores its instance; the second destroys its own and answers with the stored
        // one, so both callers get the same page.
        if (!added && page != nullptr && entry->second.Get() != page) platform::Object::Destroy(&page->GetGameObject());
        onLoad(entry->second.Get());
    });
}

// The checked form of LoadPagePrefab: the callback may be empty, and a page that isn't of the
// requested type is reported as null.
void GlobalUIManager::LoadPage(const UIClass& type, PageCallback onLoad) {
    if (type.Empty()) {
        LogUI("LoadPage<null>() : failed. Invalid page.");
        if (onLoad) onLoad(nullptr);
        return;
    }
    LoadPagePrefab(type, [onLoad = std::move(onLoad), type](UIPage* page) {
        if (onLoad) onLoad(page != nullptr && type.isA(page) ? page : nullptr);
    });
}

// Opens a page in steps: load it, load its background page, push the background, then push the
// page. If a page of the type is already open, it gets Open() again without Show(), and both
// callbacks run at once.
void GlobalUIManager::OpenPage(const UIClass& type, PageCallback onStart, PageCallback onEnd) {
    if (type.Empty()) return;
    for (size_t i = 0; i < pages_.size(); ++i) {
        UIPage* open = pages_[i].Get();
        if (open == nullptr || !type.isA(open)) continue;
        const platform::Ref<UIPage> moved = pages_[i];
        pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(i));
        pages_.push_back(moved);
        OrderingElements();
        open->Open();
        if (onStart) onStart(open);
        if (onEnd) onEnd(open);
        return;
    }
    // While a type is still loading, a further request for it is dropped and its callbacks are not
    // called. Without this mark, two quick calls would push the same cached page twice.
    if (openPendingPageTypes_.contains(type.name)) return;
    openPendingPageTypes_.insert(type.name);
    platform::Ref<GlobalUIManager> self = this;
    LoadPagePrefab(type, [self, type, onStart = std::move(onStart), onEnd = std::move(onEnd)](UIPage* page) {
        if (!self) return;
        if (page == nullptr || !type.isA(page)) {
            LogUI("OpenPage<" + type.name + ">() : failed. Page load failed.");
            // Clears the mark on failure too, or the type could never be requested again.
            self->openPendingPageTypes_.erase(type.name);
            if (onStart) onStart(nullptr);
            if (onEnd) onEnd(nullptr);
            return;
        }
        // Loading the background may take another frame, in which the page could be destroyed; the
        // reference shows that, where a raw pointer would not.
        const platform::Ref<UIPage> opened = page;
        self->LoadPagePrefab(page->BackgroundPageType(), [self, opened, type, onStart, onEnd](UIPage* background) {
            if (!self) return;
            const bool backgroundOpen =
                std::any_of(self->pages_.begin(), self->pages_.end(), [&](const auto& p) { return p.Get() == background; });
            if (background != nullptr && !backgroundOpen && background != opened.Get()) {
                // Pushed before the page, so within one band the background gets the lower order
                // and lies underneath. It is skipped when it is already open or is the page
                // itself.
                self->PushPage(background, UIClass::Named(background->ClassName()), {}, {});
            }
            if (opened) {
                self->PushPage(opened.Get(), type, onStart, onEnd);
            } else {
                // PushPage normally clears the pending mark. With the page gone it isn't called,
                // so the mark is cleared here.
                self->openPendingPageTypes_.erase(type.name);
            }
        });
    });
}

// Enters the page in the lists and starts showing it. onStart runs between Open() and Show(),
// onEnd once the page is shown.
OrvAsset::SafeCoroutine GlobalUIManager::PushPage(UIPage* page, const UIClass& type, PageCallback onStart,
                                                  PageCallback onEnd) {
    allElements_.emplace_back(page);
    pages_.emplace_back(page);
    openPendingPageTypes_.erase(type.name);
    // Comes before Open() and Show(), so the page already has its place in the stack when it
    // appears.
    OrderingElements();
    // Read before the next line replaces it; the end callback needs the old background to close
    // it.
    const platform::Ref<UIPage> previousBackground = backgroundPage_;
    if (page->isBackgroundPage) backgroundPage_ = page;
    page->Open();
    if (onStart) onStart(page);
    platform::Ref<GlobalUIManager> self = this;
    const platform::Ref<UIPage> pushed = page;
    return page->Show([self, pushed, previousBackground, onEnd = std::move(onEnd)] {
        if (self && pushed && pushed->isBackgroundPage && previousBackground && previousBackground != pushed) {
            // The old background closes only after the new one is fully shown, so there is no
            // moment without a background. ClosePage does nothing to it if it was closed in the
            // meantime.
            self->ClosePage(previousBackground.Get());
        }
        if (onEnd) onEnd(pushed.Get());
    });
}

// Takes the element out of all three lists but leaves pageCache_ alone, so a closed page can be
// opened again. It shifts the lists, so loops that close elements walk a copy or count down.
void GlobalUIManager::RemoveElement(const UIBase* element) {
    std::erase_if(allElements_, [element](const auto& e) { return e.Get() == element; });
    std::erase_if(pages_, [element](const auto& e) { return e.Get() == element; });
    std::erase_if(popups_, [element](const auto& e) { return e.Get() == element; });
}

// Closing hides the page and keeps it cached. For a page that isn't open, onEnd still runs, so a
// chain of steps goes on, but onStart doesn't and the handle is empty.
OrvAsset::SafeCoroutine GlobalUIManager::ClosePage(UIPage* page, PageCallback onStart, Action onEnd) {
    const bool open = page != nullptr && std::any_of(pages_.begin(), pages_.end(), [page](const auto& p) { return p.Get() == page; });
    if (!open) {
        if (onEnd) onEnd();
        return {};
    }
    // Removed before Close() and the callbacks, so code they run no longer finds the page open and
    // a second close request has no effect.
    RemoveElement(page);
    if (backgroundPage_.Get() == page) backgroundPage_ = nullptr;
    page->Close();
    if (onStart) onStart(page);
    return page->Hide(std::move(onEnd));
}

// Finds the page through the cache by its exact type name, then leaves it to the overload above to
// check that it is open.
OrvAsset::SafeCoroutine GlobalUIManager::ClosePage(const UIClass& type, PageCallback onStart, Action onEnd) {
    const auto cached = pageCache_.find(type.name);
    UIPage* page = cached != pageCache_.end() && type.isA(cached->second.Get()) ? cached->second.Get() : nullptr;
    return ClosePage(page, std::move(onStart), std::move(onEnd));
}

// The last entry is the topmost page once dead references are dropped. With no page open, neither
// callback runs.
OrvAsset::SafeCoroutine GlobalUIManager::CloseTopPage(PageCallback onStart, Action onEnd) {
    ValidateElements();
    if (pages_.empty()) return {};
    return ClosePage(pages_.back().Get(), std::move(onStart), std::move(onEnd));
}

// Same steps as ClosePage, but the page is hidden before the call returns. Null means that the
// page wasn't open.
UIPage* GlobalUIManager::ClosePageImmediately(UIPage* page, PageCallback onStart) {
    const bool open = page != nullptr && std::any_of(pages_.begin(), pages_.end(), [page](const auto& p) { return p.Get() == page; });
    if (!open) return nullptr;
    RemoveElement(page);
    if (backgroundPage_.Get() == page) backgroundPage_ = nullptr;
    page->Close();
    if (onStart) onStart(page);
    page->HideImmediately();
    return page;
}

UIPage* GlobalUIManager::ClosePageImmediately(const UIClass& type, PageCallback onStart) {
    const auto cached = pageCache_.find(type.name);
    UIPage* page = cached != pageCache_.end() && type.isA(cached->second.Get()) ? cached->second.Get() : nullptr;
    return ClosePageImmediately(page, std::move(onStart));
}

// Asks all chosen pages to hide first and waits for them afterwards, so their hides can overlap.
// Background pages stay unless includeBackground is set.
OrvAsset::SafeCoroutine GlobalUIManager::CloseAllPages(bool includeBackground, Action onEnd) {
    ValidateElements();
    // ClosePage erases from pages_, which would break a loop over the list itself.
    const auto copy = pages_;
    std::vector<OrvAsset::SafeCoroutine> handles;
    for (const auto& page : copy) {
        if (page && (includeBackground || !page->isBackgroundPage)) handles.push_back(ClosePage(page.Get()));
    }
    return OrvAsset::BehaviourExtension::StartSafeCoroutine(this, CloseAllRoutine(std::move(handles), std::move(onEnd)));
}

// Takes the handles and the callback by value, so they live in the coroutine's frame across the
// waits. With no handles, onEnd runs without waiting.
platform::Routine GlobalUIManager::CloseAllRoutine(std::vector<OrvAsset::SafeCoroutine> handles, Action onEnd) {
    for (OrvAsset::SafeCoroutine& handle : handles) {
        if (handle) {
            co_await handle;
        } else {
            // An empty handle has nothing to await, so one frame passes instead.
            co_await platform::NextFrame{};
        }
    }
    if (onEnd) onEnd();
}

void GlobalUIManager::CloseAllPagesImmediately(bool includeBackground) {
    ValidateElements();
    const auto copy = pages_;
    for (const auto& page : copy) {
        if (page && (includeBackground || !page->isBackgroundPage)) ClosePageImmediately(page.Get());
    }
}

// Closes the page if it is open, then destroys it and forgets it, so the next load makes a new
// instance.
void GlobalUIManager::UnloadPage(const UIClass& type) {
    if (type.Empty()) return;
    if (const auto cached = pageCache_.find(type.name); cached != pageCache_.end() && cached->second) {
        UIPage* page = cached->second.Get();
        // Must come before the destruction, so that the page leaves the lists and runs its normal
        // close steps. It does nothing when the page isn't open.
        ClosePageImmediately(page);
        page->Unload();
        platform::Object::Destroy(&page->GetGameObject());
    }
    // Also removes the null entry of a failed load, which lets the type be tried again.
    pageCache_.erase(type.name);
}

// Opens the target first and unloads the rest in its end callback, so the old pages stay until the
// new one is shown.
void GlobalUIManager::ResetAndReturnToPage(const UIClass& type, bool includeBackground, PageCallback onStart,
                                           PageCallback onEnd) {
    platform::Ref<GlobalUIManager> self = this;
    OpenPage(type, std::move(onStart), [self, includeBackground, onEnd = std::move(onEnd)](UIPage* kept) {
        if (!self) return;
        const auto popups = self->popups_;
        for (const auto& popup : popups) {
            if (popup) self->UnloadPopup(UIClass::Named(popup->ClassName()));
        }
        // Names are gathered first because UnloadPage erases from pageCache_, which must not
        // happen while it is being walked. Open pages come first, from the top down, followed by
        // the cached ones.
        std::vector<std::string> names;
        for (auto it = self->pages_.rbegin(); it != self->pages_.rend(); ++it) {
            if (*it && it->Get() != kept) names.push_back((*it)->ClassName());
        }
        for (const auto& [name, page] : self->pageCache_) {
            if (page && page.Get() != kept) names.push_back(name);
        }
        for (const std::string& name : names) {
            const auto cached = self->pageCache_.find(name);
            // An open page is listed twice, once from pages_ and once from the cache. Its second
            // turn finds no entry and is skipped.
            if (cached == self->pageCache_.end() || !cached->second) continue;
            if (includeBackground || !cached->second->isBackgroundPage) self->UnloadPage(UIClass::Named(name));
        }
        if (onEnd) onEnd(kept);
    });
}

// Matches by type test, not by name, and returns the lowest match in the list.
UIPage* GlobalUIManager::GetOpenedPage(const UIClass& type) const {
    for (const auto& page : pages_) {
        if (page && type.isA(page.Get())) return page.Get();
    }
    return nullptr;
}

// Caches only whether the template exists, not an instance. A missing template is remembered as
// well, until UnloadPopup. An empty type returns without calling back.
void GlobalUIManager::LoadPopup(const UIClass& type, std::function<void(bool)> onLoad) {
    if (type.Empty()) return;
    if (const auto cached = popupCache_.find(type.name); cached != popupCache_.end()) {
        if (onLoad) onLoad(cached->second);
        return;
    }
    platform::Ref<GlobalUIManager> self = this;
    const std::string name = type.name;
    LoadTemplate("Popup", name, [self, name, onLoad = std::move(onLoad)](bool found) {
        if (!self) return;
        if (!found) LogUI("Failed to load UIPopup(" + name + ").");
        const auto [entry, added] = self->popupCache_.emplace(name, found);
        (void)added;
        if (onLoad) onLoad(entry->second);
    });
}

// Each call makes its own instance, so several popups of one type can be open together. On failure
// both callbacks get null.
void GlobalUIManager::OpenPopup(const UIClass& type, PopupCallback onStart, PopupCallback onEnd) {
    if (type.Empty()) return;
    platform::Ref<GlobalUIManager> self = this;
    LoadPopup(type, [self, type, onStart = std::move(onStart), onEnd = std::move(onEnd)](bool loaded) {
        if (!self) return;
        UIPopup* popup = nullptr;
        if (loaded) {
            platform::GameObject* object =
                platform::Templates::Instantiate(platform::Templates::UiPath("Popup", type.name), &self->GetTransform());
            popup = object != nullptr ? object->GetComponent<UIPopup>() : nullptr;
            // An object without a popup of the requested type is destroyed, so a failed opening
            // leaves nothing behind.
            if (popup == nullptr || !type.isA(popup)) {
                if (object != nullptr) platform::Object::Destroy(object);
                popup = nullptr;
            }
        }
        if (popup == nullptr) {
            LogUI("OpenPopup<" + type.name + ">() : failed. Popup load failed.");
            if (onStart) onStart(nullptr);
            if (onEnd) onEnd(nullptr);
            return;
        }
        // Runs before the popup enters the lists and gets its order.
        popup->Create();
        self->allElements_.emplace_back(popup);
        self->popups_.emplace_back(popup);
        self->OrderingElements();
        popup->Open();
        if (onStart) onStart(popup);
        // The popup may be destroyed while it is being shown; onEnd then gets null from the
        // reference instead of a dangling pointer.
        const platform::Ref<UIPopup> opened = popup;
        popup->Show([opened, onEnd] {
            if (onEnd) onEnd(opened.Get());
        });
    });
}

// Unlike a page, the popup is destroyed when its hide ends. It leaves the lists at once, so it no
// longer gets the back key while it is hiding.
OrvAsset::SafeCoroutine GlobalUIManager::ClosePopup(UIPopup* popup, PopupCallback onStart, Action onEnd) {
    if (popup == nullptr) {
        if (onStart) onStart(nullptr);
        return {};
    }
    RemoveElement(popup);
    popup->Close();
    if (onStart) onStart(popup);
    const platform::Ref<UIPopup> closing = popup;
    return popup->Hide([closing, onEnd = std::move(onEnd)] {
        if (closing) platform::Object::Destroy(&closing->GetGameObject());
        if (onEnd) onEnd();
    });
}

OrvAsset::SafeCoroutine GlobalUIManager::CloseTopPopup(PopupCallback onStart, Action onEnd) {
    ValidateElements();
    if (popups_.empty()) return {};
    return ClosePopup(popups_.back().Get(), std::move(onStart), std::move(onEnd));
}

// Hides and destroys without a wait. onStart still runs while the popup exists; the pointer must
// not be used after the call.
void GlobalUIManager::ClosePopupImmediately(UIPopup* popup, PopupCallback onStart) {
    if (popup == nullptr) return;
    RemoveElement(popup);
    popup->Close();
    if (onStart) onStart(popup);
    popup->HideImmediately();
    platform::Object::Destroy(&popup->GetGameObject());
}

void GlobalUIManager::CloseAllPopups(bool isImmediately) {
    ValidateElements();
    // Counts down because each close removes an entry: with three popups, i goes 2, 1, 0 and the
    // lower positions don't shift.
    for (size_t i = popups_.size(); i-- > 0;) {
        // A close may remove further popups through the code it runs, so the index is checked
        // against the current size.
        if (i >= popups_.size()) continue;
        UIPopup* popup = popups_[i].Get();
        // The cast makes both arms void, as the conditional operator requires here, and drops the
        // handle on purpose.
        isImmediately ? ClosePopupImmediately(popup) : (void)ClosePopup(popup);
    }
}

void GlobalUIManager::UnloadPopup(const UIClass& type) {
    if (type.Empty()) return;
    if (const auto cached = popupCache_.find(type.name); cached != popupCache_.end() && cached->second) {
        ValidateElements();
        for (size_t i = popups_.size(); i-- > 0;) {
            // Only popups whose class name equals the type's name are closed; a derived class is
            // left open.
            if (i < popups_.size() && type.name == popups_[i]->ClassName()) ClosePopupImmediately(popups_[i].Get());
        }
    }
    popupCache_.erase(type.name);
}

// Several popups can match, so the caller chooses: the lowest from the front of the list, or by
// default of the flag's false case the topmost from its end.
UIPopup* GlobalUIManager::GetOpenedPopup(const UIClass& type, bool lowest) const {
    if (lowest) {
        for (const auto& popup : popups_) {
            if (popup && type.isA(popup.Get())) return popup.Get();
        }
        return nullptr;
    }
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        if (*it && type.isA(it->Get())) return it->Get();
    }
    return nullptr;
}

// Puts the element directly above other, or at the end of the list when other is null or not
// listed. From A, B, C, MoveFront(A, B) gives B, A, C. The position counts only within a band,
// since the ordering pass numbers each band separately.
void GlobalUIManager::MoveFront(UIBase* element, UIBase* other) {
    const auto at = std::find_if(allElements_.begin(), allElements_.end(), [element](const auto& e) { return e.Get() == element; });
    // A null element could match a dead reference in the search, so it is rejected even when
    // something was found.
    if (element == nullptr || at == allElements_.end()) return;
    const platform::Ref<UIBase> moved = *at;
    allElements_.erase(at);
    // Searched after the erase, which invalidates earlier iterators and shifts positions.
    const auto target = std::find_if(allElements_.begin(), allElements_.end(), [other](const auto& e) { return other != nullptr && e.Get() == other; });
    allElements_.insert(target == allElements_.end() ? allElements_.end() : target + 1, moved);
    OrderingElements();
}

// The mirror of MoveFront: directly below other, or at the front of the list without one. From A,
// B, C, MoveBack(C, B) gives A, C, B.
void GlobalUIManager::MoveBack(UIBase* element, UIBase* other) {
    const auto at = std::find_if(allElements_.begin(), allElements_.end(), [element](const auto& e) { return e.Get() == element; });
    if (element == nullptr || at == allElements_.end()) return;
    const platform::Ref<UIBase> moved = *at;
    allElements_.erase(at);
    const auto target = std::find_if(allElements_.begin(), allElements_.end(), [other](const auto& e) { return other != nullptr && e.Get() == other; });
    allElements_.insert(target == allElements_.end() ? allElements_.begin() : target, moved);
    OrderingElements();
}

// Drops references to destroyed objects. Code that uses entries without testing them, such as
// OrderingElements, must call this first.
void GlobalUIManager::ValidateElements() {
    std::erase_if(allElements_, [](const auto& e) { return !e; });
    std::erase_if(pages_, [](const auto& e) { return !e; });
    std::erase_if(popups_, [](const auto& e) { return !e; });
}

int GlobalUIManager::SortingValue(int layerId) const {
    return platform::SortingLayer::GetLayerValueFromID(layerId);
}

// Must run after each change to what is open or to the list order. Elements of a band are numbered
// in list order from the band's first value: with a start of 100 and uiOrderPadding 10, three get
// 100, 110 and 120.
void GlobalUIManager::OrderingElements() {
    ValidateElements();
    for (const auto& page : pages_) {
        if (platform::Canvas* canvas = page->GetCanvas()) canvas->SetPlaneDistance(uiPlaneDistance);
    }
    for (const auto& popup : popups_) {
        if (platform::Canvas* canvas = popup->GetCanvas()) canvas->SetPlaneDistance(uiPlaneDistance);
    }
    std::map<UILayerType, int> counters;
    for (const UILayerType band : kBands) counters[band] = static_cast<int>(band);
    for (const auto& element : allElements_) {
        if (element->IsLayerOverride()) {
            // An element that overrides its layer takes no number from a band, so the others stay
            // evenly spaced.
            element->Ordering(0, 0);
            continue;
        }
        const auto counter = counters.find(element->LayerType());
        // A layer type outside kBands gets no new order and is sorted by the one it has.
        if (counter == counters.end()) continue;
        element->Ordering(layerId_, counter->second);
        counter->second += uiOrderPadding;
    }
    // Ids are compared only for equality; which layer lies higher comes from the value behind the
    // id.
    const auto before = [this](const auto& a, const auto& b) {
        if (a->LayerId() == b->LayerId()) return a->LayerOrder() < b->LayerOrder();
        return SortingValue(a->LayerId()) < SortingValue(b->LayerId());
    };
    // The stable sort keeps list order between equal elements, so repeated passes don't swap them.
    // All three lists use the same rule, so their last entries are the topmost.
    std::stable_sort(allElements_.begin(), allElements_.end(), before);
    std::stable_sort(pages_.begin(), pages_.end(), before);
    std::stable_sort(popups_.begin(), popups_.end(), before);
}

// The pointer is not owned: a listener must unregister before it is destroyed. Registering twice
// makes two entries.
void GlobalUIManager::RegisterBackKeyListener(IBackKeyListener* listener) {
    if (listener != nullptr) backKeyListeners_.push_back(listener);
}

// Removes every entry of this listener, so one call undoes repeated registrations.
void GlobalUIManager::UnregisterBackKeyListener(IBackKeyListener* listener) {
    std::erase(backKeyListeners_, listener);
}

// Held as a plain pointer under the same terms as the back key listeners. Later registrations are
// asked first.
void GlobalUIManager::RegisterShortcut(IShortcutComponent* component) {
    if (component != nullptr) shortcutComponents_.push_back(component);
}

void GlobalUIManager::UnregisterShortcut(IShortcutComponent* component) {
    std::erase(shortcutComponents_, component);
}

// The back key goes before the shortcuts, so a press that was consumed can't also trigger a
// shortcut in the same frame.
void GlobalUIManager::Update() {
    DebugKeys();
    const bool consumed = BackKey();
    if (!consumed) Shortcuts();
    StaleTooltip();
    ScreenAndClock();
}

// The back key goes to the listeners, then to the elements from the top down; the first that answers
// true takes it. Both are walked over a snapshot, skipping entries removed meanwhile.
bool GlobalUIManager::BackKey() {
    // A press during a transition, behind the loading screen or while interaction is off is
    // dropped, not kept for later.
    if (!IsInteractable() || IsTransitioning() || LoadingScreen::IsShown() || !platform::Input::BackKeyDown()) {
        return false;
    }
    // Raised for each accepted press, before it is known whether anything consumes it.
    onBackKey_.Invoke();
    const auto listeners = backKeyListeners_;
    for (IBackKeyListener* listener : listeners) {
        // The snapshot holds plain pointers, and an earlier listener may have unregistered and
        // destroyed this one. It must be looked up in the live list before it is called.
        if (std::find(backKeyListeners_.begin(), backKeyListeners_.end(), listener) == backKeyListeners_.end()) continue;
        if (listener->OnBackKey()) return true;
    }
    ValidateElements();
    const auto elements = allElements_;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (*it && (*it)->BackKey()) return true;
    }
    return false;
}

void GlobalUIManager::Shortcuts() {
    if (!platform::Input::AnyKeyDown() || !IsInteractable() || IsTransitioning() || LoadingScreen::IsShown()) return;
    // Keys typed into a text field are its text, not shortcuts.
    if (const platform::EventSystem* events = platform::EventSystem::Current()) {
        const platform::GameObject* selected = events->CurrentSelectedGameObject();
        const auto* field = selected != nullptr ? selected->GetComponent<platform::InputField>() : nullptr;
        if (field != nullptr && field->IsFocused()) return;
    }
    // Walked from the newest to the oldest over a copy, as Invoke() may register or unregister
    // shortcuts.
    const auto shortcuts = shortcutComponents_;
    for (auto it = shortcuts.rbegin(); it != shortcuts.rend(); ++it) {
        if (std::find(shortcutComponents_.begin(), shortcutComponents_.end(), *it) == shortcutComponents_.end()) continue;
        // Several components can share an action: one whose Invoke() returns false passes the
        // input on to the next.
        if (platform::InputMapping::GetButtonDown((*it)->ShortcutActionId()) && (*it)->Invoke()) return;
    }
}

// Compares the current values with the stored ones, so the events are raised on a change and not
// in each frame.
void GlobalUIManager::ScreenAndClock() {
    if (platform::Screen::Width() != screenWidth_ || platform::Screen::Height() != screenHeight_) {
        // Stored before the event, so it isn't raised again in the next frame.
        screenWidth_ = platform::Screen::Width();
        screenHeight_ = platform::Screen::Height();
        onScreenSizeChanged_.Invoke();
    }
    // Checked separately because the safe area can change while the size stays the same. If both
    // change in one frame, the event is raised twice.
    const platform::Rect area = platform::Screen::SafeArea();
    if (area.x != safeArea_.x || area.y != safeArea_.y || area.width != safeArea_.width ||
        area.height != safeArea_.height) {
        safeArea_ = area;
        onScreenSizeChanged_.Invoke();
    }
    // The cast drops the fraction, so the event comes when a whole second is crossed: 12.98 to
    // 13.01 raises it. A long frame from 12.9 to 15.2 raises it once, not three times. Unscaled
    // time keeps it running when the game's time scale is changed.
    const int seconds = static_cast<int>(platform::Time::UnscaledTime());
    if (seconds != timeSeconds_) {
        timeSeconds_ = seconds;
        onTimeSeconds_.Invoke();
        // Every time-sale offer of the loaded record counts the second (a missing one is made).
        if (UserData* record = UserData::Data()) {
            if (const auto& packages = MasterData::TimeSalePackageList()) {
                for (const MasterTimeSalePackage& package : *packages) record->GetTimeSaleInfo(package.Id().value_or("")).OnSeconds();
            }
        }
    }
}

// F8 lists the interface's state; Ctrl+Alt+Shift+F12 switches the texts to their keys and back.
void GlobalUIManager::DebugKeys() {
    using platform::Input;
    using platform::KeyCode;
    // Read before the interaction checks of the other keys, so the debug keys also work during
    // transitions and loading.
    if (Input::GetKeyDown(KeyCode::F8)) {
        ShowDebugPanel();
    } else if (Input::GetKeyDown(KeyCode::F12) &&
               (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) &&
               (Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt)) &&
               (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift))) {
        Localization::SetDebugMode(!Localization::IsDebugMode());
    }
}

void GlobalUIManager::ShowDebugPanel() const {
    const auto log = [](const std::string& line) { GlobalLogger::LogAlways(LogCategory::UI, "[DEBUG] " + line); };
    // No scene cover or tutorial exists yet.
    log("Main Camera: none");
    log("UI Camera: " + (uiCamera_ ? uiCamera_->GetGameObject().Name() : std::string("none")));
    log("Scene Screen: none");
    // Names come out in list order, bottom to top as of the last ordering pass.
    for (const auto& element : allElements_) {
        if (element) log(element->GetGameObject().Name());
    }
    log("Tutorial: none");
}

// Reads the mapping directly, without the interaction, transition and text field checks that
// Shortcuts makes.
bool GlobalUIManager::GetButton(int actionId) { return platform::InputMapping::GetButton(actionId); }
