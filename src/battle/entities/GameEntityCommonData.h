#pragma once

// The one shared asset of entity looks and timings, as far as the battle reads it yet; the values are
// those of a new asset.
struct GameEntityCommonData {
    float hitLight = 0.7f;
    float deadCurveTime = 0.0f; // seconds
    // The directed sequence of a boss cleared by the clearing blast.
    float bossAfterDuration = 1.0f;
    // The directed sequence of a monster fusion.
    float fusionDirectingDuration = 1.0f;
    float buildingFusionRemoveDuration = 1.0f;
    float buildingFusionCreationDuration = 1.0f;
    float attackDelayChance = 0.3f;
};
