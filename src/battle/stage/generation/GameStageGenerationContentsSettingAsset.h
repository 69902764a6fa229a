/*
 * Holds, for three game modes, the range added to one authored value of the planet's asset, and
 * names the JSON keys it is read from. Each nested struct lists its own field through JsonFields,
 * and the outer struct lists the three sections. A JSON reader can so walk from the outer keys
 * down to the ranges without code of its own for this type.
 */
#pragma once

#include <tuple>

#include "foundation/MinMaxFloat.h"
#include "foundation/MinMaxInt.h"
#include "platform/records/JsonField.h"

// Per-mode additions to a copy of the planet's asset, from the one global contents setting.
struct GameStageGenerationContentsSettingAsset {
    struct DeepExpeditionSetting {
        // A range of fractions, where the two portal ranges below are whole numbers.
        OrvAsset::MinMaxFloat neutralWallAdd;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("neutralWallAdd", &DeepExpeditionSetting::neutralWallAdd));
        }
    };
    struct StrongholdDefenseSetting {
        OrvAsset::MinMaxInt monsterPortalAdd;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("monsterPortalAdd", &StrongholdDefenseSetting::monsterPortalAdd));
        }
    };
    struct TrojanHorseSetting {
        OrvAsset::MinMaxInt monsterPortalAdd;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("monsterPortalAdd", &TrojanHorseSetting::monsterPortalAdd));
        }
    };

    DeepExpeditionSetting deepExpeditionSetting;
    StrongholdDefenseSetting strongholdDefenseSetting;
    TrojanHorseSetting trojanHorseSetting;

    // The key strings must match the authored file; a new section needs an entry here as well as
    // its member.
    static constexpr auto JsonFields() {
        using S = GameStageGenerationContentsSettingAsset;
        return std::make_tuple(platform::JsonField("deepExpeditionSetting", &S::deepExpeditionSetting),
                               platform::JsonField("strongholdDefenseSetting", &S::strongholdDefenseSetting),
                               platform::JsonField("trojanHorseSetting", &S::trojanHorseSetting));
    }
};
