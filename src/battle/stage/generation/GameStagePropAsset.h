#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

// Props a generated stage scatters, authored per planet for its floor and its ground.
struct GameStagePropAsset {
    enum class PropType : std::int32_t { None = 0, Prop = 1, Tile = 2, Grass = 3 };

    struct PropData {
        PropType type = PropType::Prop;
        // The template or tile of that name in the planet's resource asset.
        std::string name;
        platform::Vector2Int placeArea{3, 3};
        platform::Vector2Int placeAreaGap{0, 0};
        float probability = 1.0f;
        platform::Vector2Int size{1, 1};
        // Floor props: the rows above the base row that must hold neither open ground nor an object.
        int32_t height = 1;
        platform::Vector2 offset{0.0f, 0.0f};

        static constexpr auto JsonFields() {
            using P = PropData;
            return std::make_tuple(
                platform::JsonField("type", &P::type), platform::JsonField("name", &P::name),
                platform::JsonField("placeArea", &P::placeArea),
                platform::JsonField("placeAreaGap", &P::placeAreaGap),
                platform::JsonField("probability", &P::probability), platform::JsonField("size", &P::size),
                platform::JsonField("height", &P::height), platform::JsonField("offset", &P::offset));
        }
    };

    std::vector<PropData> props;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("props", &GameStagePropAsset::props));
    }
};
