/*
 * Lists filter settings as name and value pairs and gives the colour filter access by name, where
 * each lookup searches PARAMETER_NAMES and uses the position found as the index into values_.
 */
#include "platform/render/CameraFilters.h"

#include <algorithm>

namespace platform {

namespace {

// The match is exact and case-sensitive: "blue" gives 2, "Blue" gives -1, so callers must test the
// sign before indexing.
int IndexOf(std::string_view name) {
    const auto* begin = std::begin(ColorAdjustFilter::PARAMETER_NAMES);
    const auto* end = std::end(ColorAdjustFilter::PARAMETER_NAMES);
    const auto* found = std::find(begin, end, name);
    return found == end ? -1 : static_cast<int>(found - begin);
}

} // namespace

std::vector<std::pair<std::string, float>> HexagonOverlayFilter::Parameters() const {
    return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

std::vector<std::pair<std::string, float>> ColorAdjustFilter::Parameters() const {
    std::vector<std::pair<std::string, float>> list;
    for (size_t i = 0; i < std::size(PARAMETER_NAMES); ++i) list.emplace_back(PARAMETER_NAMES[i], values_[i]);
    return list;
}

bool ColorAdjustFilter::HasParameter(std::string_view name) const { return IndexOf(name) >= 0; }

bool ColorAdjustFilter::SetParameter(std::string_view name, float value) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    values_[index] = value;
    return true;
}

// An unknown name reads as 0, just like a stored 0; HasParameter tells them apart.
float ColorAdjustFilter::Parameter(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0.0f : values_[index];
}

// Nothing is clamped: red 0.8 with brightness 2 gives 1.6.
Color ColorAdjustFilter::Multiplier() const {
    const float brightness = Parameter("brightness");
    return {Parameter("red") * brightness, Parameter("green") * brightness, Parameter("blue") * brightness, 1.0f};
}

} // namespace platform
