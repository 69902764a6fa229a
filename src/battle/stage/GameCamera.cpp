/*
 * Runs the battle camera: its size, its resting place, its filters and its movement effects.
 * ReadyRoutine prepares all of this for a battle, starting from ResetForRestart; the component
 * sleeps from Awake until OnGameStart, after which Update drives Step. Zoom, animation offset and
 * screen changes take effect through RefreshSize, which works out one size for all the cameras.
 * Camera and filter references may be empty, and each use tests for that.
 */
#include "battle/stage/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameLandscaperSettings.h"
#include "battle/stage/GameStage.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterStageRules.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/render/CameraFilters.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "playerdata/UserConfig.h"

namespace {

// A few float epsilons: an offset this small counts as none.
constexpr float OFFSET_TOLERANCE = 8.0f * std::numeric_limits<float>::epsilon();

// Held as a singleton, so an installed source serves all cameras until it is replaced; an empty
// one brings back the landscaper's settings.
struct WaterGlow {
    GameCamera::WaterGlowSource source;
};

template <class T> void SwitchOff(const platform::Ref<T>& filter) {
    if (T* made = filter.Get()) made->SetEnabled(false);
}

} // namespace

void GameCamera::SetWaterGlowSource(WaterGlowSource source) {
    platform::Singleton<WaterGlow>::Instance().source = std::move(source);
}

platform::Camera* GameCamera::BattleCamera() const { return camera.Get(); }
platform::Camera* GameCamera::UiCamera() const { return uiCamera.Get(); }

// Without a camera the default is returned, which makes the ratio in Zoom come out as 1.
float GameCamera::OrthographicSize() const {
    const platform::Camera* view = camera.Get();
    return view != nullptr ? view->OrthographicSize() : orthographicSizeDefault;
}

// The UI, highlight and other cameras follow the battle camera, so that their pictures keep the
// same scale.
void GameCamera::SetOrthographicSize(float size) {
    for (const platform::Ref<platform::Camera>* each : {&camera, &uiCamera, &highlightCamera}) {
        if (platform::Camera* view = each->Get()) view->SetOrthographicSize(size);
    }
    for (const platform::Ref<platform::Camera>& other : otherCameras) {
        if (platform::Camera* view = other.Get()) view->SetOrthographicSize(size);
    }
}

bool GameCamera::IsOffsetSet() const { return std::fabs(orthographicSizeOffset) > OFFSET_TOLERANCE; }

void GameCamera::Awake() {
    SetEnabled(false);
    // Must be read before the first RefreshSize: that method computes from this value and then
    // overwrites the camera's size, so a later reading would build on an already adjusted one.
    if (const platform::Camera* view = camera.Get()) orthographicSizeDefault = view->OrthographicSize();
    SwitchOff(filterChromatical);
    SwitchOff(filterSuperHexagon);
    SwitchOff(filterGrayscale);
    SwitchOff(filterGroundGlow);
    SwitchOff(filterColor);
    screenSizeChanged_ = ShellServices::OnScreenSizeChanged([this] { RefreshSize(); });
}

// The subscription's callback holds this, so it is let go before the camera is gone.
void GameCamera::OnDestroy() { screenSizeChanged_ = platform::Subscription(); }

void GameCamera::Update() { Step(platform::Time::UnscaledDeltaTime()); }

void GameCamera::OnGameStart() { SetEnabled(true); }

// Only the flag changes here; StepGrayscale then fades the filter out over the next frames.
void GameCamera::OnStartLand(OrvAsset::Point) { isGrayscale = false; }

void GameCamera::ResetForRestart() {
    // The routines are stopped before the state is cleared, so that none of them writes to it
    // afterwards.
    StopRoutine(clearRoutine);
    StopRoutine(flyRoutine);
    clearRoutine = {};
    flyRoutine = {};
    if (adjustRoutine) {
        adjustRoutine.Stop();
        adjustRoutine = OrvAsset::SafeCoroutine();
    }
    isSkillAnimation = false;
    orthographicSizeOffset = 0.0f;
    largeShakingUpdate = 0.0f;
    largeShakingTarget = {};
    largeShakingVelocity = {};
    shakeTime = 0.0f;
    if (platform::Transform* inner = pivot.Get()) inner->SetLocalPosition({});
    if (platform::Transform* upper = upperPivot.Get()) upper->SetLocalPosition({});
    // Each battle draws the same drift and shakes.
    random_ = platform::Xoshiro128(RANDOM_SEED);
}

