#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"
#include "playerdata/PlayerDataEnums.h"

// The look of one target mode in the battle: its icon (a sprite key) and its name (a text key).
struct TargetModeResource {
    TargetModeType mode = TargetModeType::None;
    std::string sprite;
    std::string text;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("mode", &TargetModeResource::mode),
                               platform::JsonField("sprite", &TargetModeResource::sprite),
                               platform::JsonField("text", &TargetModeResource::text));
    }
};

// The target modes' looks, authored in <content>/ui/TargetModeResourceAsset.json and read once.
class TargetModeResourceAsset {
public:
    std::vector<TargetModeResource> dataList;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("dataList", &TargetModeResourceAsset::dataList));
    }

    // The first record of the mode; an empty record when there is none.
    const TargetModeResource& Get(TargetModeType mode) const;
    static const TargetModeResource& Empty();

    static constexpr const char* RESOURCE = "ui/TargetModeResourceAsset";
    // The asset, read on first use; null when it cannot be read (logged once, then remembered).
    static const TargetModeResourceAsset* Instance();
    static void ResetForTests();
};
