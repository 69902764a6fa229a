#pragma once

#include <string>
#include <string_view>

#include "foundation/FromTo01Curve.h"
#include "foundation/FromToCurve.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"

// The one shared asset of entity looks and timings: hit flash curves by size, the death animation,
// the lengths of the directed boss, fusion and building-fusion sequences, the chance of a hesitant
// attack, the physics material of every body and the materials of the entity looks. The defaults are
// those of a new asset; the bundled asset is content/battle/entity_common_data.json.
struct GameEntityCommonData {
    OrvAsset::FromToCurve hitCurve{nullptr, 0.0f, 0.0f, 0.0f};
    OrvAsset::FromToCurve hitCurveLarge{nullptr, 0.0f, 0.0f, 0.0f};
    OrvAsset::FromToCurve hitCurveBoss{nullptr, 0.0f, 0.0f, 0.0f};
    // Peak of the hit flash.
    float hitLight = 0.7f;
    float deadCurveTime = 0.0f; // seconds
    OrvAsset::FromTo01Curve deadScaleCurve;
    OrvAsset::FromTo01Curve deadAlphaCurve;
    // The directed sequence of a boss cleared by the clearing blast.
    float bossAfterDuration = 1.0f;
    // The directed sequence of a monster fusion.
    float fusionDirectingDuration = 1.0f;
    float buildingFusionRemoveDuration = 1.0f;
    float buildingFusionCreationDuration = 1.0f;
    platform::PhysicsMaterial2D physicsMaterial;
    // Not read by the battle.
    OrvAsset::FromTo01Curve flyingCurve;
    // After each attack, the chance (0..1) that the next one waits an extra random attack delay.
    float attackDelayChance = 0.3f;
    platform::MaterialPtr defaultMaterial;
    platform::MaterialPtr defaultEntityMaterial;
    platform::MaterialPtr bluePrintMaterial;
    platform::MaterialPtr buildingMaterial;
    platform::MaterialPtr interactionMaterial;
    platform::MaterialPtr missionMaterial;
    platform::MaterialPtr stencilMask;
    platform::MaterialPtr stencilDrawer;

    const OrvAsset::FromToCurve& HitCurve() const { return hitCurve; }
    const OrvAsset::FromToCurve& HitCurveLarge() const { return hitCurveLarge; }
    const OrvAsset::FromToCurve& HitCurveBoss() const { return hitCurveBoss; }
    float HitLight() const { return hitLight; }
    float DeadCurveTime() const { return deadCurveTime; }
    const OrvAsset::FromTo01Curve& DeadScaleCurve() const { return deadScaleCurve; }
    const OrvAsset::FromTo01Curve& DeadAlphaCurve() const { return deadAlphaCurve; }
    float BossAfterDuration() const { return bossAfterDuration; }
    float FusionDirectingDuration() const { return fusionDirectingDuration; }
    float BuildingFusionRemoveDuration() const { return buildingFusionRemoveDuration; }
    float BuildingFusionCreationDuration() const { return buildingFusionCreationDuration; }
    const platform::PhysicsMaterial2D& PhysicsMaterial() const { return physicsMaterial; }
    const OrvAsset::FromTo01Curve& FlyingCurve() const { return flyingCurve; }
    float AttackDelayChance() const { return attackDelayChance; }
    const platform::MaterialPtr& DefaultMaterial() const { return defaultMaterial; }
    const platform::MaterialPtr& DefaultEntityMaterial() const { return defaultEntityMaterial; }
    const platform::MaterialPtr& BluePrintMaterial() const { return bluePrintMaterial; }
    const platform::MaterialPtr& BuildingMaterial() const { return buildingMaterial; }
    const platform::MaterialPtr& InteractionMaterial() const { return interactionMaterial; }
    const platform::MaterialPtr& MissionMaterial() const { return missionMaterial; }
    const platform::MaterialPtr& StencilMask() const { return stencilMask; }
    const platform::MaterialPtr& StencilDrawer() const { return stencilDrawer; }

    // Reads an authored asset (curves as keys with from, to and duration; materials by name) over the
    // defaults; false, with the reason naming the key, when the text is not one.
    static bool FromJsonText(std::string_view text, GameEntityCommonData& out, std::string* error = nullptr);
    // content/battle/entity_common_data.json; the defaults when it cannot be read (the reason logged).
    static GameEntityCommonData LoadBundled();
};
