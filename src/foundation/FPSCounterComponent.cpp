/*
 * Counts frames in Update and, once the display period has passed, divides them by the time really
 * elapsed.
 */
#include "foundation/FPSCounterComponent.h"

#include <string>

#include "platform/math/Rounding.h"
#include "platform/scene/Time.h"

namespace OrvAsset {

void FPSCounterComponent::Start() {
    lastDisplaytime = platform::Time::ScaledTime();
}

void FPSCounterComponent::Update() {
    ++frame;
    const float clock = platform::Time::ScaledTime();
    if (clock <= lastDisplaytime + displayPeriod) return;
    // The elapsed time can exceed the period: 33 frames over 0.55 s show 60.
    const int rate = platform::RoundHalfToEven(float(frame) / (clock - lastDisplaytime));
    if (platform::Text* label = text.Get()) label->SetText(std::to_string(rate));
    frame = 0;
    lastDisplaytime = clock;
}

} // namespace OrvAsset
