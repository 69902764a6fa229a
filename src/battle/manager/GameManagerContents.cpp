/*
 * Turns a GameSetting into the planet and level of its battle, and sums the player's upgrades into
 * the start resource of a stronghold defense. Both lookups branch on gameMode; the three operation
 * modes take their row out of masterOperation through one helper, so a missing row ends as no
 * planet or level 0. The start resource reads technologies and skins through PlayerUpgrades, adds
 * the rocket upgrades and returns three separate parts without applying them.
 */
#include "battle/manager/GameManager.h"

#include <cstdint>

#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "playerdata/UserData.h"

namespace {

// Gives null both when masterOperation holds another row type and when the row has no data behind
// it, so callers need a single null test before reading a field.
template <class Row> const Row* OperationOf(const GameSetting& setting) {
    const Row* row = std::get_if<Row>(&setting.masterOperation);
    return row != nullptr && row->ByteBuffer() != nullptr ? row : nullptr;
}

// The sums of the player's technologies and skins by type, read from the current record.
struct PlayerUpgrades {
    // Taken once when the struct is made; without a record both sums come out as 0.
    const UserData* user = UserData::Data();

    std::int64_t Tech(MasterTechType type) const {
        std::int64_t sum = 0;
        if (user == nullptr) return sum;
        const auto& decks = user->TechDecks();
        const int index = user->TechDeckIndex();
        // The stored index is checked against the deck list before it is used, and a deck may have
        // no list at all; either case counts as no technology.
        if (index < 0 || index >= static_cast<int>(decks.size()) || !decks[index].list) return sum;
        for (const auto& info : *decks[index].list) {
            const MasterTech tech = MasterData::GetTech(info.id);
            if (tech.Type() == type) sum += tech.Value();
        }
        return sum;
    }

    std::int64_t Skin(MasterPlayerUpgradeType type) const {
        std::int64_t sum = 0;
        if (user == nullptr) return sum;
        for (const auto& info : user->SkinInfos()) {
            const MasterPlayerSkin skin = MasterData::GetPlayerSkin(info.id);
            if (skin.Type() == type) sum += skin.Value();
        }
        return sum;
    }
};

} // namespace

std::optional<std::string> GameManager::GetContentsPlanetId(const GameSetting& setting) {
    switch (setting.gameMode) {
    case MasterGameModeType::Expedition: return MasterData::GetPlanetId(setting.masterExpedition, setting.gameIndex);
    case MasterGameModeType::DeepExpedition: {
        const auto* row = OperationOf<::MasterDeepExpedition>(setting);
        return row != nullptr ? row->Planet() : std::nullopt;
    }
    case MasterGameModeType::StrongholdDefense: {
        const auto* row = OperationOf<::MasterStrongholdDefense>(setting);
        return row != nullptr ? row->Planet() : std::nullopt;
    }
    case MasterGameModeType::TrojanHorse: {
        const auto* row = OperationOf<::MasterTrojanHorse>(setting);
        return row != nullptr ? row->Planet() : std::nullopt;
    }
    // Modes without a case here take the planet of the ordinary stage row.
    default: return setting.masterStage.PlanetId();
    }
}

int GameManager::GetContentsLevel(const GameSetting& setting) {
    switch (setting.gameMode) {
    case MasterGameModeType::Expedition: return setting.masterExpedition.Level();
    case MasterGameModeType::DeepExpedition: {
        const auto* row = OperationOf<::MasterDeepExpedition>(setting);
        return row != nullptr ? row->Level() : 0;
    }
    case MasterGameModeType::StrongholdDefense: {
        const auto* row = OperationOf<::MasterStrongholdDefense>(setting);
        return row != nullptr ? row->Level() : 0;
    }
    case MasterGameModeType::TrojanHorse: {
        const auto* row = OperationOf<::MasterTrojanHorse>(setting);
        return row != nullptr ? row->Level() : 0;
    }
    default: return 0;
    }
}

GameManager::StrongholdDefenseModeStartResourceData GameManager::GetStrongholdDefenseStartResource() {
    const PlayerUpgrades upgrades;
    const MasterGamePlayerSetting& player = MasterData::GamePlayerSetting();
    const MasterStrongholdDefenseModeSetting& mode = MasterData::StrongholdDefenseModeSetting();
    StrongholdDefenseModeStartResourceData data;
    // Added up in 64 bits and clamped at the end, so that large upgrades cannot wrap around an
    // int.
    data.basic = platform::SaturateToInt(
        static_cast<std::int64_t>(player.StartResource()) + upgrades.Tech(MasterTechType::StartResource) +
        upgrades.Skin(MasterPlayerUpgradeType::StartResource) +
        MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::StartResource));
    // A percentage on a base of 100: upgrades of 50 in total give 150, a rate of 1.5. With a
    // ResourceIncrease of 2 and a StartResourceTime of 3, the income below is 1.5 * 2 * 60 * 3 =
    // 540.
    const std::int64_t recover = upgrades.Tech(MasterTechType::ResourceRecover) +
                                 upgrades.Skin(MasterPlayerUpgradeType::ResourceRecover) +
                                 MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Resource) + 100;
    // The income of StartResourceTime minutes at the boosted income rate.
    const float income = static_cast<float>(recover) * 0.01f * static_cast<float>(player.ResourceIncrease()) * 60.0f *
                         static_cast<float>(mode.StartResourceTime());
    // Rounded up, so a fraction of a resource counts as a whole one.
    data.timeAdd = platform::CeilToInt(income);
    // The technology acts as a switch: a sum of 1 or of 50 adds the same StartResourceTech.
    data.techAdd = upgrades.Tech(MasterTechType::KillResource) >= 1 ? mode.StartResourceTech() : 0;
    return data;
}
