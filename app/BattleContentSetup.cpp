#include "BattleContentSetup.h"

#include <memory>

#include "battle/casters/CasterContent.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/skills/SkillContent.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageContent.h"
#include "battle/stage/generation/GameStageGeneratorService.h"
#include "battle/stage/generation/StageResourceReader.h"
#include "platform/physics/LayerMask.h"

void NameBattleLayers() {
    using platform::LayerMask;
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Wall");
    LayerMask::SetLayerName(10, "Object");
    LayerMask::SetLayerName(11, "Unit");
    LayerMask::SetLayerName(12, "Building");
    LayerMask::SetLayerName(13, "EntityTarget");
    LayerMask::SetLayerName(14, "PathBlock");
}

bool RegisterBattleContent(std::string& error) {
    // Before the scene: its path graphs name their obstacle layers.
    NameBattleLayers();
    std::string reason;
    // The stage's classes first: they replace the scene's null effector and path finding.
    if (!StageContent::RegisterBundledTemplates(&reason)) {
        error = "the stage templates cannot be read: " + reason;
        return false;
    }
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
    if (!MagicContent::RegisterBundledTemplates(&reason)) {
        error = "the magic templates cannot be read: " + reason;
        return false;
    }
    // The monsters that carry a caster: their unit templates take the plain ones' places once the caster
    // classes exist (the libraries below the casters read the plain ones).
    CasterContent::RegisterComponents();
    if (!RegisterContentFile("battle/caster_templates.json", &GameTemplates::RegisterFromText, &reason)) {
        error = "the caster monsters' templates cannot be read: " + reason;
        return false;
    }
    InstallStageResourceReader();
    // Authored stages are their layouts; expeditions and operations play on generated ones.
    GameStageLayouts::RegisterTemplates();
    BattleServices::SetStageGenerator(std::make_unique<GameStageGeneratorService>());
    return true;
}
