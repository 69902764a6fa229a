/*
 * Holds the battle's small calculations: random values and positions, rotation, buff stacking,
 * unit placement, row ranges, clamping and touch conversion. The random helpers draw from
 * platform::Random, so they share its state, and the order of draws in a method decides which
 * value goes to which axis. Overloads lead to one working version, such as the float form of
 * RotationAngle. The ForTaker methods at the end differ from the rest in that they write manager
 * state: ReadyForTaker builds and initialises the system list, and SetDataForTaker stores the
 * stage data.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <cmath>

#include "battle/manager/GameSystem.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameStage.h"
#include "foundation/WrappingMath.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "playerdata/UserData.h"

namespace {

// Pi divided by 180, needed because std::cos and std::sin take radians.
constexpr float kDegreesToRadians = 0.017453292f;

platform::Vector3 Offset(platform::Vector3 position, float x, float y) {
    // The depth z passes through unchanged, so the random positions stay on the layer of the one
    // they start from.
    return {position.x + x, position.y + y, position.z};
}

float RandomSign() {
    return GameManager::Random() < 0.5f ? -1.0f : 1.0f;
}

} // namespace

float GameManager::Random() { return platform::Random::Value(); }

int GameManager::Random(int min, int max) { return platform::Random::Range(min, max); }

float GameManager::Random(float min, float max) { return platform::Random::Range(min, max); }

platform::Vector3 GameManager::RandomPosition(platform::Vector3 position, float range) {
    const platform::Vector2 d = platform::Random::InsideUnitCircle();
    // The draw lies inside the unit circle and not just on its rim, so the result can fall
    // anywhere within range: a draw of (0.5, 0) with range 3 moves x by 1.5.
    return Offset(position, d.x * range, d.y * range);
}

platform::Vector3 GameManager::RandomPosition(platform::Vector3 position, float rangeMin, float rangeMax) {
    platform::Vector2 d = platform::Random::InsideUnitCircle();
    // Only the direction of this draw is kept; the distance comes from the separate draw below. A
    // vector of almost no length has no usable direction, so it becomes zero and the result is
    // then position itself.
    d = d.Magnitude() <= 0.00001f ? platform::Vector2::Zero() : d.Normalized();
    const float r = Random(rangeMin, rangeMax);
    return Offset(position, d.x * r, d.y * r);
}

platform::Vector3 GameManager::RandomPositionRect(platform::Vector3 position, float rangeX, float rangeY) {
    const float x = Random(-rangeX, rangeX);
    const float y = Random(-rangeY, rangeY);
    return Offset(position, x, y);
}

platform::Vector3 GameManager::RandomPositionRect(platform::Vector3 position, float rangeMinX, float rangeMaxX,
                                                  float rangeMinY, float rangeMaxY) {
    const float dx = Random(rangeMinX, rangeMaxX);
    const float dy = Random(rangeMinY, rangeMaxY);
    // The signs are drawn apart from the distances, so the results fall into four boxes around the
    // position and not into a ring. With 2 to 5 on x, a distance of 3 and a negative sign give x -
    // 3.
    const float signX = RandomSign();
    const float signY = RandomSign();
    return Offset(position, dx * signX, dy * signY);
}

DirectionType GameManager::RandomDirection() {
    return DirectionFromDraw(Random());
}

DirectionType GameManager::DirectionFromDraw(float value) {
    // Each bound belongs to the next quarter: 0.25 gives Down and 0.75 gives Right. The last
    // return also takes a draw of exactly 1.
    if (value < 0.25f) return DirectionType::Up;
    if (value < 0.5f) return DirectionType::Down;
    if (value < 0.75f) return DirectionType::Left;
    return DirectionType::Right;
}

platform::Vector2 GameManager::RotationRatio(platform::Vector2 vector, float ratio) {
    // The ratio is a share of a full turn, so 0.25 means 90 degrees. The float product selects the
    // float overload, which keeps fractions of a degree.
    return RotationAngle(vector, ratio * 360.0f);
}

platform::Vector2 GameManager::RotationAngle(platform::Vector2 vector, int degrees) {
    // The cast selects the float overload; without it this method would call itself without end.
    return RotationAngle(vector, static_cast<float>(degrees));
}

platform::Vector2 GameManager::RotationAngle(platform::Vector2 vector, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float xc = vector.x * c;
    const float ys = vector.y * s;
    const float xs = vector.x * s;
    const float yc = vector.y * c;
    // A positive angle turns from the x axis towards the y axis: (1, 0) by 90 degrees gives about
    // (0, 1). The length is kept.
    return {xc - ys, xs + yc};
}

float GameManager::BuffValue(float current, float added) {
    // Stacks on what is left and does not add up: 0.5 with 0.5 leaves 0.25 and gives 0.75. Two
    // values from 0 to 1 therefore stay within 1, and swapping them changes nothing.
    const float left = (1.0f - current) * (1.0f - added);
    return 1.0f - left;
}

platform::Vector3 GameManager::AdjustUnitCreationPosition(platform::Vector3 position) const {
    return AdjustUnitCreationPosition(IGameStage::GetGridPoint(position.x, position.y, 1));
}

platform::Vector3 GameManager::AdjustUnitCreationPosition(OrvAsset::Point point) const {
    const platform::Vector2 centre = point.ToVector();
    // The test also fails off the ground or without a stage, so those cases get the corner offset
    // too.
    if (CanStandAt(point)) return {centre.x, centre.y, 0.0f};
    // Beside the occupied cell, at one of its corners.
    const float x = Random() < 0.5f ? BUILDING_SIDE_OFFSET : -BUILDING_SIDE_OFFSET;
    // A second draw, independent of the one for x, so all four corners can come up.
    const float y = Random() < 0.5f ? BUILDING_SIDE_OFFSET : -BUILDING_SIDE_OFFSET;
    return {centre.x + x, centre.y + y, 0.0f};
}

OrvAsset::MinMaxInt GameManager::GetStageYRange(int margin) const {
    const IGameStage* stage = Stage.Get();
    OrvAsset::MinMaxInt empty;
    empty.min = 0;
    // A maximum below the minimum marks the range as empty, so a loop from min to max runs zero
    // times.
    empty.max = -1;
    if (stage == nullptr || stage->GroundPoints().empty()) return empty;
    int lo = stage->GroundPoints().front().y;
    int hi = lo;
    for (const OrvAsset::Point& point : stage->GroundPoints()) {
        lo = std::min(lo, point.y);
        hi = std::max(hi, point.y);
    }
    // The margin moves both ends inwards: rows 2 to 9 with margin 1 become 3 to 8, and with margin
    // 4 they become 6 to 5, which is empty. The wrapping helpers keep extreme margins from
    // overflowing a signed int.
    return {OrvAsset::Wrapping::Add(lo, margin), OrvAsset::Wrapping::Sub(hi, margin)};
}

OrvAsset::MinMaxInt GameManager::GetStageYRange(const GameEntity* entity, int margin) const {
    return entity != nullptr ? GetStageYRange(entity->FieldRect, margin) : GetStageYRange(margin);
}

OrvAsset::MinMaxInt GameManager::GetStageYRange(const platform::Rect& fieldRect, int margin) const {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const int fieldLo = platform::RoundHalfToEven(fieldRect.YMin());
    const int fieldHi = platform::RoundHalfToEven(fieldRect.YMax());
    if (IsBattleTest()) return {OrvAsset::Wrapping::Add(fieldLo, margin), OrvAsset::Wrapping::Sub(fieldHi, margin)};
    // Not reordered: rows outside the stage's leave the range empty (min above max).
    const OrvAsset::MinMaxInt stage = GetStageYRange(margin);
    OrvAsset::MinMaxInt range;
    // The margin has shrunk only the stage's rows here, while the field's rows count in full:
    // stage 0 to 10 with margin 1 and field 0 to 5 give 1 to 5.
    range.min = std::max(stage.min, fieldLo);
    range.max = std::min(stage.max, fieldHi);
    return range;
}

platform::Vector3 GameManager::ClampPosition(platform::Vector3 position, float margin) const {
    const auto clamp = [](float value, float lo, float hi) {
        // The bounds may cross when the margin is more than half the range, which std::clamp does
        // not allow. With 0 to 10 and margin 6 they are 6 and 4: a value of 5 becomes 6 and a
        // value of 7 becomes 4.
        if (value < lo) return lo;
        if (value > hi) return hi;
        return value;
    };
    position.x = clamp(position.x, PlayRange.XMin() + margin, PlayRange.XMax() - margin);
    position.y = clamp(position.y, PlayRange.YMin() + margin, PlayRange.YMax() - margin);
    return position;
}

platform::Vector3 GameManager::GetTouchPosition(platform::Vector2 screenPoint) const {
    const IGameCamera* camera = gameCamera.Get();
    const platform::Camera* view = camera != nullptr ? camera->BattleCamera() : nullptr;
    // Without a battle camera the screen coordinates are passed on unconverted; in both cases z is
    // 0.
    if (view == nullptr) return {screenPoint.x, screenPoint.y, 0.0f};
    const platform::Vector3 world = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

platform::Vector3 GameManager::TouchPosition() const {
    return GetTouchPosition(platform::Screen::PointerPosition());
}

std::string GameManager::GetBeginnerGuideElementId() const {
    if (const IGameStage* stage = Stage.Get()) {
        return UserData::GetElementIdForBeginnerGuide(stage->planetId, stage->stageNumber, stage->isSpecial);
    }
    // The stage object goes first and the master record only stands in for it. Its fields are read
    // only when a buffer backs it.
    if (MasterStage.ByteBuffer() != nullptr) {
        return UserData::GetElementIdForBeginnerGuide(MasterStage.PlanetId().value_or(""), MasterStage.StageNumber(),
                                                      MasterStage.IsSpecial());
    }
    return "";
}

platform::Routine GameManager::ReadyForTaker() {
    ChallengeData = GameChallengeData(GameSetting::Default());
    BoosterData = GameBoosterData(GameSetting::Default());
    // Cleared first, so a repeated call does not list the systems twice. All of them are
    // initialised before their routines are awaited.
    gameSystems.clear();
    gameSystems.emplace_back(gameCamera.Get());
    gameSystems.emplace_back(uiManager.Get());
    gameSystems.emplace_back(effector.Get());
    ForEachSystem([this](GameSystem& system) { system.Initialize(*this); });
    co_await RunSystemRoutines(true);
}

void GameManager::SetDataForTaker(const ::MasterStage& master) {
    // A record without a planet id gives an empty string; OnReadyToStartPlay builds the default
    // music name from this field.
    PlanetId = master.PlanetId().value_or("");
    PlanetNumber = master.PlanetNumber();
    MasterStage = master;
}

void GameManager::SetDataForTaker(IGameStage* stage) {
    Stage = stage;
}
