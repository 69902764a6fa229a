#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// A text label drawn in its element's rectangle: aligned to one of nine anchors, wrapped at spaces (and
// between Chinese and Japanese characters) to the rectangle's width or left whole, and cut to the lines
// that fit its height or left to overflow (TextLayout, measured with the back end's font).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    // An equal text changes nothing (its measurements stay); another is copied into the held string, whose
    // buffer is reused once it is long enough, so a recycled cell refilled with its texts allocates nothing.
    void SetText(std::string_view text) {
        if (text == text_) return;
        text_.assign(text);
        ++revision_;
    }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size;
        ++revision_;
    }
    // The font file the back end draws with; empty for its configured font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) {
        font_ = std::move(font);
        ++revision_;
    }
    // Every glyph moved by this offset times the font size.
    Vector2 GlyphOffset() const { return glyphOffset_; }
    void SetGlyphOffset(Vector2 offset) { glyphOffset_ = offset; }

    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor) { settings_.alignment = anchor; }
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) {
        settings_.horizontalOverflow = mode;
        ++revision_;
    }
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { settings_.verticalOverflow = mode; }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) {
        settings_.lineSpacing = spacing;
        ++revision_;
    }
    bool IsRichText() const { return settings_.richText; }
    void SetRichText(bool value) {
        settings_.richText = value;
        ++revision_;
    }
    const TextSettings& Settings() const { return settings_; }

    // The size the text asks of a layout (canvas units), measured with the installed measure: the
    // widest line unwrapped, and the height of its lines wrapped at the given width. Kept until the
    // text, its font, size or settings, the width or the measure change.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
    Vector2 glyphOffset_;
    TextSettings settings_;
    uint64_t revision_ = 1;
    struct Measured {
        uint64_t revision = 0;
        const void* measure = nullptr;
        float width = 0.0f;
        float value = 0.0f;
    };
    mutable Measured preferredWidth_;
    mutable Measured preferredHeight_;
};

} // namespace platform
