#pragma once

#include <string>

#include "battle/manager/GameSystem.h"
#include "foundation/FromToCurve.h"

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class Transform;
} // namespace platform
class GameFieldMagic;

// The battle camera system as the manager sees it; the stage subsystem's GameCamera derives from it.
class IGameCamera : public GameSystem {
public:
    enum class FilterType : int { None = 0, Color = 2, Vignetting = 5 };
    // One authored filter record (field magics list them, the guardian holds one): only Color records
    // act; `data` is a JSON object of the colour filter's parameters by name, `curve` how long they hold.
    struct FilterData {
        FilterType type = FilterType::None;
        std::string data;
        OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::Default();
    };

    // A world position raised above the view: x unchanged, y the larger of y + offset and 2 units above the
    // view's top edge, taken from the system's half size (not the live size a close-up shrinks). Without a
    // system or a battle camera only the offset applies.
    static platform::Vector2 TopAdjust(const IGameCamera* camera, platform::Vector2 position, float offset);

    // The camera that turns a screen point at depth 0 into a world position; may be null.
    virtual platform::Camera* BattleCamera() const = 0;
    // The camera the battle's interface is drawn with; may be null.
    virtual platform::Camera* UiCamera() const = 0;
    // The view's half size in world units; by default the battle camera's live size (0 without one).
    virtual platform::Vector2 ViewExtends() const;
    // Starts the stage-closing camera routine.
    virtual void CloseAnimation() = 0;
    // The shake power becomes the larger of its current value and 0.33 x power.
    virtual void Shake(float power) { (void)power; }
    // A maintained shake: its power becomes the larger of its value and 0.33 x power until FinishShake,
    // which ends it with a one-off shake of 0.33 x the power it had.
    virtual void StartShake(float power) { (void)power; }
    virtual void FinishShake() {}
    // Turns a field or weather magic's ground tint and filters on or off.
    virtual void SetFilter(GameFieldMagic* magic, bool enable) { (void)magic, (void)enable; }
    virtual void SetFilter(const FilterData& data, bool enable) { (void)data, (void)enable; }
    // The stage's scripted views: the player's zoom (larger is closer), set without limits by the final
    // monsters' cut-in, and the stage-clear animation. The cut-in moves the system's own object.
    virtual float ZoomValue() const { return 1.0f; }
    // The player's settings, changed during a battle from its pause menu.
    virtual void OnRefreshGameScrollSpeedSetting(float value) { (void)value; }
    virtual void OnRefreshEnhancedWaterSetting(bool on) { (void)on; }
    virtual void SetZoom(float value) { (void)value; }
    virtual void ClearAnimation() {}
    // What the battle UI system asks of the camera: bring a position into view (moving just enough),
    // and the skill-cast close-up on a target with a blend time and a camera size, and its end.
    virtual void Adjust(platform::Vector3 position) { (void)position; }
    virtual void StartSkillAnimation(platform::Transform* target, float lerpTime, float orthographicSize) {
        (void)target, (void)lerpTime, (void)orthographicSize;
    }
    virtual void EndSkillAnimation() {}
};