// It contains no waits, so once started it runs through in one go. The order counts: zoom and
// animation offset are set before RefreshSize uses them.
platform::Routine GameCamera::ReadyRoutine() {
    ResetForRestart();
    const GameManager* manager = Manager();
    const UserConfig::Data config = UserConfig::Load();
    zoom = defaultZoomMobile;
    gameScrollSpeed = config.gameScrollSpeed;

    shakePower = 0.0f;
    maintainedShakePower = 0.0f;
    isLargeShaking = manager != nullptr && manager->StageType == MasterStageType::Spaceship;
    // Length of one shake step in seconds: a shakeFrame of 20 gives 0.05. The lower bound of 1
    // prevents a division by zero.
    shakeTimeSlice = 1.0f / static_cast<float>(std::max(shakeFrame, 1));

    SetHighlight(manager != nullptr && MasterStageRules::IsLandmarkStage(manager->StageType));

    if (manager != nullptr && !manager->IsBattleTest() && ServiceTypeCheck::Check(ServiceType::Standalone)) {
        const bool special = manager->PlayContents == MasterPlayContentsType::Expedition ||
                             manager->PlayContents == MasterPlayContentsType::Operation;
        if (platform::HexagonOverlayFilter* hexagon = filterSuperHexagon.Get()) {
            hexagon->color = special ? filterSuperHexagonSpecialColor : filterSuperHexagonNormalColor;
            hexagon->SetEnabled(true);
        }
        if (platform::ChromaticAberrationFilter* chromatic = filterChromatical.Get()) chromatic->SetEnabled(true);
    }

    if (platform::GlowFilter* glow = filterGroundGlow.Get()) {
        // The landscaper's per-planet water settings unless a test installed a source of its own.
        const WaterGlowSource& source = platform::Singleton<WaterGlow>::Instance().source;
        // Without a manager both values stay 0, and an intensity of 0 keeps the glow off.
        std::pair<float, float> planetGlow{0.0f, 0.0f};
        if (manager != nullptr) {
            if (source) {
                planetGlow = source(manager->PlanetId);
            } else {
                const GameLandscaper::WaterSetting water = GameLandscaperSettings::FindWaterSetting(manager->PlanetId);
                planetGlow = {water.threshold, water.intensity};
            }
        }
        const auto [threshold, intensity] = planetGlow;
        glow->threshold = threshold;
        glow->intensity = intensity;
    }
    // Has to follow the block above, because it decides by the intensity just written.
    OnRefreshEnhancedWaterSetting(config.isEnhancedWaterOn);

    animationOffsetSize = 0.0f;
    isClearAnimation = false;
    RefreshSize();

    defaultPosition = HomePosition();
    PlaceAt(defaultPosition);
    co_return;
}

platform::Vector3 GameCamera::HomePosition() const {
    const platform::Vector3 now = GetTransform().Position();
    const GameManager* manager = Manager();
    const auto* stage = manager != nullptr ? dynamic_cast<const GameStage*>(manager->Stage.Get()) : nullptr;
    // Without a GameStage there is no ground to centre on, and the camera stays where it is.
    if (stage == nullptr) return now;
    if (stage->cameraSetting.useCustomPosition) {
        return {stage->cameraSetting.position.x, stage->cameraSetting.position.y, now.z};
    }
    // The box always holds the origin: both corners start there.
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Ground from x 4 to 10 therefore gives a centre of 5, not 7.
    for (const OrvAsset::Point& point : stage->GroundPointSet) {
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    }
    // With x from 0 to 9 and y from -2 to 5 the result is (4.5, 1), half a cell below the middle;
    // z is kept.
    return {static_cast<float>(minX + maxX) * 0.5f, static_cast<float>(minY + maxY) * 0.5f - 0.5f, now.z};
}

