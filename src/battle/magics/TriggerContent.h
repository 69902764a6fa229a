#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameMagic;
class ToggleComponent;

// The authored parts of the trap templates, made as named children of the magic from one key each:
// "canUseOnlyOnce" (the protocol's flag), "toggle", "fx", "togglePowerOn", "togglePower", "toggleSummon",
// "activationFx" (on/off displays
// and particles), "selectorRadius" (a trigger circle), "firePositions" ([x, y] or [x, y, degrees] each),
// "lasers" ([x, y, degrees, length] each) and "animator" (a controller path, which must fire the trap's
// event).
namespace TriggerContent {

const std::vector<std::string>& PartKeys();
void MakeParts(GameMagic& magic, const nlohmann::ordered_json& params);
// Problems of the parts' values, each naming its key.
void CheckParts(const nlohmann::ordered_json& params, std::vector<std::string>& problems);
// The clip events the traps' animators call.
void RegisterAnimationEvents();
// An on/off display child of the magic, named.
ToggleComponent* MakeToggle(GameMagic& magic, const char* name);

} // namespace TriggerContent
