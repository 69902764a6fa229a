#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameMagic;

// The authored parts of the summoner, cave, horse and weapon templates, made as named children of the
// magic from one key each: "animator" (a controller path whose clips fire the class's event),
// "firePosition" and "creationPosition" ([x, y]), "firePositions" (a list of [x, y]), the on/off displays
// "toggle", "toggleComplete", "toggleActivated", "toggleSummoning", "toggleDestroyed", the "textCount"
// label, and "installSortingGroups" (how many sorting groups the install look has).
namespace SummonContent {

const std::vector<std::string>& PartKeys();
void MakeParts(GameMagic& magic, const nlohmann::ordered_json& params);
// Problems of the parts' values and of templates that could not work, each naming its key.
void CheckParts(const nlohmann::ordered_json& params, std::vector<std::string>& problems);
// The clip events of these classes: "StartSummon", "OnSummon", "OnMagic", "OnFinish".
void RegisterAnimationEvents();

} // namespace SummonContent
