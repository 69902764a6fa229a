#pragma once

#include <string>

// The stage's scene classes and bundled templates.
class StageContent {
public:
    // "GameMonsterPortal", "GamePathLine", "PoolableParticle" and "GameEffector" (in place of the null
    // effector) for scenes and templates.
    static void RegisterComponents();
    // The classes, then the templates of <content>/stage/templates.json; false, with the reason, when
    // the file cannot be read or is not a template list.
    static bool RegisterBundledTemplates(std::string* error = nullptr);
};
