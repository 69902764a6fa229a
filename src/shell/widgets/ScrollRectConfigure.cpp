/*
 * Adapts a scroll view to its content each frame. Awake finds the view and its rectangle and sets
 * isValid, without which the other methods do nothing. Update compares content with viewport and
 * switches the view off or on; switching off takes two frames, with doLock carrying the request
 * from one to the next.
 */
#include "shell/widgets/ScrollRectConfigure.h"

#include "foundation/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/GlobalUIManager.h"

using OrvAsset::MathUtil;

namespace {

bool IsAboutZero(float value) { return MathUtil::Approximately(value, 0.0f); }
// A position up to a tenth beyond either end still counts as inside.
bool IsOutside(float normalized) { return normalized < -0.1f || normalized > 1.1f; }

}  // namespace

void ScrollRectConfigure::Awake() {
    scrollRect = GetGameObject().GetComponent<platform::ScrollRect>();
    platform::ScrollRect* view = scrollRect.Get();
    scrollRectTransform = view != nullptr ? view->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    const GlobalUIManager* ui = GlobalUIManager::Existing();
    // A zero sensitivity on either side leaves the view's own setting in place.
    if (view != nullptr && ui != nullptr && !IsAboutZero(view->ScrollSensitivity()) &&
        !IsAboutZero(ui->scrollSensitivity)) {
        view->SetScrollSensitivity(view->Horizontal() ? -ui->scrollSensitivity : ui->scrollSensitivity);
    }
    isValid = static_cast<bool>(scrollRectTransform);
}

void ScrollRectConfigure::OnEnable() {
    platform::ScrollRect* view = scrollRect.Get();
    if (!isValid || view == nullptr) return;
    // One axis out of range is enough to reset every axis the view scrolls.
    if (!IsOutside(view->HorizontalNormalizedPosition()) && !IsOutside(view->VerticalNormalizedPosition())) return;
    if (view->Vertical()) view->SetVerticalNormalizedPosition(0.0f);
    if (view->Horizontal()) view->SetHorizontalNormalizedPosition(0.0f);
}

void ScrollRectConfigure::Update() {
    platform::ScrollRect* view = scrollRect.Get();
    platform::RectTransform* viewport = scrollRectTransform.Get();
    if (!isValid || view == nullptr || viewport == nullptr || view->Content() == nullptr) return;
    // The size test below runs in the same call, so content that outgrew the viewport since the
    // request switches the view on again at once.
    if (doLock) {
        doLock = false;
        if (view->Enabled()) {
            if (view->Horizontal()) view->SetHorizontalNormalizedPosition(1.0f);
            if (view->Vertical()) view->SetVerticalNormalizedPosition(1.0f);
            view->StopMovement();
            view->SetEnabled(false);
        }
    }
    const platform::Vector2 content = view->Content()->GetRect().Size();
    const platform::Vector2 size = viewport->GetRect().Size();
    // An axis the view does not scroll is ignored: a vertical view of 200x500 fits content of
    // 300x400.
    const bool fits = (!view->Horizontal() || content.x <= size.x) && (!view->Vertical() || content.y <= size.y);
    if (fits && view->Enabled()) {
        doLock = true;
    } else if (!fits && !view->Enabled()) {
        view->SetEnabled(true);
    }
}
