#pragma once

#include <string>
#include <string_view>

// Localization's texts read without a copy, for what redraws often (list icons): the same answers as
// Localization::Get and Localization::GetName, valid until the next call or a cache clear.
namespace LocalizationRef {

const std::string& Get(std::string_view id);
// The name of an element, its key built in kept room.
const std::string& GetName(std::string_view id);

}  // namespace LocalizationRef
