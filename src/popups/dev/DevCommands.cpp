/*
 * Turns the text of a developer button into an edit of the player record. Run tries the two
 * tutorial commands first, then an exact match in a table built once, and last reads a "clear_"
 * text as a planet id, so table names such as "clear_main" win over the prefix. Table entries wrap
 * either a UserData call or a helper from here, with their amounts bound in advance. The edits go
 * straight to the UserData passed in; one that it refuses is not reported, and keeping the changes
 * is up to the caller.
 */
#include "popups/dev/DevCommands.h"

#include <charconv>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"
#include "shell/tutorial/TutorialType.h"

namespace {

using Difficulty = MasterDifficultyType;

// A whole decimal number and nothing else.
bool ParseInt(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign or space, and it stops at the first
    // character it can't use: "12x" gives 12 with rest before end and is refused. out may then
    // already hold 12, so use it only when the result is true.
    const auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && rest == end;
}

// The tutorial commands store only a number that names a tutorial.
bool TutorialOf(std::string_view text, std::int32_t& out) {
    // The number must also name a known tutorial, so a mistyped one is not stored as progress.
    // Zero is refused before the lookup.
    return ParseInt(text, out) && out != 0 &&
           TutorialTypes::Find(static_cast<TutorialTypes::Type>(out)) != nullptr;
}

void EveryModule(UserData& user) {
    // A null list adds nothing, and a row without an id passes an empty one. Results are dropped
    // so that one refused module does not stop the rest.
    if (const auto& rows = MasterData::ModuleList()) {
        for (const MasterModule& row : *rows) (void)user.AddModule(row.Id().value_or(""));
    }
}

void EveryItem(UserData& user) {
    if (const auto& rows = MasterData::ItemList()) {
        for (const MasterItem& row : *rows) (void)user.AddItem(row.Id().value_or(""));
    }
}

// Adds the negated balance, so 7 lives become 7 + (-7) = 0 through the same calls that grant them.
void ResetLife(UserData& user) {
    (void)user.ModifyLife(-user.Life());
    (void)user.ModifyHyperCell(-user.HyperCell());
}

void ResetAllPackages(UserData& user) {
    (void)user.SetPremiumPass(false);
    (void)user.SetRewardPass(false);
    if (const auto& rows = MasterData::ShopList()) {
        // Walks the whole shop table, so no list of what was bought is needed.
        for (const MasterShop& row : *rows) user.RemoveElementCheck(row.Id().value_or(""));
    }
    user.SeasonPass().isPremium = false;
}

struct Command {
    std::string name;
    // Receives the record on each call; the shared table thus holds no pointer to a record that a
    // later load may replace.
    std::function<void(UserData&)> run;
};

const std::vector<Command>& Commands() {
    // Built on the first call and kept for the life of the program; later calls return the same
    // list.
    static const std::vector<Command> commands = [] {
        std::vector<Command> list;
        // Serves the UserData calls that take an amount and a text, and passes the text empty. It
        // holds list by reference because it runs only while the table is built; the stored lambda
        // copies modify and amount because it outlives this block.
        auto wallet = [&list](std::string name, ResultCode (UserData::*modify)(int, const std::string&), int amount) {
            list.push_back({std::move(name), [modify, amount](UserData& user) { (void)(user.*modify)(amount, std::string()); }});
        };
        wallet("gold1K", &UserData::ModifyGold, 1000);
        wallet("gold10K", &UserData::ModifyGold, 10000);
        wallet("gold100K", &UserData::ModifyGold, 100000);
        wallet("gold1M", &UserData::ModifyGold, 1000000);
        for (const auto& [prefix, modify] :
             {std::pair{std::string("parts"), &UserData::ModifyParts}, std::pair{std::string("core"), &UserData::ModifyCore},
              std::pair{std::string("dstone"), &UserData::ModifyDStone}}) {
            // Joins prefix and amount into the name: parts1, parts10, parts100 and parts1000, and
            // the same for core and dstone, twelve commands.
            for (const int amount : {1, 10, 100, 1000}) wallet(prefix + std::to_string(amount), modify, amount);
        }
        wallet("life1", &UserData::ModifyLife, 1);
        wallet("hyper_cell1", &UserData::ModifyHyperCell, 1);
        wallet("item_card1", &UserData::ModifyItemCard, 1);
        wallet("item_card10", &UserData::ModifyItemCard, 10);
        wallet("module_card1", &UserData::ModifyModuleCard, 1);
        wallet("module_card10", &UserData::ModifyModuleCard, 10);
        for (const auto& [name, type] : {std::pair{"booster_resource", MasterBoosterType::Resource},
                                         std::pair{"booster_power", MasterBoosterType::Power},
                                         std::pair{"booster_drone", MasterBoosterType::Drone}}) {
            // A plain local for the lambda to copy, since the pair it comes from is gone after the
            // loop.
            const MasterBoosterType booster = type;
            list.push_back({name, [booster](UserData& user) { (void)user.ModifyBoosterTicket(booster, 1); }});
        }
        for (const auto& [name, count] : {std::pair{"level1", 1}, std::pair{"level5", 5}, std::pair{"level10", 10}}) {
            const int levels = count;
            list.push_back({name, [levels](UserData& user) { DevCommands::AddLevel(user, levels); }});
        }
        list.push_back({"all_module", EveryModule});
        list.push_back({"all_item", EveryItem});
        for (const auto& [name, type, perfect] :
             {std::tuple{"clear_main", MasterPlayContentsType::Main, false},
              std::tuple{"clear_main_perfect", MasterPlayContentsType::Main, true},
              std::tuple{"clear_sub", MasterPlayContentsType::Sub, false},
              std::tuple{"clear_sub_perfect", MasterPlayContentsType::Sub, true}}) {
            const MasterPlayContentsType contents = type;
            const bool all = perfect;
            list.push_back({name, [contents, all](UserData& user) { DevCommands::ClearAllPlanet(user, contents, all); }});
        }
        list.push_back({"reset_life", ResetLife});
        list.push_back({"reset_enhance", [](UserData& user) { user.ResetAllEnhancement(); }});
        list.push_back({"reset_upgrade", [](UserData& user) { (void)user.ResetRocketUpgrades(); }});
        list.push_back({"reset_renovation", [](UserData& user) { user.ResetAllRenovation(); }});
        list.push_back({"reset_all_package", ResetAllPackages});
        return list;
    }();
    return commands;
}

constexpr std::string_view kClearPrefix = "clear_";

}  // namespace

