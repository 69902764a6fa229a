/*
 * Gives an interface element its activation, its sorting order and its show and hide transitions,
 * and asks GlobalUIManager to reorder when one exists. An order arrives through OnOrdering, which
 * stores it, writes it to the element's canvas and shifts the collected children by it.
 * Interaction is switched off when a show or hide begins and comes back only at the end of a show.
 * Close raises the closing handlers at once, while the closed handlers wait for the end of the
 * hide.
 */
#include "shell/ui/UIBase.h"

#include <algorithm>

#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/GlobalUIManager.h"

bool UIBase::IsInteractable() const {
    if (!CanvasTransitionComponent::IsInteractable()) return false;
    const GlobalUIManager* manager = GlobalUIManager::Existing();
    return manager == nullptr || manager->IsInteractable();
}

void UIBase::Open() {
    CameraChange();
    isActivated_ = true;
    OnOpen();
}

void UIBase::Close() {
    // Cleared first, so OnClose and the closing handlers already see an inactive element.
    isActivated_ = false;
    OnClose();
    Raise(onClosing_);
}

int UIBase::Add(Handlers& list, Handler handler) {
    // An empty handler is refused with id 0, because calling an empty std::function in Raise would
    // throw.
    if (!handler) return 0;
    const int id = nextHandlerId_++;
    list.emplace_back(id, std::move(handler));
    return id;
}

void UIBase::Raise(Handlers& list) {
    // Walking a copy lets a handler change the list while it runs. One added meanwhile is not
    // called in this round, and one removed meanwhile still is.
    const Handlers snapshot = list;
    for (const auto& [id, handler] : snapshot) handler();
}

void UIBase::MoveFront() {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->MoveFront(this);
}
void UIBase::MoveFrontOf(UIBase* other) {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->MoveFront(this, other);
}
void UIBase::MoveBack() {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->MoveBack(this);
}
void UIBase::MoveBackOf(UIBase* other) {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->MoveBack(this, other);
}

void UIBase::ChangeLayer(UILayerType type) {
    layerType = type;
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->OrderingElements();
}

void UIBase::OverrideLayer(int layerId, int order) {
    overrideLayerId_ = layerId;
    overrideLayerOrder_ = order;
    isLayerOverride_ = true;
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->OrderingElements();
}

void UIBase::ClearLayerOverride() {
    isLayerOverride_ = false;
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->OrderingElements();
}

// Forgets the collected children so that OnOrdering searches again and finds those added since,
// using the layer and order the canvas has now.
void UIBase::Reordering() {
    collected_ = false;
    subCanvasOrdering_.clear();
    subSortingGroupOrdering_.clear();
    platform::Canvas* canvas = GetCanvas();
    OnOrdering(canvas ? canvas->SortingLayerID() : sortingLayerId_, canvas ? canvas->SortingOrder() : sortingOrder_);
}

bool UIBase::IsActionValid() const {
    const GlobalUIManager* manager = GlobalUIManager::Existing();
    return IsInteractable() && (manager == nullptr || (!manager->IsTransitioning() && manager->IsVisible(this)));
}

void UIBase::OnOrdering(int layerId, int order) {
    // While an override is set, both values passed in are ignored, so an ordering pass cannot move
    // the element.
    sortingLayerId_ = isLayerOverride_ ? overrideLayerId_ : layerId;
    sortingOrder_ = isLayerOverride_ ? overrideLayerOrder_ : order;
    ApplyToCanvas();
    if (!collected_) CollectChildren();
    ApplyToChildren();
}

void UIBase::ApplyToCanvas() {
    if (platform::Canvas* canvas = GetCanvas()) {
        canvas->SetSortingLayerID(sortingLayerId_);
        canvas->SetSortingOrder(sortingOrder_);
    }
}

