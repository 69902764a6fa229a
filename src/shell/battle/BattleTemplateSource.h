#pragma once

#include "shell/GlobalResourceManager.h"

// The battle's templates (registered by kind, team and id) at the resource manager's paths:
// "Ingame/Unit/<Team>/Prefab/<id>", "Ingame/Building/<Team>/Prefab/<id>", "Ingame/Bullet/Prefab/<id>",
// the skill, effect, magic and system folders, and "Ingame/WallExtra/Prefab/ex_<type>". An id is the
// last segment only, so a path never reaches past its folder.
class BattleTemplateSource {
public:
    static GlobalResourceManager::TemplateSource Make();
};
