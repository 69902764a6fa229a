#pragma once

#include <string>

// The stage's scene classes and bundled templates.
class StageContent {
public:
    // "GameMonsterPortal", "GamePathLine", "PoolableParticle", "GameEffector" (in place of the null
    // effector) and the animated system objects ("GamePlayerAnimator", "GameBossAlert",
    // "GameFinalMonster") and "GameLandscaper" for scenes and templates.
    static void RegisterComponents();
    // The classes, then the templates of <content>/stage/templates.json and boss_templates.json; false,
    // with the reason, when a file cannot be read or is not a template list.
    static bool RegisterBundledTemplates(std::string* error = nullptr);
};
