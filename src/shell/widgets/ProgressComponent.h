#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerDataEnums.h"

// A count out of a maximum: the bar fills by the count clamped to the maximum, and the label reads
// "<shown>/<max>". The values are kept as given, so IsMax holds for a count above the maximum.
class ProgressComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> gauge;
    platform::Ref<platform::Text> text;
    int value = 0;
    int max = 0;

    int Value() const { return value; }
    void SetValue(int v) { Set(v, max); }
    int Max() const { return max; }
    void SetMax(int m) { Set(value, m); }
    bool IsMax() const { return value >= max; }

    // A maximum of 0 or less fills the bar when the count reaches it and empties it otherwise, and
    // shows a count of 0: there is nothing to divide by.
    void Set(int newValue, int newMax);
};

// The same with the trophy grade's picture.
class TrophyProgressComponent : public ProgressComponent {
public:
    platform::Ref<platform::Image> imageTrophy;

    void Set(int newValue, int newMax, TrophyType trophy);
};
