#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"

namespace OrvAsset {

// A sliding on/off switch: the handle follows the curve while the on mask grows and the off mask
// shrinks with it. IsOn changes the target; each frame animates towards it.
class SwitchButton : public UIComponent {
public:
    platform::Ref<platform::RectTransform> handle;
    FromToCurve transitionCurve = FromToCurve::Default();
    bool ignoreTimeScale = false;
    platform::Ref<platform::RectTransform> onMask;
    platform::Ref<platform::RectTransform> offMask;
    float transitionTime = 0.0f;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { isOn = value; }
    void OnToggle() { isOn = !isOn; }
    void SetImmdiately(bool enable);
    void Refresh();

protected:
    void Update() override;

private:
    bool isOn = false;
};

} // namespace OrvAsset
