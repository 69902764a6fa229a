#pragma once

#include <string>

// Registers what a battle is made of, from the bundled content: the physics layers, the battle scene, the
// battle templates, the skill, magic and stage classes and templates, the stage resources' reader and the
// authored stage layouts. False with the reason in `error` when a file is bad.
bool RegisterBattleContent(std::string& error);

// The physics layers the battle's colliders, tilemaps and queries name. Set before the first battle
// starts: it computes its layer masks once from these names.
void NameBattleLayers();
