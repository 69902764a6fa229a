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

} // namespace

void GameCamera::SetFilter(GameFieldMagic* magic, bool enable) {
    if (magic == nullptr) return;
    if (magic->groundColor.isEnabled) StartRoutine(GroundColorRoutine(magic, enable));
    for (const FilterData& data : magic->filterDatas) SetFilter(data, enable);
}

platform::Routine GameCamera::GroundColorRoutine(GameFieldMagic* magic, bool enable) {
    // The magic may leave before its tint has faded: its values are copied now.
    const GameFieldMagic::GroundColorData tint = magic->groundColor;
    const platform::Ref<GameCamera> self(this);
    const auto direction = enable ? OrvAsset::CurveDirection::FORWARD : OrvAsset::CurveDirection::REVERSE;
    // Built before the wait: a lambda with owning captures as a temporary of a co_await is destroyed twice
    // by GCC 12.
    platform::Routine play = tint.curve.Routine(direction, [self, tint](float value) {
        const GameCamera* view = self.Get();
        GameManager* manager = view != nullptr ? view->Manager() : nullptr;
        auto* stage = manager != nullptr ? dynamic_cast<GameStage*>(manager->Stage.Get()) : nullptr;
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
    const auto direction = enable ? OrvAsset::CurveDirection::FORWARD : OrvAsset::CurveDirection::REVERSE;
    // The curve only gives the duration: the same values are written every frame.
    platform::Routine play = curve.Routine(direction, [target, values](float) {
        platform::ColorAdjustFilter* filter = target.Get();
        if (filter == nullptr) return;
        for (const auto& [name, value] : values) filter->SetParameter(name, value);
    });
    co_await std::move(play);
    if (!enable) {
        if (platform::ColorAdjustFilter* filter = target.Get()) filter->SetEnabled(false);
    }
}
