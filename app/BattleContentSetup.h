#pragma once

#include <string>

// Registers what a battle is made of, from the bundled content: the battle scene, the battle templates,
// the skill classes and templates and the stages. False with the reason in `error` when a file is bad.
bool RegisterBattleContent(std::string& error);
