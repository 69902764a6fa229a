#include "battle/entities/BeamParts.h"

#include <nlohmann/json.hpp>

#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

void LogMissing(const char* owner, const platform::GameObject& object, const std::string& what) {
    GlobalLogger::LogError(LogCategory::Game, std::string("[") + owner + "] " + object.Name() + ": " + what);
}

} // namespace

void BeamParts::CollectEmitting(const platform::Transform* part, Particles& into) {
    if (part == nullptr) return;
    for (platform::ParticleSystem* particle : part->GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
        if (particle->EmissionEnabled()) into.emplace_back(particle);
    }
}

void BeamParts::SetEmitting(const Particles& particles, bool emitting) {
    for (const auto& ref : particles) {
        if (platform::ParticleSystem* particle = ref.Get()) particle->SetEmissionEnabled(emitting);
    }
}

void BeamParts::SetWidthMultiplier(const Lines& lines, float multiplier) {
    for (const auto& ref : lines) {
        if (platform::LineRenderer* line = ref.Get()) line->SetWidthMultiplier(multiplier);
    }
}

void BeamParts::PrepareLines(const Lines& lines) {
    for (const auto& ref : lines) {
        platform::LineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        line->SetUseWorldSpace(true);
        line->GetGameObject().SetActive(true);
    }
}

BeamParts::Lines BeamParts::FindLines(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params) {
    Lines lines;
    const auto named = params.find("lines");
    if (named == params.end()) {
        for (platform::LineRenderer* line : object.GetComponentsInChildren<platform::LineRenderer>(true)) lines.emplace_back(line);
        return lines;
    }
    if (!named->is_array()) {
        LogMissing(owner, object, "lines: expected a list of child names");
        return lines;
    }
    for (const auto& name : *named) {
        platform::Transform* child = name.is_string() ? object.GetTransform().Find(name.get<std::string>()) : nullptr;
        auto* line = child != nullptr ? child->GetGameObject().GetComponent<platform::LineRenderer>() : nullptr;
        if (line == nullptr) {
            LogMissing(owner, object, "lines: no line renderer at " + name.dump());
            continue;
        }
        lines.emplace_back(line);
    }
    return lines;
}

platform::Transform* BeamParts::FindPart(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params,
                                         const char* key) {
    const auto named = params.find(key);
    if (named == params.end()) return nullptr;
    platform::Transform* child = named->is_string() ? object.GetTransform().Find(named->get<std::string>()) : nullptr;
    if (child == nullptr) LogMissing(owner, object, std::string(key) + ": no child " + named->dump());
    return child;
}
