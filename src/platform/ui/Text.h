#pragma once

#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// A text label drawn in its element's rectangle: aligned to one of nine anchors, wrapped at spaces to
// the rectangle's width or left whole, and cut to the lines that fit its height or left to overflow
// (TextLayout, measured with the back end's font).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // The font file the back end draws with; empty for its configured font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Every glyph moved by this offset times the font size.
    Vector2 GlyphOffset() const { return glyphOffset_; }
    void SetGlyphOffset(Vector2 offset) { glyphOffset_ = offset; }

    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor) { settings_.alignment = anchor; }
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { settings_.horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { settings_.verticalOverflow = mode; }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
    const TextSettings& Settings() const { return settings_; }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
    Vector2 glyphOffset_;
    TextSettings settings_;
};

} // namespace platform
