/*
 * Registers builders with the object layout system, each under a class name, so that a layout node
 * naming that class gets the component added to its object. The builders of the two sound classes
 * also fill the new component's fields from the node's parameters. The manager's parameters go
 * through a record first, then its clips are loaded, and its two player nodes become templates
 * that build a fresh player on request.
 */
#include "shell/sound/SoundClasses.h"

#include <memory>
#include <optional>
#include <vector>

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/audio/AudioClip.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/sound/SoundPlayer.h"

namespace {

using Json = platform::ObjectLayout::Json;
using platform::JsonField;

struct ClipInfoRecord {
    std::string clip;
    float volume = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("clip", &ClipInfoRecord::clip), JsonField("volume", &ClipInfoRecord::volume));
    }
};

struct ManagerRecord {
    using R = ManagerRecord;
    // Optional, so that a setting the layout leaves out can be told from an authored one and the
    // component's own default kept.
    std::optional<int> sfxPoolSize;
    std::optional<float> overlappingTime;
    std::optional<OrvAsset::CurveRecord> bgmFadeInCurve;
    std::optional<OrvAsset::CurveRecord> bgmFadeOutCurve;
    std::vector<ClipInfoRecord> clipInfos;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("sfxPoolSize", &R::sfxPoolSize), JsonField("overlappingTime", &R::overlappingTime),
                               JsonField("bgmFadeInCurve", &R::bgmFadeInCurve),
                               JsonField("bgmFadeOutCurve", &R::bgmFadeOutCurve), JsonField("clipInfos", &R::clipInfos));
    }
};

// A player template authored as a layout node: each copy is built from it.
OrvAsset::ObjectTemplate<OrvAsset::PoolableAudio> PlayerTemplate(const Json& params, const char* key) {
    // A missing or non-object node gives an empty template rather than an error.
    const auto node = params.find(key);
    if (node == params.end() || !node->is_object()) return {};
    // The node is copied because the template can be used long after the layout's params are gone;
    // copies of the template share this one node.
    auto shared = std::make_shared<Json>(*node);
    return OrvAsset::ObjectTemplate<OrvAsset::PoolableAudio>(
        [shared](platform::Transform* parent) -> OrvAsset::PoolableAudio* {
            platform::GameObject* made = platform::ObjectLayout::Build(*shared, parent);
            if (made == nullptr) return nullptr;
            auto* player = made->GetComponent<OrvAsset::PoolableAudio>();
            // A built object without the player component is no use to the caller, who only gets
            // null and could not free it, so it is destroyed here.
            if (player == nullptr) platform::Object::DestroyImmediate(made);
            return player;
        });
}

void AddManager(platform::GameObject& object, const Json& params) {
    auto* manager = object.AddComponent<GlobalSoundManager>();
    if (manager == nullptr) return;
    ManagerRecord record;
    // On a parse failure the component stays on the object with its default settings, and neither
    // clips nor templates are set.
    try {
        platform::FromJson(params, record);
    } catch (const std::exception& failure) {
        GlobalLogger::LogError(LogCategory::Resource, std::string("GlobalSoundManager: ") + failure.what());
        return;
    }
    // Each absent value falls back to what the component already holds.
    manager->sfxPoolSize = record.sfxPoolSize.value_or(manager->sfxPoolSize);
    manager->overlappingTime = record.overlappingTime.value_or(manager->overlappingTime);
    if (record.bgmFadeInCurve) manager->bgmFadeInCurve = record.bgmFadeInCurve->ToFromToCurve();
    if (record.bgmFadeOutCurve) manager->bgmFadeOutCurve = record.bgmFadeOutCurve->ToFromToCurve();
    // A volume record names its clip by key; a key without a clip has no record.
    for (const ClipInfoRecord& info : record.clipInfos) {
        // A clip that does not load is skipped, so clipInfos can be shorter than the authored
        // list.
        if (platform::AudioClipPtr clip = platform::AudioClips::Load(info.clip)) {
            manager->clipInfos.push_back({std::move(clip), info.volume});
        }
    }
    manager->bgmTemplate = PlayerTemplate(params, "bgmTemplate");
    manager->sfxTemplate = PlayerTemplate(params, "sfxTemplate");
}

} // namespace

void SoundClasses::Add() {
    platform::ObjectLayout::RegisterClass("GlobalSoundManager", &AddManager);
    platform::ObjectLayout::RegisterClass("SoundPlayer", [](platform::GameObject& object, const Json& params) {
        // Absent parameters become empty keys and no loop.
        if (auto* player = object.AddComponent<SoundPlayer>()) {
            player->onEnableSound = params.value("onEnableSound", std::string());
            player->onDisableSound = params.value("onDisableSound", std::string());
            player->isLoop = params.value("isLoop", false);
        }
    });
    // An AudioSource class that is already registered stays in place; this one only fills the gap,
    // so players can be built either way.
    if (!platform::ObjectLayout::HasClass("AudioSource")) {
        platform::ObjectLayout::RegisterClass("AudioSource", [](platform::GameObject& object, const Json&) {
            object.AddComponent<platform::AudioSource>();
        });
    }
    platform::ObjectLayout::RegisterClass("PoolableAudio", [](platform::GameObject& object, const Json&) {
        object.AddComponent<OrvAsset::PoolableAudio>();
    });
}