bool DevCommands::Run(UserData& user, std::string_view command, std::string_view tutorialText) {
    if (command == "tutorial_check" || command == "tutorial_remove") {
        std::int32_t tutorial = 0;
        // Check stores 100 and remove stores 0 as progress. A number that names no tutorial
        // changes nothing, but the command still counts as handled.
        if (TutorialOf(tutorialText, tutorial)) user.SetTutorialProgress(tutorial, command == "tutorial_check" ? 100 : 0, 0.0f);
        return true;
    }
    for (const Command& each : Commands()) {
        // The whole name must match, case included; if two entries shared a name, the earlier one
        // would run.
        if (each.name != command) continue;
        each.run(user);
        return true;
    }
    if (command.starts_with(kClearPrefix)) {
        // "clear_abc" looks up the planet "abc". An id without a row arrives as an empty view, on
        // which ClearPlanet returns before any edit.
        ClearPlanet(user, MasterData::GetPlanet(std::string(command.substr(kClearPrefix.size()))), false);
        return true;
    }
    return false;
}

void DevCommands::AddLevel(UserData& user, int count) {
    for (int i = 0; i < count; ++i) {
        // Read again on each pass because AddExp changes the level, and with it the row and the
        // experience still missing. If the row asks for 100 and the player has 30, 70 are added.
        const MasterLevel row = MasterData::GetLevel(user.Level());
        const int missing = row.ByteBuffer() ? row.NextExp() - user.Exp() : 0;
        // An empty row counts as 0 missing, so the loop ends at a level without a row, and also
        // when AddExp fails, instead of repeating a step that changes nothing.
        if (missing <= 0 || user.AddExp(missing) != ResultCode::Success) return;
    }
}

void DevCommands::ClearPlanet(UserData& user, const MasterPlanet& planet, bool perfect) {
    if (!planet.ByteBuffer()) return;
    const std::string id = planet.Id().value_or("");
    (void)user.SetPlanetUnlocked(id);
    (void)user.SetPlanetClearStage(id, Difficulty::Easy, planet.TotalStageCount());
    (void)user.SetPlanetClearStage(id, Difficulty::Normal, planet.TotalStageCount());
    (void)user.SetPlanetLandingMission(id, planet.TotalLandingMissionCount());
    (void)user.ClearPlanetCompleteNotice(id);
    (void)user.ClearPlanetWildAndChallengeNotice(id);
    // Bronze is set only where no trophy notice exists yet, so clearing a planet again does not
    // replace a higher one.
    if (user.GetPlanetInfo(id).nt == TrophyType::None) (void)user.SetPlanetTrophyNotice(id, TrophyType::Bronze);

    // A missing stage list is treated as an empty one: the planet's own progress above is still
    // set, and the perfect totals below become 0.
    const std::vector<MasterStage> stages = MasterData::FindAllMainOrSubStage(id).value_or(std::vector<MasterStage>());
    for (const MasterStage& stage : stages) {
        const bool special = stage.IsSpecial();
        const int number = stage.StageNumber();
        (void)user.SetStageCleared(id, special, number, Difficulty::Easy);
        (void)user.SetStageCleared(id, special, number, Difficulty::Normal);
        (void)user.SetStageLandingMissionCleared(id, special, number);
        if (!perfect) continue;
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            (void)user.SetStageRewardScore(id, special, number, difficulty, stage.StarScore());
        }
        (void)user.SetStageCleared(id, special, number, Difficulty::Hard);
        (void)user.SetStageChallengeModeMedal(id, special, number, 4);
    }
    if (perfect) {
        // The totals follow from the stages found, not from the planet's TotalStageCount: 10
        // stages give 30 stars on each difficulty and 50 medals.
        const int count = static_cast<int>(stages.size());
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            (void)user.SetPlanetStar(id, difficulty, 3 * count);
        }
        (void)user.SetPlanetMedal(id, 5 * count);
        for (const TrophyType trophy : {TrophyType::Silver, TrophyType::Gold, TrophyType::Platinum, TrophyType::Diamond}) {
            (void)user.SetPlanetTrophyNotice(id, trophy);
        }
    }
    // An empty next id marks a planet with no successor.
    if (const std::string next = planet.Next().value_or(""); !next.empty()) (void)user.SetPlanetUnlocked(next);
}

void DevCommands::ClearAllPlanet(UserData& user, MasterPlayContentsType contentsType, bool perfect) {
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) {
            // ClearPlanet also unlocks the planet named as next, whatever its contents type, since
            // this filter applies only to the planets cleared.
            if (planet.ContentsType() == contentsType) ClearPlanet(user, planet, perfect);
        }
    }
    // Runs even when the planet list is missing.
    UnlockAllContents(user);
}

void DevCommands::UnlockAllContents(UserData& user) { user.SetUnlockContents(UserData::ContentsType::All); }
