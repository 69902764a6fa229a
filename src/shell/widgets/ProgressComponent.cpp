/*
 * Turns a count and a maximum into a bar fill and a label, skipping either element if unset. The
 * trophy variant adds its picture afterwards; SetValue and SetMax go to the base Set and leave
 * that picture alone.
 */
#include "shell/widgets/ProgressComponent.h"

#include <algorithm>

#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"

void ProgressComponent::Set(int newValue, int newMax) {
    value = newValue;
    max = newMax;
    int shown = 0;
    float fill = 0.0f;
    if (max > 0) {
        // A count of 7 out of 5 shows 5/5 with a full bar, and 3 out of 4 fills 0.75.
        shown = std::clamp(value, 0, max);
        fill = static_cast<float>(shown) / static_cast<float>(max);
    } else {
        // IsMax reads the values stored above, so 0 out of 0 gives a full bar.
        fill = IsMax() ? 1.0f : 0.0f;
    }
    if (gauge) gauge->SetFillAmount(fill);
    if (text) text->SetText(platform::Format("{0}/{1}", shown, max));
}

void TrophyProgressComponent::Set(int newValue, int newMax, TrophyType trophy) {
    ProgressComponent::Set(newValue, newMax);
    if (imageTrophy) imageTrophy->SetSprite(GlobalResourceManager::Instance()->LoadTrophySprite(trophy));
}
