/*
 * Binds component names used in scene and template data to the code that builds them, then loads
 * the bundled templates. Most classes register themselves, while the small poolable ones are built
 * by lambdas here from their JSON parameters. Registration comes before loading, so that the names
 * are known when the template files are handled.
 */
#include "battle/stage/StageContent.h"

#include "battle/manager/ContentFile.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameBossAlert.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameFinalMonster.h"
#include "battle/stage/GameMarkContent.h"
#include "battle/stage/GameIndicators.h"
#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameMonsterPortal.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GameDropAnimations.h"
#include "battle/stage/GameMapDressing.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GamePlayerShip.h"
#include "battle/stage/GamePlayerAnimator.h"
#include "battle/stage/StageMissionMagics.h"
#include "foundation/PoolableAlphaSprite.h"
#include "foundation/PoolableParticle.h"
#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"

void StageContent::RegisterComponents() {
    GameMonsterPortal::RegisterComponents();
    GameEffector::RegisterComponent();
    GameCamera::RegisterComponent();
    GameScene::RegisterComponent("PoolableParticle", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* system = object.AddComponent<platform::ParticleSystem>();
        // Looping is turned off so that the effect has an end; its length is the authored
        // "duration", or 1 second without one.
        system->SetLoop(false);
        system->SetDuration(params.value("duration", 1.0f));
        object.AddComponent<OrvAsset::PoolableParticle>()->SetParticleSystem(system);
    });
    GameMarkContent::RegisterComponents();
    GameScene::RegisterComponent("PoolableSceneObject", [](platform::GameObject& object, const nlohmann::ordered_json&) {
        object.AddComponent<PoolableSceneObject>();
    });
    // A flash fading out over "duration" seconds: the sprite of its "sprite" child, else its own.
    GameScene::RegisterComponentAfterChildren("PoolableAlphaSprite", [](platform::GameObject& object,
                                                                        const nlohmann::ordered_json& params) {
        // This needs the variant that runs after the children are built, because Find below looks
        // up a child by name and would miss one not yet created.
        auto* flash = object.AddComponent<PoolableAlphaSprite>();
        // The curve's present duration is passed as the fallback, so a template without "duration"
        // keeps the component's own default.
        flash->mainCurve.duration = params.value("duration", flash->mainCurve.duration);
        platform::Transform* child = object.GetTransform().Find(params.value("sprite", std::string("Sprite")));
        // A missing child is not an error: the flash then uses the renderer on its own object.
        // Without a "sprite" parameter the child looked for is "Sprite".
        platform::GameObject& holder = child != nullptr ? child->GetGameObject() : object;
        flash->sprite = holder.GetComponent<platform::SpriteRenderer>();
    });
    // The landing, boss and finish animations.
    GamePlayerAnimator::RegisterComponent();
    GameBossAlert::RegisterComponent();
    GameHelpBubble::RegisterComponent();
    GameFinalMonster::RegisterComponent();
    GameDropBox::RegisterComponent();
    GameDropItem::RegisterComponent();
    // The layouts' grass, props and authoring markers.
    GameGrass::RegisterComponents();
    // The battle's path graphs, and the mission objects the magics do not have yet.
    GamePathFinding::RegisterComponent();
    RegisterMissionMagicComponents();
    // The map dresser in place of none.
    GameLandscaper::RegisterComponent();
    // The Spaceship stages' station and pirate ships.
    GamePlayerShip::RegisterComponents();
    GamePirateShip::RegisterComponent();
}

// The files load in order and the && stops at the first failure, so a bad templates.json means
// boss_templates.json is not tried and the error concerns the first file. The component
// registrations stay in place after a failure.
bool StageContent::RegisterBundledTemplates(std::string* error) {
    RegisterComponents();
    return RegisterContentFile("stage/templates.json", &GameTemplates::RegisterFromText, error) &&
           RegisterContentFile("stage/boss_templates.json", &GameTemplates::RegisterFromText, error);
}