void GameCamera::PlaceAt(platform::Vector3 position) { GetTransform().SetPosition(position); }

void GameCamera::RefreshSize() {
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    // The zero tests protect the divisions by width and height below.
    if (camera.Get() == nullptr || width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const GameManager* manager = Manager();
    if (const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr) {
        const platform::Vector2 bounds = stage->Bounds().Size();
        // A stage without ground yet has no extent: the previous maximum stands.
        if (bounds.x > 0.0f && bounds.y > 0.0f) {
            // An orthographic size is half the visible height, so the width limit is converted by
            // h / w. Bounds of 42 by 22 on a 1920 by 1080 screen give 11.25 and 10, and the
            // smaller one wins, so neither direction shows more than the ground less one unit at
            // each edge.
            orthographicSizeMax = std::min((bounds.x - 2.0f) * (h / w) * 0.5f, (bounds.y - 2.0f) * 0.5f);
        }
    }
    float base = orthographicSizeDefault;
    // A screen narrower than 16:9 shows the width a 16:9 one would.
    if (w / h < 16.0f / 9.0f) base = base * (h * 16.0f) / (w * 9.0f);
    // Zoom is subtracted, so a larger value brings the view closer.
    SetOrthographicSize(std::min(animationOffsetSize - zoom + base, orthographicSizeMax));
    // Read back after the cap, so that Extends holds the half width and half height really shown.
    const float size = OrthographicSize();
    Extends = {size * w / h, size};
}

// The step scales with the current size: at half the default size the same amount moves zoom half
// as far. Input is ignored while a size offset is in force.
void GameCamera::Zoom(float amount) {
    if (IsOffsetSet()) return;
    zoom = zoomRange.Clamp(zoom + OrthographicSize() / orthographicSizeDefault * amount);
    RefreshSize();
}

// Sets the value as given, without the zoomRange clamp or the offset test of Zoom; the maximum in
// RefreshSize still applies.
void GameCamera::SetZoom(float value) {
    zoom = value;
    RefreshSize();
}

void GameCamera::SetHighlight(bool on) {
    if (platform::Camera* view = highlightCamera.Get()) view->GetGameObject().SetActive(on);
}

void GameCamera::DisableFilter() {
    SwitchOff(filterChromatical);
    SwitchOff(filterSuperHexagon);
}

// Needs an up-to-date glow intensity, since a planet with intensity 0 gets no glow even if the
// player's setting is on.
void GameCamera::OnRefreshEnhancedWaterSetting(bool on) {
    platform::GlowFilter* glow = filterGroundGlow.Get();
    if (glow == nullptr) return;
    glow->SetEnabled(!ServiceTypeCheck::Check(ServiceType::Mobile) && on && glow->intensity > 0.0f);
}

void GameCamera::Step(float dt) {
    StepGrayscale(dt);
    // Restoring and size return wait while a skill animation runs; grayscale and both kinds of
    // shaking go on regardless.
    if (isSkillAnimation) {
        StepSkillAnimation(dt);
    } else {
        StepRestore(dt);
        StepSizeReturn(dt);
    }
    StepLargeShaking(dt);
    StepShake(dt);
}

void GameCamera::StepGrayscale(float dt) {
    platform::GrayscaleFilter* filter = filterGrayscale.Get();
    if (filter == nullptr) return;
    if (isGrayscale) {
        if (!filter->Enabled()) filter->SetEnabled(true);
        // grayscaleApply is a rate per second: at 2 a full fade takes half a second.
        filter->fade = std::min(filter->fade + dt * grayscaleApply, 1.0f);
    } else if (filter->fade > 0.0f) {
        filter->fade = std::max(filter->fade - dt * grayscaleApply, 0.0f);
        // The clamp makes fade land on exactly 0, so the filter is switched off once and this
        // branch is not entered again until the next fade.
        if (filter->fade <= 0.0f) filter->SetEnabled(false);
    }
}
