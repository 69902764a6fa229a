/*
 * Registers with ObjectLayout a handler for each named helper class. A handler gets the object
 * being built and its JSON parameters, adds the component and, if it got one, fills it in.
 * Handlers that look up other objects by path, or whose component gathers what lies below it, are
 * registered to run after the children, so that those objects exist by then.
 */
#include "shell/widgets/MotionClasses.h"

#include <string>

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "foundation/PoolableAlphaSprite.h"
#include "platform/animation/Animator.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "platform/render/SortingLayer.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/AlphaCurveSprite.h"
#include "shell/widgets/AnimationEvent.h"
#include "shell/widgets/AnimatorTimeAdjust.h"
#include "shell/widgets/AutoHideImage.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/ParticleScaleMatcher.h"
#include "shell/widgets/ParticleSystemGroup.h"
#include "shell/widgets/PoolableAnimator.h"
#include "shell/widgets/RandomPosition.h"
#include "shell/widgets/WavySprite.h"

namespace {

using Json = platform::ObjectLayout::Json;

// [min, max]; anything else leaves the range as it was.
void ReadRange(const Json& params, const char* key, OrvAsset::MinMaxFloat& range) {
    // Both entries are checked before the range is written, so it is never half changed: [-1, 2.5]
    // sets both ends, while [3] sets neither.
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2) return;
    if (!(*found)[0].is_number() || !(*found)[1].is_number()) return;
    range = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

void AddWavySprite(platform::GameObject& object, const Json& params) {
    WavySprite* sprite = object.AddComponent<WavySprite>();
    if (sprite == nullptr) return;
    // The component's current value is the fallback for each setter, so a missing key keeps its
    // default.
    sprite->SetDivisionsX(params.value("divisionsX", sprite->DivisionsX()));
    sprite->SetDivisionsY(params.value("divisionsY", sprite->DivisionsY()));
    sprite->SetWaveFrequency(params.value("waveFrequency", sprite->WaveFrequency()));
    sprite->SetWaveForce(params.value("waveForce", sprite->WaveForce()));
    sprite->SetWaveSpeed(params.value("waveSpeed", sprite->WaveSpeed()));
    // A missing or empty name leaves the layer alone silently, an unknown one leaves it alone with
    // a warning, and a known one is set by its id.
    if (const std::string layer = params.value("sortingLayer", std::string()); !layer.empty()) {
        const int id = platform::SortingLayer::NameToID(layer);
        if (id == platform::SortingLayer::kInvalidId) {
            GlobalLogger::LogWarning(LogCategory::UI, "WavySprite: unknown sorting layer \"" + layer + "\"");
        } else {
            sprite->SetSortingLayer(id);
        }
    }
    sprite->SetOrderInLayer(params.value("orderInLayer", sprite->OrderInLayer()));
}

void AddClasses() {
    platform::ObjectLayout::RegisterClass("WavySprite", &AddWavySprite);
    platform::ObjectLayout::RegisterClassAfterChildren(
        "ParticleScaleMatcher", [](platform::GameObject& object, const Json& params) {
            auto* matcher = object.AddComponent<ParticleScaleMatcher>();
            if (matcher == nullptr) return;
            const auto size = params.find("sizeReference");
            if (size != params.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() &&
                (*size)[1].is_number()) {
                matcher->sizeReference = {(*size)[0].get<float>(), (*size)[1].get<float>()};
            }
            matcher->target = LayoutRef<platform::RectTransform>(*matcher, params, "target");
            // Enabling may already have scaled the object before target and sizeReference were
            // set, so the scale is worked out again here. With a reference of 1280 by 720, a
            // target of 640 by 360 adds 0.5 to the original x and y scale.
            matcher->Refresh();
        });
    platform::ObjectLayout::RegisterClassAfterChildren("ParticleSystemGroup", [](platform::GameObject& object, const Json&) {
        // The group collects the particle systems below it just once, so the children have to be
        // in place before its first use.
        object.AddComponent<ParticleSystemGroup>();
    });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "AlphaCurveSprite", [](platform::GameObject& object, const Json& params) {
            auto* fade = object.AddComponent<AlphaCurveSprite>();
            if (fade == nullptr) return;
            fade->sprite = LayoutRef<platform::SpriteRenderer>(*fade, params, "sprite");
            OrvAsset::ReadCurveParameter("AlphaCurveSprite", params, "curve", fade->curve);
            // When left out, both flags become false whatever the component started with.
            fade->useGlobalTime = params.value("useGlobalTime", false);
            fade->useUnscaledTime = params.value("useUnscaledTime", false);
        });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "PoolableAlphaImage", [](platform::GameObject& object, const Json& params) {
            auto* flash = object.AddComponent<PoolableAlphaImage>();
            if (flash == nullptr) return;
            flash->image = LayoutRef<platform::Image>(*flash, params, "image");
            OrvAsset::ReadCurveParameter("PoolableAlphaImage", params, "mainCurve", flash->mainCurve);
        });
    platform::ObjectLayout::RegisterClass("AutoHideImage", [](platform::GameObject& object, const Json& params) {
        auto* image = object.AddComponent<AutoHideImage>();
        if (image == nullptr) return;
        image->turnOnTime = params.value("turnOnTime", image->turnOnTime);
        image->turnOffTime = params.value("turnOffTime", image->turnOffTime);
        image->maintainTime = params.value("maintainTime", image->maintainTime);
        // Derived from the two times just read, so it has to follow them: a turnOnTime of 0.5 and
        // a maintainTime of 2 give 2.5.
        image->realMaintainTime = image->turnOnTime + image->maintainTime;
    });
    platform::ObjectLayout::RegisterClass("AnimatorTimeAdjust", [](platform::GameObject& object, const Json& params) {
        auto* adjust = object.AddComponent<AnimatorTimeAdjust>();
        if (adjust == nullptr) return;
        adjust->stateName = params.value("stateName", std::string());
        adjust->timeOffset = params.value("timeOffset", 0.0f);
    });
    platform::ObjectLayout::RegisterClass("PoolableAnimator", [](platform::GameObject& object, const Json&) {
        if (auto* pooled = object.AddComponent<PoolableAnimator>()) {
            // Looked up once, so the Animator has to be on the object by now. With an empty
            // reference, Play and Stop still track use and callbacks but drive no state machine.
            pooled->animator = object.GetComponent<platform::Animator>();
        }
    });
    platform::ObjectLayout::RegisterClassAfterChildren("AnimationEvent", [](platform::GameObject& object, const Json& params) {
        auto* relay = object.AddComponent<AnimationEvent>();
        if (relay == nullptr) return;
        // The relay refers to a component of the found object, not to the object itself; a path
        // that finds nothing leaves its target as it was.
        if (platform::GameObject* target = LayoutObject(*relay, params, "target")) relay->target = target->GetComponent<platform::Component>();
    });
    platform::ObjectLayout::RegisterClassAfterChildren("ContentsArt", [](platform::GameObject& object, const Json& params) {
        auto* art = object.AddComponent<ContentsArt>();
        if (art == nullptr) return;
        // A missing list loops zero times. Entries that are not strings or find no object are
        // skipped without a placeholder, so positions in images can differ from those in the
        // layout: if the first of three paths is not found, the second becomes images[0].
        for (const Json& path : params.value("images", Json::array())) {
            if (!path.is_string()) continue;
            if (platform::Transform* found = art->GetTransform().Find(path.get<std::string>())) {
                art->images.emplace_back(found->GetGameObject().GetComponent<platform::Image>());
            }
        }
    });
    platform::ObjectLayout::RegisterClass("RandomPosition", [](platform::GameObject& object, const Json& params) {
        auto* random = object.AddComponent<RandomPosition>();
        if (random == nullptr) return;
        ReadRange(params, "x", random->x);
        ReadRange(params, "y", random->y);
        ReadRange(params, "z", random->z);
    });
}

} // namespace

void MotionClasses::Add() { AddClasses(); }
