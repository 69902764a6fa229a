/*
 * Keeps one shared table of 32 layer names and turns names into layer numbers and bit masks by
 * linear search, where the lowest layer wins if two share a name.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/scene/Singleton.h"

namespace platform {

namespace {

struct LayerNames {
    std::array<std::string, LayerMask::kLayerCount> names{"Default"};
};

std::array<std::string, LayerMask::kLayerCount>& Names() { return Singleton<LayerNames>::Instance().names; }

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unsigned, so that layer 31 can take the top bit. Layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace platform
