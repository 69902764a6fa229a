/*
 * Moves the fill at a random speed until it reaches an end, then turns round with a new speed and
 * a pause drawn for that end. Start picks the first fill and speed; Update runs down a pending
 * pause before it moves the bar.
 */
#include "shell/widgets/RandomGauge.h"

#include "platform/scene/Time.h"
#include "shell/ui/InterfaceRandom.h"

void RandomGauge::Start() {
    platform::SeededRandom& random = InterfaceRandom::Generator();
    if (gauge) gauge->SetFillAmount(valueRange.Random(random));
    speed = speedRange.Random(random);
}

void RandomGauge::Update() {
    const float dt = platform::Time::UnscaledDeltaTime();
    if (delay > 0.0f) {
        // The frame that uses up the pause still returns, so movement resumes on the next one.
        delay -= dt;
        return;
    }
    platform::Image* image = gauge.Get();
    if (image == nullptr) return;
    platform::SeededRandom& random = InterfaceRandom::Generator();
    float fill = image->FillAmount();
    if (isUp) {
        fill += speed * dt;
        if (fill >= valueRange.max) {
            isUp = false;
            speed = speedRange.Random(random);
            delay = delayAtMax.Random(random);
        }
    } else {
        fill -= speed * dt;
        if (fill <= valueRange.min) {
            isUp = true;
            speed = speedRange.Random(random);
            delay = delayAtMin.Random(random);
        }
    }
    image->SetFillAmount(fill);
}
