#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The tree of a JSON text, for readers that walk it themselves: text nested deeper than 512 levels is
// refused, and an error gives the byte where the text stops being JSON and why, never a piece of it
// (JsonError).
nlohmann::ordered_json ParseJsonText(std::string_view text);

} // namespace platform
