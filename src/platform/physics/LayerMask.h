#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The named physics layers (0 to 31) and the 32-bit masks built from them. The game fills the table
// at start-up; layer 0 is "Default" until renamed. A mask is an int with bit n set for layer n, so
// -1 selects every layer.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;

    // Names a layer; an empty name clears it. Layers outside 0..31 are ignored.
    static void SetLayerName(int layer, std::string name);
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names of no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace platform
