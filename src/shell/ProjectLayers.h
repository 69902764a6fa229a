#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"

// The project's layer list, authored in <content>/ui/Layers.json: the named physics layers the
// battle's masks and path graphs use, and the sorting layers in drawing order.
struct ProjectLayers {
    struct Layer {
        int id = 0;
        std::string name;

        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("id", &Layer::id), platform::JsonField("name", &Layer::name));
        }
    };

    std::vector<Layer> layers;
    std::vector<std::string> sortingLayers;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("layers", &ProjectLayers::layers),
                               platform::JsonField("sortingLayers", &ProjectLayers::sortingLayers));
    }

    static constexpr const char* RESOURCE = "ui/Layers";
    // Reads the list and names its layers; false, the reason logged, when it cannot be read, and then
    // nothing is changed.
    static bool Apply();
};
