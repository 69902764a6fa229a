/*
 * Reads a time gauge from its layout and colours its graphics while the stage's last seconds run
 * out. Read takes the settings from JSON, Initialize stores the manager and paints the default
 * colour, and each Refresh then either ends the alert or paints the next gradient colour. They
 * share the alert flag, which lets the sound play once per entry and the default colour be
 * restored once on leaving. Until Initialize has run there is no manager, and Refresh goes by the
 * time alone.
 */
#include "battle/interface/GameStageTimeGauge.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& key, const char* expected) {
    throw std::runtime_error("GameStageTimeGauge." + key + ": expected " + expected);
}

float Number(const Json& value, const std::string& key) {
    if (!value.is_number()) Fail(key, "a number");
    return value.get<float>();
}

platform::Color ReadColour(const Json& value, const std::string& key) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) Fail(key, "[r, g, b] or [r, g, b, a]");
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < value.size(); ++i) c[i] = Number(value[i], key);
    return {c[0], c[1], c[2], c[3]};
}

// Colour and alpha keys are separate lists, so the alpha of a colour key is fixed at 1. A list
// that is missing or empty takes the default gradient's keys, so a layout may author just one of
// the two.
platform::Gradient ReadGradient(const Json& value) {
    if (!value.is_object()) Fail("gradient", "an object");
    std::vector<platform::GradientColorKey> colours;
    std::vector<platform::GradientAlphaKey> alphas;
    if (const auto keys = value.find("colorKeys"); keys != value.end()) {
        if (!keys->is_array()) Fail("gradient.colorKeys", "a list");
        for (const Json& key : *keys) {
            if (!key.is_array() || key.size() != 4) Fail("gradient.colorKeys", "[r, g, b, time] entries");
            colours.push_back({{Number(key[0], "gradient.colorKeys"), Number(key[1], "gradient.colorKeys"),
                                Number(key[2], "gradient.colorKeys"), 1.0f},
                               Number(key[3], "gradient.colorKeys")});
        }
    }
    if (const auto keys = value.find("alphaKeys"); keys != value.end()) {
        if (!keys->is_array()) Fail("gradient.alphaKeys", "a list");
        for (const Json& key : *keys) {
            if (!key.is_array() || key.size() != 2) Fail("gradient.alphaKeys", "[alpha, time] entries");
            alphas.push_back({Number(key[0], "gradient.alphaKeys"), Number(key[1], "gradient.alphaKeys")});
        }
    }
    platform::Gradient gradient;
    if (colours.empty()) colours = gradient.ColorKeys();
    if (alphas.empty()) alphas = gradient.AlphaKeys();
    gradient.SetKeys(std::move(colours), std::move(alphas));
    return gradient;
}

} // namespace

void GameStageTimeGauge::Read(platform::GameObject& object, const Json& params) {
    GameStageTimeGauge* gauge = object.AddComponent<GameStageTimeGauge>();
    if (gauge == nullptr) return;
    // The first malformed value ends the reading of these settings: it and those after it keep
    // their defaults, while those before it stay applied. The graphics are looked up after the
    // catch, so they are bound either way.
    try {
        if (const auto found = params.find("defaultColor"); found != params.end())
            gauge->defaultColor = ReadColour(*found, "defaultColor");
        if (const auto found = params.find("alertTime"); found != params.end())
            gauge->alertTime = Number(*found, "alertTime");
        if (const auto found = params.find("gradient"); found != params.end()) gauge->gradient = ReadGradient(*found);
        if (const auto found = params.find("gradientDuration"); found != params.end())
            gauge->gradientDuration = Number(*found, "gradientDuration");
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, error.what());
    }
    gauge->alertGraphics = LayoutRefList<platform::Graphic>(*gauge, params, "alertGraphics");
}

void GameStageTimeGauge::Initialize(GameManager& manager) {
    gameManager = &manager;
    alert = false;
    Paint(defaultColor);
}

void GameStageTimeGauge::Refresh(float remainTime) {
    const IGameStage* stage = gameManager != nullptr ? gameManager->Stage.Get() : nullptr;
    if (stage != nullptr && stage->IsMissionCompleted()) {
        StopAlert();
        return;
    }
    if (remainTime < 0.0f || remainTime > alertTime) {
        StopAlert();
        return;
    }
    // Whole cycles are taken off the time since the alert began. With alertTime 10, a duration of
    // 1 and 7.75 seconds left, t is 2.25 and the gradient is read at 0.25. The clamp catches
    // rounding that lands just outside the cycle.
    const float t = alertTime - remainTime;
    // A cycle of no length stands still at its start.
    const float at = gradientDuration > 0.0f
                         ? std::clamp(t - gradientDuration * std::floor(t / gradientDuration), 0.0f, gradientDuration)
                         : 0.0f;
    Paint(gradient.Evaluate(at));
    if (!alert) {
        alert = true;
        ShellServices::Play("ui/sfx_game_time_alert");
    }
}

void GameStageTimeGauge::Paint(platform::Color color) {
    for (const auto& graphic : alertGraphics) {
        if (platform::Graphic* shown = graphic.Get()) shown->SetColor(color);
    }
}

void GameStageTimeGauge::StopAlert() {
    // Refresh comes here on every call outside the alert, so this return spares the graphics a
    // repaint each time.
    if (!alert) return;
    alert = false;
    Paint(defaultColor);
}
