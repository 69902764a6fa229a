/*
 * Reads a beam's authored JSON settings, gathers the line renderers and particle effects they
 * name, switches these on and off, and copies whole object trees for pooling. FindLines, FindPart
 * and ReadCurve log a bad entry and carry on, so one mistake costs only that entry. The lists they
 * and CollectEmitting fill hold refs, and the setters look each one up again at use, skipping any
 * that no longer resolves.
 */
#include "battle/entities/BeamParts.h"

#include <nlohmann/json.hpp>

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

void LogMissing(const char* owner, const platform::GameObject& object, const std::string& what) {
    GlobalLogger::LogError(LogCategory::Game, std::string("[") + owner + "] " + object.Name() + ": " + what);
}

} // namespace

// Appends to the list without clearing it, so the start and end parts can share one. Only effects
// emitting at the time of the call are taken; collect before the first SetEmitting(false), or the
// list misses those just switched off and SetEmitting(true) cannot bring them back.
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
        // World space makes the line read its points as world positions, so moving or turning the
        // beam object does not shift them.
        line->SetUseWorldSpace(true);
        line->GetGameObject().SetActive(true);
    }
}

BeamParts::Lines BeamParts::FindLines(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params) {
    Lines lines;
    const auto named = params.find("lines");
    // An absent key and an empty list differ: without "lines" every renderer below is taken, while
    // "lines": [] gives none.
    if (named == params.end()) {
        for (platform::LineRenderer* line : object.GetComponentsInChildren<platform::LineRenderer>(true)) lines.emplace_back(line);
        return lines;
    }
    // A value of the wrong kind yields no lines; it does not fall back to taking them all.
    if (!named->is_array()) {
        LogMissing(owner, object, "lines: expected a list of child names");
        return lines;
    }
    for (const auto& name : *named) {
        // The string check comes first because get<std::string>() throws on another JSON type. For
        // ["A", 5, "B"], the 5 is logged and skipped, while A and B are kept in that order if both
        // have a line renderer.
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

void BeamParts::ReadCurve(const char* owner, const platform::GameObject& object, const nlohmann::ordered_json& params,
                          const char* key, OrvAsset::FromTo01Curve& curve) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    OrvAsset::CurveRecord record;
    std::string error;
    // Parsing fills a local record, so a failure leaves the caller's curve as it was, not half
    // changed.
    if (!platform::TryFromJsonText(found->dump(), record, &error)) {
        LogMissing(owner, object, std::string(key) + ": " + error);
        return;
    }
    curve = record.ToFromTo01Curve();
}

// Null has two meanings here, key absent or child not found, and only the log tells them apart;
// callers must accept null in either case.
platform::Transform* BeamParts::FindPart(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params,
                                         const char* key) {
    const auto named = params.find(key);
    if (named == params.end()) return nullptr;
    platform::Transform* child = named->is_string() ? object.GetTransform().Find(named->get<std::string>()) : nullptr;
    if (child == nullptr) LogMissing(owner, object, std::string(key) + ": no child " + named->dump());
    return child;
}

// Copies one object, then calls itself for each child with the new transform as parent. The parent
// must lie outside the source tree, or the walk over the children would meet the copy itself and
// not end.
platform::GameObject* BeamParts::CopyLook(const platform::GameObject& source, platform::Transform* parent) {
    platform::GameObject* copy = platform::GameObject::Create(source.Name(), parent);
    copy->SetLayer(source.Layer());
    const platform::Transform& from = source.GetTransform();
    platform::Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotationZ(from.LocalRotationZ());
    to.SetLocalScale(from.LocalScale());
    if (const auto* line = source.GetComponent<platform::LineRenderer>()) {
        // Properties are carried over one by one. A look property added to a renderer has to be
        // added to its block here too, or copies show the default instead.
        auto* made = copy->AddComponent<platform::LineRenderer>();
        made->SetPositions(line->Positions());
        made->SetUseWorldSpace(line->UseWorldSpace());
        made->SetLoop(line->Loop());
        made->SetStartWidth(line->StartWidth());
        made->SetEndWidth(line->EndWidth());
        made->SetWidthMultiplier(line->WidthMultiplier());
        made->SetStartColor(line->StartColor());
        made->SetEndColor(line->EndColor());
        made->SetSortingLayerName(line->SortingLayerName());
        made->SetSortingOrder(line->SortingOrder());
    }
    if (const auto* particle = source.GetComponent<platform::ParticleSystem>()) {
        auto* made = copy->AddComponent<platform::ParticleSystem>();
        made->SetDuration(particle->Duration());
        made->SetLoop(particle->Loop());
        made->SetPlayOnAwake(particle->PlayOnAwake());
        made->SetEmissionEnabled(particle->EmissionEnabled());
    }
    if (const auto* sprite = source.GetComponent<platform::SpriteRenderer>()) {
        auto* made = copy->AddComponent<platform::SpriteRenderer>();
        made->SetSprite(sprite->GetSprite());
        made->SetColor(sprite->GetColor());
        made->SetSortingLayerName(sprite->SortingLayerName());
        made->SetSortingOrder(sprite->SortingOrder());
    }
    for (int i = 0; i < from.ChildCount(); ++i) CopyLook(from.GetChild(i)->GetGameObject(), &to);
    // ActiveSelf is the object's own flag, so a child switched on under a hidden parent stays
    // switched on in the copy and shows once the parent does.
    copy->SetActive(source.ActiveSelf());
    return copy;
}

std::string BeamParts::PathBelow(const platform::Transform& root, const platform::Transform* object) {
    std::string path;
    for (const platform::Transform* t = object; t != nullptr && t != &root; t = t->Parent()) {
        // The walk goes upward, so names are put in front: for B under A under the root, the path
        // is "B", then "A/B".
        path = path.empty() ? t->GetGameObject().Name() : t->GetGameObject().Name() + "/" + path;
        // Running out of parents before meeting the root means the object is outside it, and the
        // partial path is dropped.
        if (t->Parent() == nullptr) return {};
    }
    return object == nullptr ? std::string() : path;
}
