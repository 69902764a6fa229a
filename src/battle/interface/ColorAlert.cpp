/*
 * Fades a graphic from an alert colour to its normal one in a coroutine started through
 * ShellServices; one stored handle lets Play replace the previous fade and IsRunning report on it.
 */
#include "battle/interface/ColorAlert.h"

#include "foundation/ShellServices.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

void ColorAlert::Play(platform::Graphic* target, const OrvAsset::FromToCurve& curve, platform::Color alert,
                      platform::Color normal) {
    Stop();
    const platform::Ref<platform::Graphic> label(target);
    // With alert red 1 and normal red 0.5, v = 0.5 gives 1 + (0.5 - 1) x 0.5 = 0.75.
    const auto paint = [label, alert, normal](float v) {
        if (platform::Graphic* shown = label.Get()) {
            shown->SetColor({alert.r + (normal.r - alert.r) * v, alert.g + (normal.g - alert.g) * v,
                             alert.b + (normal.b - alert.b) * v, alert.a + (normal.a - alert.a) * v});
        }
    };
    routine = ShellServices::Main(curve.UnscaledRoutine(paint));
}

void ColorAlert::Stop() {
    if (routine) routine.Stop();
    routine = {};
}

bool ColorAlert::IsRunning() const { return routine && !routine.IsFinished(); }
