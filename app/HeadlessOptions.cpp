/*
 * Turns command-line text into the launch record of a battle, in two stages. Read takes one option
 * at a time, checks its form without the master data and stores it in the fields; BuildSetting
 * then resolves the stored names and numbers to enum values and rows, so the master data has to be
 * loaded before it runs. Contents are resolved before the mode and the mode before an operation,
 * since each decides how the next is looked up. BuildSetting stops at the first choice it cannot
 * resolve and puts the reason in error.
 */
#include "HeadlessOptions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "OptionValues.h"
#include "masterdata/MasterData.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so the cast keeps bytes above 127
    // valid where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Empty items are dropped: "Speed,,Revival," gives Speed and Revival, and an empty text gives an
// empty list. Blanks around a comma stay part of the item.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // start may equal the size after a trailing comma; substr still accepts that position and
    // yields an empty item, and the missing next comma ends the loop.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) items.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

// Accepts a text only when strtol consumes all of it: "12" passes, "12x" and "" fail. A number
// beyond long comes back as the nearest limit of long, which the ranges used in Read refuse. On
// failure out keeps its value.
bool ReadInt(const std::string& text, long min, long max, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}

// The enum value whose schema name equals the text, ignoring case.
template <class E, size_t N> std::optional<E> FindByName(const E (&values)[N], const char* (*name)(E), std::string_view text) {
    // Both sides are lowered, so the capitals of the schema names do not matter, but the whole
    // name must match. The first match in the array wins.
    for (E value : values) {
        if (Lower(name(value)) == Lower(text)) return value;
    }
    return std::nullopt;
}

} // namespace

HeadlessOptions::Parse HeadlessOptions::Read(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    // Both helpers take i by reference, so the option's value is consumed together with the
    // option.
    auto value = [&](std::string& out) { return OptionValues::Text(argc, argv, i, out); };
    auto number = [&](long min, long max, int& out) { return OptionValues::WholeNumber(argc, argv, i, min, max, out); };
    bool ok = true;
    if (arg == "--contents") {
        ok = value(contents);
    } else if (arg == "--mode") {
        ok = value(mode);
    } else if (arg == "--difficulty") {
        ok = value(difficulty);
    } else if (arg == "--planet") {
        ok = value(planet);
    } else if (arg == "--stage") {
        ok = number(1, 999, stage);
    } else if (arg == "--tutorials") {
        tutorials = true;
    } else if (arg == "--lobby-tutorial") {
        // The lobby's tutorial needs the tutorials switched on, so this option sets both flags,
        // whatever the order of the options.
        lobbyTutorial = true;
        tutorials = true;
    } else if (arg == "--special") {
        special = true;
    } else if (arg == "--expedition") {
        std::string text;
        ok = value(text);
        // "3:12" splits at index 1 into area 3 and level 12. The npos test has to come first: npos
        // + 1 wraps to 0, and a text without a colon would otherwise be read whole as the level.
        const size_t colon = text.find(':');
        if (ok && (colon == std::string::npos || !ReadInt(text.substr(0, colon), 0, 999, expeditionArea) ||
                   !ReadInt(text.substr(colon + 1), 0, 999, expeditionLevel))) {
            std::fprintf(stderr, "game: --expedition wants AREA:LEVEL, not '%s'\n", text.c_str());
            ok = false;
        }
    } else if (arg == "--operation") {
        ok = number(0, 999, operationLevel);
    } else if (arg == "--seed") {
        // The lowest 32-bit int is written as a subtraction because 2147483648 does not fit a
        // 32-bit long and so cannot simply be negated there.
        ok = number(-2147483647L - 1, 2147483647L, seed);
    } else if (arg == "--challenge" || arg == "--booster") {
        // The list is assigned, not appended: a second use of the same option replaces the first.
        // The names are not checked until BuildSetting.
        std::string text;
        ok = value(text);
        (arg == "--challenge" ? challenges : boosters) = SplitList(text);
    } else if (arg == "--game-index") {
        ok = number(0, 2, gameIndex);
    } else if (arg == "--resource") {
        ok = number(0, 1000000, resource);
    } else if (arg == "--time-limit") {
        ok = number(1, 86400, timeLimit);
    } else if (arg == "--landing") {
        std::string text;
        ok = value(text);
        const size_t comma = text.find(',');
        // The coordinates are read into locals so that landing is set only when both are good;
        // "5,x" leaves it as it was.
        int x = 0;
        int y = 0;
        if (ok && (comma == std::string::npos || !ReadInt(text.substr(0, comma), -100000, 100000, x) ||
                   !ReadInt(text.substr(comma + 1), -100000, 100000, y))) {
            std::fprintf(stderr, "game: --landing wants X,Y, not '%s'\n", text.c_str());
            ok = false;
        }
        if (ok) landing = OrvAsset::Point{x, y};
    } else if (arg == "--no-build") {
        build = false;
    } else if (arg == "--deck") {
        std::string text;
        ok = value(text);
        deck = SplitList(text);
    } else if (arg == "--weapon") {
        ok = value(weapon);
    } else if (arg == "--reserve") {
        ok = number(0, 1000000, reserve);
    } else if (arg == "--trace") {
        std::string text;
        ok = value(text);
        for (const std::string& kind : SplitList(text)) {
            // Ends the loop on a missing value or after the first unknown kind, so at most one
            // kind is reported.
            if (!ok) break;
            if (kind == "sound" || kind == "all") {
                traceSound = true;
            } else {
                std::fprintf(stderr, "game: --trace knows sound and all, not '%s'\n", kind.c_str());
                ok = false;
            }
        }
    } else {
        // Reached before any field or i has changed, so the same argument can still be offered to
        // another reader.
        return Parse::NotMine;
    }
    return ok ? Parse::Read : Parse::Bad;
}

