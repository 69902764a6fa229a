#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/IGameCamera.h"
#include "foundation/FromToCurve.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/SafeCoroutine.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/math/Random.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class ChromaticAberrationFilter;
class ColorAdjustFilter;
class GameObject;
class GlowFilter;
class GrayscaleFilter;
class HexagonOverlayFilter;
class Transform;
} // namespace platform

// The battle's view: an orthographic camera rig sized from the stage and the screen, moved by the battle
// page's drag and scroll with a rubber band, shaken, animated for close-ups, the clear and the exit, and
// the owner of the post-effect filters. It works on real time, so it keeps moving while the battle is paused;
// its drift and shake draws come from a generator of its own, never from the battle's.
class GameCamera final : public IGameCamera {
public:
    static constexpr float SHAKE_FACTOR = 0.33f;
    // The seed of the camera's own generator.
    static constexpr int RANDOM_SEED = 150;

    // The rig (scene references).
    platform::Ref<platform::Transform> upperPivot;
    platform::Ref<platform::Transform> pivot;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::Camera> highlightCamera;
    std::vector<platform::Ref<platform::Camera>> otherCameras;

    // Authored values.
    float scrollSpeed = 3.0f;
    OrvAsset::MinMaxFloat zoomRange;
    float restoreSpeed = 1.0f;
    float restrictFactor = 0.5f;
    platform::Vector2 screenAdjust;
    OrvAsset::FromToCurve adjustCurve = OrvAsset::FromToCurve::Default();
    float largeShakingUpdatePeriod = 0.1f;
    float largeShakingUpdateChance = 0.2f;
    float largeShakingSize = 1.0f;
    float largeShakingAccel = 1.0f;
    float shakeAttenuation = 2.0f;
    int shakeFrame = 60;
    float skillOrthoLerp = 5.0f;
    OrvAsset::FromToCurve clearCurve = OrvAsset::FromToCurve::Default();
    float closeOutSpeed = 2.0f;
    OrvAsset::FromToCurve clearCenterCurveSpaceship = OrvAsset::FromToCurve::Default();
    OrvAsset::FromToCurve clearFlyCurveSpaceship = OrvAsset::FromToCurve::Default();
    float defaultZoomMobile = 0.0f;
    platform::Ref<platform::ChromaticAberrationFilter> filterChromatical;
    platform::Ref<platform::HexagonOverlayFilter> filterSuperHexagon;
    platform::Color filterSuperHexagonNormalColor = platform::Color::White();
    platform::Color filterSuperHexagonSpecialColor = platform::Color::White();
    platform::Ref<platform::GrayscaleFilter> filterGrayscale;
    float grayscaleApply = 1.0f;
    platform::Ref<platform::GlowFilter> filterGroundGlow;
    platform::Ref<platform::ColorAdjustFilter> filterColor;

    // Run-time state.
    bool IsMoving = false;
    platform::Vector2 Extends;
    platform::Vector3 defaultPosition;
    float orthographicSizeDefault = 5.0f;
    float orthographicSizeMax = 3.4028235e38f;
    float orthographicSizeOffset = 0.0f;
    float zoom = 0.0f;
    float gameScrollSpeed = 1.0f;
    bool isLargeShaking = false;
    float largeShakingUpdate = 0.0f;
    platform::Vector2 largeShakingTarget;
    platform::Vector2 largeShakingVelocity;
    float shakeTime = 0.0f;
    float shakeTimeSlice = 1.0f / 60.0f;
    float shakePower = 0.0f;
    float maintainedShakePower = 0.0f;
    bool isAdjustMove = false;
    OrvAsset::SafeCoroutine adjustRoutine;
    bool isGrayscale = false;
    float animationOffsetSize = 0.0f;
    bool isSkillAnimation = false;
    platform::Ref<platform::Transform> skillCameraTransform;
    float skillCameraLerpTime = 0.0f;
    float skillCameraLerpTimeCounter = 0.0f;
    float skillOrthographicSizeOriginnal = 0.0f;
    float skillOrthographicSize = 0.0f;
    bool isClearAnimation = false;
    // The clear's zoom-out and the Spaceship clear's centre-and-fly, stopped by a restart.
    platform::RoutineHandle clearRoutine;
    platform::RoutineHandle flyRoutine;

    // The planet's water glow (threshold, intensity); a planet without a water setting gives 0 and 0.
    // By default the landscaper's water settings; tests may install a source of their own (null restores it).
    using WaterGlowSource = std::function<std::pair<float, float>(const std::string& planetId)>;
    static void SetWaterGlowSource(WaterGlowSource source);

    // Registers the class for the battle scene ("GameCamera", made after its children: the rig is read by
    // object paths below the camera's object).
    static void RegisterComponent();
    // Reads the authored values and the rig from scene parameters; false with the reason on a bad value
    // (the values before it stay applied).
    bool ReadParameters(const nlohmann::ordered_json& params, std::string* error);

    platform::Camera* BattleCamera() const override;
    platform::Camera* UiCamera() const override;
    platform::Vector2 ViewExtends() const override { return Extends; }
    platform::Camera* Camera() const { return BattleCamera(); }
    platform::Camera* UICamera() const { return UiCamera(); }
    float ScrollSpeed() const { return scrollSpeed; }
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    platform::Routine ReadyRoutine() override;
    void OnGameStart() override;
    void OnStartLand(OrvAsset::Point point) override;

    void RefreshSize();
    void Zoom(float amount);
    float ZoomValue() const override { return zoom; }
    void SetZoom(float value) override;
    void Scroll(platform::Vector2 delta);
    void Move(platform::Vector2 delta);
    void Adjust(platform::Vector3 position) override;
    void Adjust(platform::Vector2 target);
    platform::Vector2 TopAdjust(platform::Vector2 position, float offset) const;

    void SetFilter(GameFieldMagic* magic, bool enable) override;
    void SetFilter(const FilterData& data, bool enable) override;
    void SetGrayscale(bool on) { isGrayscale = on; }
    void SetHighlight(bool on);
    void DisableFilter();
    void OnRefreshGameScrollSpeedSetting(float value) override { gameScrollSpeed = value; }
    void OnRefreshEnhancedWaterSetting(bool on) override;

    void Shake(float power) override;
    void StartShake(float power) override;
    void FinishShake() override;

    void StartSkillAnimation(platform::Transform* target, float lerpTime, float orthographicSize) override;
    void EndSkillAnimation() override;
    void ClearAnimation() override;
    void CloseAnimation() override;

    // The frame's step with the real frame time; Update calls it while the step is switched on.
    void Step(float dt);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool IsOffsetSet() const;
    // What one battle leaves behind that the next must not start with.
    void ResetForRestart();
    void PlaceAt(platform::Vector3 position);
    platform::Vector3 HomePosition() const;
    void StepGrayscale(float dt);
    void StepSkillAnimation(float dt);
    void StepRestore(float dt);
    void StepSizeReturn(float dt);
    void StepLargeShaking(float dt);
    void StepShake(float dt);
    platform::Routine AdjustRoutine(platform::Vector2 from, platform::Vector2 wanted);
    platform::Routine GroundColorRoutine(GameFieldMagic* magic, bool enable);
    platform::Routine ColorFilterRoutine(std::vector<std::pair<std::string, float>> values,
                                         OrvAsset::FromToCurve curve, bool enable);
    platform::Routine SpaceshipClearRoutine();
    platform::Routine CloseRoutine();
    // A point of the unit disc from the camera's own generator.
    platform::Vector2 InsideUnitCircle();

    platform::Xoshiro128 random_{RANDOM_SEED};
    platform::Subscription screenSizeChanged_;
};