// Child canvases that sort on their own and sorting groups keep their authored order relative to the
// element's.
void UIBase::CollectChildren() {
    const platform::Canvas* own = GetCanvas();
    for (platform::Canvas* canvas : GetGameObject().GetComponentsInChildren<platform::Canvas>(true)) {
        // The element's own canvas is left out, since ApplyToCanvas has already given it the
        // order.
        if (canvas != own && canvas->OverrideSorting()) subCanvasOrdering_.emplace_back(canvas, canvas->SortingOrder());
    }
    for (platform::SortingGroup* group : GetGameObject().GetComponentsInChildren<platform::SortingGroup>(true)) {
        subSortingGroupOrdering_.emplace_back(group, group->SortingOrder());
    }
    collected_ = true;
}

void UIBase::ApplyToChildren() {
    for (const auto& [canvas, order] : subCanvasOrdering_) {
        // The sum starts from the collected order, not the current one, so repeated passes do not
        // add up: a child collected at 2 gets 102 under an element at 100, then 202 at 200.
        // Children on another sorting layer are left alone.
        if (canvas && canvas->SortingLayerID() == sortingLayerId_) canvas->SetSortingOrder(order + sortingOrder_);
    }
    for (const auto& [group, order] : subSortingGroupOrdering_) {
        if (group && group->SortingLayerID() == sortingLayerId_) group->SetSortingOrder(order + sortingOrder_);
    }
    // Children destroyed since collection are dropped after the loops, as erasing inside them
    // would invalidate the iteration.
    std::erase_if(subCanvasOrdering_, [](const auto& entry) { return !entry.first; });
    std::erase_if(subSortingGroupOrdering_, [](const auto& entry) { return !entry.first; });
}

void UIBase::OnEnable() {
    ApplyToCanvas();
}

platform::Routine UIBase::ShowRoutine() {
    platform::Ref<UIBase> self = this;
    co_await platform::NextFrame{};
    // The element may be destroyed during the frame's wait, so the routine goes on through the
    // reference and stops if it is gone.
    if (!self) co_return;
    for (const auto& panel : self->panels) {
        if (panel) panel->Show();
    }
    // Only the element's own transition is awaited; a panel that takes longer is not waited for.
    OrvAsset::SafeCoroutine own = self->StartTransitionRoutine(self->BaseShowRoutine());
    co_await own;
}

platform::Routine UIBase::HideRoutine() {
    platform::Ref<UIBase> self = this;
    co_await platform::NextFrame{};
    if (!self) co_return;
    for (const auto& panel : self->panels) {
        if (panel) panel->Hide();
    }
    OrvAsset::SafeCoroutine own = self->StartTransitionRoutine(self->BaseHideRoutine());
    co_await own;
}

void UIBase::ShowImmediatelyRoutine() {
    for (const auto& panel : panels) {
        if (panel) panel->ShowImmediately();
    }
    CanvasTransitionComponent::ShowImmediatelyRoutine();
}

void UIBase::HideImmediatelyRoutine() {
    for (const auto& panel : panels) {
        if (panel) panel->HideImmediately();
    }
    CanvasTransitionComponent::HideImmediatelyRoutine();
}

void UIBase::OnBeginShow() {
    CanvasTransitionComponent::OnBeginShow();
    SetInteractable(false);
}

void UIBase::OnEndShow() {
    CanvasTransitionComponent::OnEndShow();
    SetInteractable(true);
}

void UIBase::OnBeginHide() {
    CanvasTransitionComponent::OnBeginHide();
    // OnEndHide does not switch interaction back on, so a hidden element stays without it until
    // its next show ends.
    SetInteractable(false);
}

void UIBase::OnEndHide() {
    CanvasTransitionComponent::OnEndHide();
    // Both lists are emptied so that handlers serve one closing and do not run again if the
    // element is reopened. A handler added while the closed ones are being raised is cleared
    // without being called.
    onClosing_.clear();
    Raise(onClosed_);
    onClosed_.clear();
}
