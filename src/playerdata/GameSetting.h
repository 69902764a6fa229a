#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterStageTables.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// The launch record of one battle, filled by the lobby and read by the battle; the battle manager
// knows it as GameManager::GameSetting. It lives with the player data because pricing, testing and
// charging a battle's cost belong to the player's record. A value: copied, never shared.
struct GameSetting {
    // The operation of an Operation battle, told apart by its kind; none otherwise.
    using Operation =
        std::variant<std::monostate, MasterDeepExpedition, MasterStrongholdDefense, MasterTrojanHorse>;

    MasterPlayContentsType playContents = MasterPlayContentsType::None;
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    std::int32_t seed = 0;
    MasterStage masterStage;
    // None when the challenge toggle was off.
    std::optional<std::vector<MasterChallengeMode>> challengeModes;
    MasterExpedition masterExpedition;
    Operation masterOperation;
    std::int32_t gameIndex = 0;  // place in an expedition chain
    std::optional<std::vector<MasterBooster>> boosters;
    // Carried into a chained expedition stage.
    std::int32_t resource = 0;
    std::int32_t power = 0;
    std::int32_t drone = 0;

    // The all-zero record.
    static GameSetting Default() { return GameSetting{}; }

    // Whether the operation is a record of that kind with data.
    template <class Row> bool HasOperation() const {
        const Row* row = std::get_if<Row>(&masterOperation);
        return row != nullptr && row->ByteBuffer() != nullptr;
    }
};
