/*
 * Measures a label by running the real layout with altered settings, and keeps each result with
 * the revision and measure it came from. The revision starts at 1 and the kept ones at 0, so the
 * first call measures.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

#include "platform/ui/TextMeasure.h"

namespace platform {

float Text::PreferredWidth() const {
    const TextMeasure& measure = TextMeasure::Current();
    if (preferredWidth_.revision != revision_ || preferredWidth_.measure != &measure) {
        TextSettings whole = settings_;
        whole.horizontalOverflow = HorizontalWrapMode::Overflow;
        whole.verticalOverflow = VerticalWrapMode::Overflow;
        float widest = 0.0f;
        // Without wrapping, the huge width affects only each line's x, which is not read here.
        for (const LaidTextLine& line : TextLayout::Lay(text_, GetColor(), std::numeric_limits<float>::max(),
                                                        0.0f, fontSize_, whole, measure, font_))
            widest = std::max(widest, line.width);
        preferredWidth_ = {revision_, &measure, 0.0f, widest};
    }
    return preferredWidth_.value;
}

float Text::PreferredHeight(float width) const {
    const TextMeasure& measure = TextMeasure::Current();
    if (preferredHeight_.revision != revision_ || preferredHeight_.measure != &measure ||
        preferredHeight_.width != width) {
        TextSettings tall = settings_;
        // Truncation would cut the lines to the height of 0 passed below. Three lines of height 20
        // at spacing 1.2 give 72.
        tall.verticalOverflow = VerticalWrapMode::Overflow;
        const size_t lines =
            TextLayout::Lay(text_, GetColor(), width, 0.0f, fontSize_, tall, measure, font_).size();
        const float height = float(lines) * measure.LineHeight(fontSize_, font_) * settings_.lineSpacing;
        preferredHeight_ = {revision_, &measure, width, height};
    }
    return preferredHeight_.value;
}

}  // namespace platform
