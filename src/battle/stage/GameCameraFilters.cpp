#include <algorithm>
#include <cmath>

#include "battle/magics/GameFieldMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/render/CameraFilters.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using Json = nlohmann::ordered_json;

void Warn(const std::string& what) { GlobalLogger::LogWarning(LogCategory::Game, "[GameCamera] " + what); }

platform::Ref<IGameStage> StageOf(const GameCamera* camera) {
    const GameManager* manager = camera != nullptr ? camera->Manager() : nullptr;
    return manager != nullptr ? manager->Stage : platform::Ref<IGameStage>();
}

// True while the camera's manager still holds the stage it held when made: a routine started for one
// battle leaves the next one alone.
struct SameBattle {
    explicit SameBattle(GameCamera* camera) : view(camera), stage(StageOf(camera)), hadStage(stage) {}
    bool operator()() const {
        const GameCamera* camera = view.Get();
        if (camera == nullptr) return false;
        const platform::Ref<IGameStage> now = StageOf(camera);
        return hadStage ? stage && now == stage : !now;
    }
    platform::Ref<GameCamera> view;
    platform::Ref<IGameStage> stage;
    bool hadStage;
};

} // namespace

void GameCamera::SetFilter(GameFieldMagic* magic, bool enable) {
    if (magic == nullptr) return;
    if (magic->groundColor.isEnabled) StartRoutine(GroundColorRoutine(magic, enable));
    for (const FilterData& data : magic->filterDatas) SetFilter(data, enable);
}

platform::Routine GameCamera::GroundColorRoutine(GameFieldMagic* magic, bool enable) {
    // The magic may leave before its tint has faded: its values are copied now.
    const GameFieldMagic::GroundColorData tint = magic->groundColor;
    const SameBattle current(this);
    const auto direction = enable ? OrvAsset::CurveDirection::FORWARD : OrvAsset::CurveDirection::REVERSE;
    // Built before the wait: a lambda with owning captures as a temporary of a co_await is destroyed twice
    // by GCC 12.
    platform::Routine play = tint.curve.Routine(direction, [tint, current](float value) {
        if (!current()) return;
        auto* stage = dynamic_cast<GameStage*>(current.stage.Get());
        platform::Tilemap* ground = stage != nullptr ? stage->GroundTilemap() : nullptr;
        if (ground == nullptr) return;
        const float v = std::clamp(value, 0.0f, 1.0f);
        const platform::Color w = platform::Color::White();
        const platform::Color c = tint.color;
        ground->SetTintColor({w.r + (c.r - w.r) * v, w.g + (c.g - w.g) * v, w.b + (c.b - w.b) * v, w.a + (c.a - w.a) * v});
    });
    co_await std::move(play);
}

void GameCamera::SetFilter(const FilterData& data, bool enable) {
    if (data.type != FilterType::Color || ServiceTypeCheck::Check(ServiceType::Mobile)) return;
    platform::ColorAdjustFilter* filter = filterColor.Get();
    if (filter == nullptr) return;
    Json decoded;
    try {
        decoded = Json::parse(data.data);
    } catch (const Json::exception&) {
        decoded = nullptr;
    }
    if (!decoded.is_object()) {
        Warn("a colour filter record whose data is not a JSON object switches the filter off");
        filter->SetEnabled(false);
        return;
    }
    if (enable) filter->SetEnabled(true);
    // Only the filter's declared parameters are set, and only to finite numbers.
    std::vector<std::pair<std::string, float>> values;
    for (const auto& item : decoded.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (!filter->HasParameter(key)) continue;
        const float number = value.is_number() ? static_cast<float>(value.get<double>()) : NAN;
        if (!std::isfinite(number)) {
            Warn("colour filter parameter \"" + key + "\" refused: not a finite number");
            continue;
        }
        values.emplace_back(key, number);
    }
    StartRoutine(ColorFilterRoutine(std::move(values), data.curve, enable));
}

platform::Routine GameCamera::ColorFilterRoutine(std::vector<std::pair<std::string, float>> values,
                                                 OrvAsset::FromToCurve curve, bool enable) {
    const platform::Ref<platform::ColorAdjustFilter> target = filterColor;
    // Once the battle it was started for has gone, the record leaves the filter alone.
    const SameBattle current(this);
    const auto direction = enable ? OrvAsset::CurveDirection::FORWARD : OrvAsset::CurveDirection::REVERSE;
    // The curve only gives the duration: the same values are written every frame.
    platform::Routine play = curve.Routine(direction, [target, values, current](float) {
        platform::ColorAdjustFilter* filter = target.Get();
        if (filter == nullptr || !current()) return;
        for (const auto& [name, value] : values) filter->SetParameter(name, value);
    });
    co_await std::move(play);
    if (!enable && current()) {
        if (platform::ColorAdjustFilter* filter = target.Get()) filter->SetEnabled(false);
    }
}
