#include "BattleContentSetup.h"

#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/StandInStage.h"
#include "battle/skills/SkillContent.h"

bool RegisterBattleContent(std::string& error) {
    std::string reason;
    if (!GameScene::Register(&reason)) {
        error = "the battle scene cannot be read: " + reason;
        return false;
    }
    if (!GameTemplates::RegisterBundled(&reason)) {
        error = "the battle templates cannot be read: " + reason;
        return false;
    }
    // The skill classes and templates, so the bundled skill texts give skills.
    if (!SkillContent::RegisterBundledTemplates(&reason)) {
        error = "the skill templates cannot be read: " + reason;
        return false;
    }
    StandInStage::RegisterTemplates();
    return true;
}
