#pragma once

#include <memory>
#include <vector>

#include "foundation/FromToCurve.h"
#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Path;
} // namespace platform

// A route drawn on the field (the monsters' way to the core) as fading lines with an effect at its end.
// Everything runs in real time, so the lines animate while the battle is paused or slowed. A line that is
// not permanent frees itself when its alpha curve has run; any line frees itself at the end of its removal.
class GamePathLine : public platform::Component, public OrvAsset::Poolable {
public:
    // Authored: every line is drawn along the same points; the effect stands at the last point.
    std::vector<platform::Ref<platform::LineRenderer>> lineRenderers;
    platform::Ref<platform::GameObject> fxLastPoint;
    // Opacity over the line's life; its duration is the life of a line that is not permanent.
    OrvAsset::FromToCurve alphaCurve = OrvAsset::FromToCurve::DefaultLinearReverse();
    bool isPermanent = false;
    // Opacity factors of the creation and the removal; the removal's duration ends the line.
    OrvAsset::FromToCurve creatingCurve = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromToCurve removingCurve = OrvAsset::FromToCurve::DefaultLinearReverse();

    // "GamePathLine" for templates: "isPermanent", "alphaCurve", "creatingCurve", "removingCurve"
    // (curve records), "lines" (child names; every line renderer below it when absent) and "fxLastPoint"
    // (a child name).
    static void RegisterComponent();

    // Draws the path and shows the line; a missing or failed path, or one without points, leaves the
    // line as it was. On a line being removed it cancels the removal.
    void Set(const std::shared_ptr<platform::Path>& path, bool useCreatingAnim);
    // Starts the removal; the line frees itself when it ends.
    void Remove();
    // Hidden and free at once.
    void Release();
    // One frame of real time.
    void Step(float deltaTime);

    bool IsUsing() const override { return isUsing; }
    bool IsPermanent() const { return isPermanent; }
    bool IsRemoving() const { return isRemoving; }
    bool IsCreating() const { return isCreating; }
    bool UsedCreatingAnim() const { return usedCreatingAnim; }
    // The opacity last applied.
    float Alpha() const { return alpha; }
    const std::vector<platform::Vector3>& Points() const { return points; }

protected:
    void Update() override;

private:
    void ApplyAlpha();
    void Free();

    std::vector<platform::Ref<platform::ParticleSystem>> fxLastPoints;
    std::vector<platform::Vector3> points;
    float time = 0.0f;
    float creatingTime = 0.0f;
    float removingTime = 0.0f;
    float alpha = -1.0f;
    bool isUsing = false;
    bool isCreating = false;
    bool isRemoving = false;
    bool usedCreatingAnim = false;
    bool isInitialized = false;
};