std::optional<GameSetting> HeadlessOptions::BuildSetting(std::string& error) const {
    GameSetting setting;
    const auto contentsType = FindByName(MasterSchema::EnumValuesMasterPlayContentsType(), MasterSchema::EnumNameMasterPlayContentsType, contents);
    // The enum has a None value that a typed name could match; it is refused like an unknown name.
    // Mode and difficulty follow the same rule.
    if (!contentsType || *contentsType == MasterPlayContentsType::None) {
        error = "unknown contents '" + contents + "'";
        return std::nullopt;
    }
    setting.playContents = *contentsType;
    // An empty mode follows from the contents: operation alone becomes "deepexpedition", and main
    // or sub becomes "standard". The derived name then passes through the same lookup as a typed
    // one, and the error messages quote it.
    std::string modeName = mode;
    if (modeName.empty()) {
        modeName = *contentsType == MasterPlayContentsType::Expedition ? "expedition"
                   : *contentsType == MasterPlayContentsType::Operation ? "deepexpedition"
                                                                         : "standard";
    }
    const auto modeType = FindByName(MasterSchema::EnumValuesMasterGameModeType(), MasterSchema::EnumNameMasterGameModeType, modeName);
    if (!modeType || *modeType == MasterGameModeType::None) {
        error = "unknown mode '" + modeName + "'";
        return std::nullopt;
    }
    setting.gameMode = *modeType;
    const auto difficultyType = FindByName(MasterSchema::EnumValuesMasterDifficultyType(), MasterSchema::EnumNameMasterDifficultyType, difficulty);
    if (!difficultyType || *difficultyType == MasterDifficultyType::None) {
        error = "unknown difficulty '" + difficulty + "'";
        return std::nullopt;
    }
    setting.difficulty = *difficultyType;
    setting.seed = seed;
    setting.gameIndex = gameIndex;
    setting.resource = resource;

    // The contents choose which master row the launch needs. Options for the other kinds are
    // ignored here, so an area and level given with main contents have no effect.
    switch (setting.playContents) {
    case MasterPlayContentsType::Main:
    case MasterPlayContentsType::Sub:
        if (auto stageRow = MasterData::FindStage(planet, stage, special)) {
            setting.masterStage = *stageRow;
        } else {
            error = "no stage " + std::to_string(stage) + (special ? " (special)" : "") + " on planet " + planet;
            return std::nullopt;
        }
        break;
    case MasterPlayContentsType::Expedition:
        setting.masterExpedition = MasterData::FindExpedition([this](const MasterExpedition& row) {
            return row.Area() == expeditionArea && row.Level() == expeditionLevel;
        });
        // A row without a buffer is how a failed search shows; reading its fields would have no
        // data behind it.
        if (setting.masterExpedition.ByteBuffer() == nullptr) {
            error = "no expedition of area " + std::to_string(expeditionArea) + " and level " +
                    std::to_string(expeditionLevel);
            return std::nullopt;
        }
        break;
    default: {
        // Contents other than main, sub and expedition land here, and the mode picks the table
        // that the level is searched in.
        const int level = operationLevel;
        switch (setting.gameMode) {
        case MasterGameModeType::DeepExpedition:
            setting.masterOperation =
                MasterData::FindDeepExpedition([level](const MasterDeepExpedition& row) { return row.Level() == level; });
            break;
        case MasterGameModeType::StrongholdDefense:
            setting.masterOperation = MasterData::FindStrongholdDefense(
                [level](const MasterStrongholdDefense& row) { return row.Level() == level; });
            break;
        case MasterGameModeType::TrojanHorse:
            setting.masterOperation =
                MasterData::FindTrojanHorse([level](const MasterTrojanHorse& row) { return row.Level() == level; });
            break;
        // Other modes, such as standard, search no table and leave masterOperation as constructed
        // for the check that follows.
        default: break;
        }
        if (!setting.HasOperation<MasterDeepExpedition>() && !setting.HasOperation<MasterStrongholdDefense>() &&
            !setting.HasOperation<MasterTrojanHorse>()) {
            error = "no " + modeName + " operation of level " + std::to_string(level);
            return std::nullopt;
        }
        break;
    }
    }

    if (!challenges.empty()) {
        // The list is created only when names were given, so a launch without challenges keeps
        // challengeModes unset, not empty. Boosters work the same way.
        setting.challengeModes.emplace();
        for (const std::string& name : challenges) {
            const auto type = FindByName(MasterSchema::EnumValuesMasterChallengeType(), MasterSchema::EnumNameMasterChallengeType, name);
            // An unknown name gets a default row, which has no buffer, so the one test below
            // catches both an unknown name and a type without a row.
            const MasterChallengeMode row = type ? MasterData::GetChallengeMode(*type) : MasterChallengeMode();
            if (row.ByteBuffer() == nullptr) {
                error = "no challenge mode '" + name + "'";
                return std::nullopt;
            }
            // Rows keep the order of the names, and a name given twice is added twice.
            setting.challengeModes->push_back(row);
        }
    }
    if (!boosters.empty()) {
        setting.boosters.emplace();
        for (const std::string& name : boosters) {
            const auto type = FindByName(MasterSchema::EnumValuesMasterBoosterType(), MasterSchema::EnumNameMasterBoosterType, name);
            const auto& map = MasterData::BoosterMap();
            const MasterBooster* row = nullptr;
            // The map is tested before use because it may be unset. row points into it only until
            // the copy is pushed below.
            if (type && map) {
                const auto found = map->find(*type);
                if (found != map->end()) row = &found->second;
            }
            if (row == nullptr) {
                error = "no booster '" + name + "'";
                return std::nullopt;
            }
            setting.boosters->push_back(*row);
        }
    }
    return setting;
}
