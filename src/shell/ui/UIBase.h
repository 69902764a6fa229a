#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/UITransitionComponent.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/UILayerType.h"

// Every page and popup: a canvas with a show and hide transition that the page and popup stack opens,
// orders, asks about the back key and closes. Concrete elements override only the hooks.
class UIBase : public OrvAsset::CanvasTransitionComponent {
public:
    using Handler = std::function<void()>;

    // Authored.
    std::vector<platform::Ref<OrvAsset::UITransitionComponent>> panels;
    UILayerType layerType = UILayerType::NORMAL;
    bool isPassingInput = false;

    // The class name the stack knows the element by (its template's name).
    virtual const char* ClassName() const = 0;
    // Reads the class's own authored parameters from its layout (references are paths from the element).
    virtual void ReadLayout(const nlohmann::ordered_json& params) { (void)params; }

    UILayerType LayerType() const { return layerType; }
    bool IsPassingInput() const { return isPassingInput; }
    int LayerId() const { return isLayerOverride_ ? overrideLayerId_ : sortingLayerId_; }
    int LayerOrder() const { return isLayerOverride_ ? overrideLayerOrder_ : sortingOrder_; }
    int SortingLayerId() const { return sortingLayerId_; }
    int SortingOrder() const { return sortingOrder_; }
    bool IsLayerOverride() const { return isLayerOverride_; }
    bool IsActivated() const { return isActivated_; }
    // The element's own flag and the whole interface taking input; writing sets the element's only.
    bool IsInteractable() const override;

    // What the stack calls.
    void Open();
    void Close();
    void Ordering(int layerId, int order) { OnOrdering(layerId, order); }
    // One camera draws the interface until the battle brings its own: nothing to switch yet.
    void CameraChange() {}
    bool BackKey() { return OnBackKey(); }

    // One-shot: every subscriber is dropped when the next hide ends, those added meanwhile included.
    int SubscribeClosing(Handler handler) { return Add(onClosing_, std::move(handler)); }
    int SubscribeClosed(Handler handler) { return Add(onClosed_, std::move(handler)); }
    void UnsubscribeClosing(int id) { std::erase_if(onClosing_, [id](const auto& e) { return e.first == id; }); }
    void UnsubscribeClosed(int id) { std::erase_if(onClosed_, [id](const auto& e) { return e.first == id; }); }

    void MoveFront();
    void MoveFrontOf(UIBase* other);
    void MoveBack();
    void MoveBackOf(UIBase* other);
    void ChangeLayer(UILayerType type);
    void OverrideLayer(int layerId, int order);
    void ClearLayerOverride();
    // Collects the child canvases and sorting groups again from their current orders.
    void Reordering();
    bool IsActionValid() const;

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnOrdering(int layerId, int order);
    virtual bool OnBackKey() { return false; }

    void OnEnable() override;
    platform::Routine ShowRoutine() override;
    platform::Routine HideRoutine() override;
    void ShowImmediatelyRoutine() override;
    void HideImmediatelyRoutine() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnBeginHide() override;
    void OnEndHide() override;

private:
    using Handlers = std::vector<std::pair<int, Handler>>;
    int Add(Handlers& list, Handler handler);
    static void Raise(Handlers& list);
    void ApplyToCanvas();
    void CollectChildren();
    void ApplyToChildren();
    platform::Routine BaseShowRoutine() { return CanvasTransitionComponent::ShowRoutine(); }
    platform::Routine BaseHideRoutine() { return CanvasTransitionComponent::HideRoutine(); }

    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    bool isLayerOverride_ = false;
    int overrideLayerId_ = 0;
    int overrideLayerOrder_ = 0;
    bool isActivated_ = false;
    bool collected_ = false;
    std::vector<std::pair<platform::Ref<platform::Canvas>, int>> subCanvasOrdering_;
    std::vector<std::pair<platform::Ref<platform::SortingGroup>, int>> subSortingGroupOrdering_;
    Handlers onClosing_;
    Handlers onClosed_;
    int nextHandlerId_ = 1;
};
