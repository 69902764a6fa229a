#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The project's sorting layers in drawing order. Each layer has a name, an id that stays the same for
// that name for the whole process ("Default" is 0), and a position value, its place in the list: lower
// values draw first. A name or id the list does not hold is invalid and sorts after every listed layer.
class SortingLayer {
public:
    static constexpr int kInvalidId = -1;

    // Replaces the list; "Default" alone until a list is given.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& Names();

    // kInvalidId for a name that is not listed.
    static int NameToID(std::string_view name);
    // Empty for an id that is not listed.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace platform
