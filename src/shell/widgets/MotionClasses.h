#pragma once

// The scene and interface helpers in object layouts: "WavySprite" (divisionsX, divisionsY,
// waveFrequency, waveForce, waveSpeed, sortingLayer: a layer name, orderInLayer),
// "ParticleScaleMatcher" (target: a path, sizeReference: [x, y]), "ParticleSystemGroup",
// "AlphaCurveSprite" (sprite: a path, curve, useGlobalTime, useUnscaledTime), "PoolableAlphaImage"
// (image: a path, mainCurve), "AutoHideImage" (turnOnTime, turnOffTime, maintainTime),
// "AnimatorTimeAdjust" (stateName, timeOffset), "PoolableAnimator", "AnimationEvent" (target: a path),
// "ContentsArt" (images: paths) and "RandomPosition" (x, y, z: [min, max]). Curves are curve records.
class MotionClasses {
public:
    // Called while the shell's classes are added.
    static void Add();
};
