#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"

namespace OrvAsset {

// An automatic fade in and out of an element's alpha on game time, optionally hiding a while after
// it was shown and showing again a while after it was hidden.
class ShowAndHideUIComponent : public AlphaUIComponent {
public:
    FromToCurve showCurve = FromToCurve::Default();
    FromToCurve hideCurve = FromToCurve::DefaultLinearReverse();
    bool showOnStart = false;
    bool reShowOnClick = false;
    bool autoHideAfterShow = false;
    float autoHideTime = 1.0f;
    bool autoShowAfterHide = false;
    float autoShowTime = 1.0f;
    bool IsShown = false;
    float time = 0.0f;
    float stateTime = 0.0f;
    bool showing = false;
    bool hiding = false;

    void Show();
    void Hide();

protected:
    void Start() override;
    void Update() override;

private:
    void StartShow();
    void StartHide();
    void Step(const FromToCurve& curve, bool& running);
};

} // namespace OrvAsset
