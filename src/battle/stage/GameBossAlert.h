#pragma once

#include <functional>

#include "foundation/FromToCurve.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"

// The alert shown on the battle page at the first sight of a boss or when the final monsters come. Its
// own animation ends it: the clip's "OnFinish" destroys the alert and reports once.
class GameBossAlert : public platform::Component {
public:
    // The camera's cut-in while the alert plays: progress, target position and target zoom.
    OrvAsset::FromToCurve cameraCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Vector2 cameraTargetPosition;
    float cameraTargetZoom = 1.0f;
    std::function<void()> onFinish;

    const OrvAsset::FromToCurve& CameraCurve() const { return cameraCurve; }
    platform::Vector2 CameraTargetPosition() const { return cameraTargetPosition; }
    float CameraTargetZoom() const { return cameraTargetZoom; }

    // "GameBossAlert" for templates: "controller", "cameraCurve", "cameraTargetPosition",
    // "cameraTargetZoom". Also registers the clip event.
    static void RegisterComponent();

    void Play(std::function<void()> finish) { onFinish = std::move(finish); }
    // Clip event: the alert's object goes, then the stored callback is called once and forgotten.
    void OnFinish();
};
