#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/SafeCoroutine.h"
#include "platform/math/Color.h"

namespace platform {
class Graphic;
}

// A refused action's flash: the target's colour runs from the alert colour back to its normal colour
// along the curve (value v: alert + (normal - alert) x v, channel by channel) in real time on the
// application's object, so a paused battle does not stop it. A new alert restarts the running one. The
// routine holds its target by reference and draws nothing once the target is gone.
class ColorAlert {
public:
    void Play(platform::Graphic* target, const OrvAsset::FromToCurve& curve, platform::Color alert,
              platform::Color normal);
    void Stop();
    bool IsRunning() const;

private:
    OrvAsset::SafeCoroutine routine;
};
