#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/SafeCoroutine.h"
#include "foundation/UIComponent.h"
#include "foundation/UITransitionCurve.h"

namespace OrvAsset {

// An interface element that shows and hides with an authored transition on its main rectangle and
// canvas group. States: hidden, showing, shown, hiding. Transitions run on the application's main
// object, so they outlive the element; a destroyed element is no longer touched and onEnd still
// runs. Interrupting a transition (the other request, or an immediate one) stops it together with
// every routine it started, so no curve of the old transition goes on posing the element.
class UITransitionComponent : public UIComponent {
public:
    using Action = std::function<void()>;

    platform::RectTransform* MainPanel() const { return mainPanel_.Get(); }
    void SetMainPanel(platform::RectTransform* panel) { mainPanel_ = panel; }
    platform::CanvasGroup* MainCanvasGroup() const { return mainCanvasGroup_.Get(); }
    void SetMainCanvasGroup(platform::CanvasGroup* group) { mainCanvasGroup_ = group; }
    const UITransitionCurveAssetPtr& ShowCurve() const { return showCurve_; }
    void SetShowCurve(UITransitionCurveAssetPtr curve) { showCurve_ = std::move(curve); }
    const UITransitionCurveAssetPtr& HideCurve() const { return hideCurve_; }
    void SetHideCurve(UITransitionCurveAssetPtr curve) { hideCurve_ = std::move(curve); }

    bool blockWhileTransitioning = false;
    bool ignoreTimeScale = false;
    bool inactiveAfterHide = true;
    std::string sfxShow;
    std::string sfxHide;

    bool IsShown() const { return isShown_; }
    bool IsShowing() const { return isShowing_; }
    bool IsHiding() const { return isHiding_; }
    virtual bool IsTransitioning() const { return isShowing_ || isHiding_; }
    // The main canvas group's flags; true without one, and writes are then ignored.
    virtual bool IsInteractable() const;
    virtual void SetInteractable(bool value);
    virtual bool BlocksRaycasts() const;
    virtual void SetBlocksRaycasts(bool value);

    // Each returns the handle of the started transition, or an empty one when nothing started.
    SafeCoroutine Show(Action onEnd = {});
    SafeCoroutine Hide(Action onEnd = {});
    void ShowImmediately();
    void HideImmediately();
    SafeCoroutine Change(bool show, Action onEnd = {}) {
        return show ? Show(std::move(onEnd)) : Hide(std::move(onEnd));
    }
    void ChangeImmediately(bool show) { show ? ShowImmediately() : HideImmediately(); }
    SafeCoroutine Toggle(Action onEnd = {}) {
        return isShown_ ? Hide(std::move(onEnd)) : Show(std::move(onEnd));
    }
    void ToggleImmediately() { isShown_ ? HideImmediately() : ShowImmediately(); }
    SafeCoroutine TryShow(Action onEnd = {});
    SafeCoroutine TryHide(Action onEnd = {});
    SafeCoroutine TryChange(bool show, Action onEnd = {});

    virtual void SetActive(bool enable) { GetGameObject().SetActive(enable); }

protected:
    // Overrides run on the main object: they must not touch the element after a wait without
    // checking it still exists, and should start their routines through StartTransitionRoutine so
    // that an interruption stops them too.
    virtual platform::Routine ShowRoutine();
    virtual void ShowImmediatelyRoutine();
    virtual platform::Routine HideRoutine();
    virtual void HideImmediatelyRoutine();
    virtual void OnBeginShow();
    virtual void OnShow(float) {}
    virtual void OnEndShow();
    virtual void OnBeginHide();
    virtual void OnHide(float) {}
    virtual void OnEndHide();

    // Starts a routine of the running transition on the main object.
    SafeCoroutine StartTransitionRoutine(platform::Routine routine);

private:
    void StopTransition();
    void PreShow();
    void PreHide();
    void PostHide();
    platform::Routine CurveRoutine(const UITransitionCurveAssetPtr& asset, bool show);
    static platform::Routine ShowSequence(platform::Ref<UITransitionComponent> self, Action onEnd);
    static platform::Routine HideSequence(platform::Ref<UITransitionComponent> self, Action onEnd);

    platform::Ref<platform::RectTransform> mainPanel_;
    platform::Ref<platform::CanvasGroup> mainCanvasGroup_;
    UITransitionCurveAssetPtr showCurve_;
    UITransitionCurveAssetPtr hideCurve_;
    bool isShown_ = false;
    bool isShowing_ = false;
    bool isHiding_ = false;
    SafeCoroutine animationRoutine_;
    std::vector<SafeCoroutine> transitionRoutines_;
};

// A transition element with its own canvas: the base of every page and popup.
class CanvasTransitionComponent : public UITransitionComponent, public ICanvasComponent {
public:
    platform::Canvas* GetCanvas() override { return detail::Cached(canvas_, *this); }

private:
    platform::Ref<platform::Canvas> canvas_;
};

} // namespace OrvAsset
