#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A text label drawn in its element's rectangle.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    int fontSize_ = 14;
};

} // namespace platform
