/*
 * Supplies fallback text metrics that need no font, and keeps the one program-wide pointer to the
 * installed measure, which Current reads on each call.
 */
#include "platform/ui/TextMeasure.h"

namespace platform {

namespace {

const TextMeasure& Headless() {
    static const TextMeasure measure;
    return measure;
}

const TextMeasure*& Installed() {
    static const TextMeasure* installed = nullptr;
    return installed;
}

}  // namespace

float TextMeasure::Width(std::string_view text, int pixelSize, std::string_view) const {
    int characters = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the others count the
        // characters: "é" is two bytes but one character, 10 pixels wide at size 20.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return float(characters) * float(pixelSize) * 0.5f;
}

float TextMeasure::LineHeight(int pixelSize, std::string_view) const {
    return float(pixelSize);
}

const TextMeasure& TextMeasure::Current() {
    const TextMeasure* installed = Installed();
    return installed != nullptr ? *installed : Headless();
}

void TextMeasure::Install(const TextMeasure* measure) {
    Installed() = measure;
}

}  // namespace platform
