/*
 * Attaches a bonus to a wall, pays it out and returns the object to its pool. Registration builds
 * the component from template parameters and gathers the graphics to be layered. Initialize then
 * records their authored layers, and one use runs from Configure, which fixes the value and
 * subscribes to the wall, through an optional Collect to Remove. In between, the wall's events
 * reach OnSetLayer and OnRestoreLayer, which work from the layers recorded by Initialize, so that
 * has to run first.
 */
#include "battle/interface/GameWallExtraObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Json = nlohmann::ordered_json;

void Refuse(const platform::GameObject& object, const std::string& why) {
    GlobalLogger::LogError(LogCategory::Game, "[GameWallExtraObject] " + object.Name() + ": " + why);
}

// The root counts as below itself. A null root gives false, because the walk ends before null is
// compared.
bool IsBelow(const platform::Transform& t, const platform::Transform* root) {
    for (const platform::Transform* at = &t; at != nullptr; at = at->Parent()) {
        if (at == root) return true;
    }
    return false;
}

} // namespace

void GameWallExtraObject::RegisterComponent() {
    // The effect and the graphics are looked up among the children, so these must already exist
    // when this runs.
    GameScene::RegisterComponentAfterChildren("GameWallExtraObject", [](platform::GameObject& object, const Json& params) {
        auto* extra = object.AddComponent<GameWallExtraObject>();
        if (const auto type = params.find("extraType"); type != params.end()) {
            bool known = false;
            for (const MasterWallExtraType value : MasterSchema::EnumValuesMasterWallExtraType()) {
                if (type->is_string() && type->get<std::string>() == MasterSchema::EnumNameMasterWallExtraType(value)) {
                    extra->extraType = value;
                    known = true;
                }
            }
            // An unknown name is logged and the type stays as it was, None by default, which
            // carries no value and pays nothing.
            if (!known) Refuse(object, "extraType: expected a wall extra type's name");
        }
        if (const auto sound = params.find("sfx"); sound != params.end() && sound->is_string()) extra->sfx = sound->get<std::string>();
        const platform::Transform* fxRoot = nullptr;
        if (const auto fx = params.find("fxCollect"); fx != params.end()) {
            platform::Transform* found = fx->is_string() ? object.GetTransform().Find(fx->get<std::string>()) : nullptr;
            auto* particle = found != nullptr ? found->GetGameObject().GetComponentInChildren<platform::ParticleSystem>(true) : nullptr;
            if (particle == nullptr) Refuse(object, "fxCollect: no particle effect at " + fx->dump());
            extra->fxCollect = particle;
            // Kept even if no particle effect was found there, so the sprites under that path
            // still stay out of the display list.
            fxRoot = found;
        }
        for (platform::SortingGroup* group : object.GetComponentsInChildren<platform::SortingGroup>(true)) {
            extra->displaySortingGroups.emplace_back(group);
        }
        // Sprites are gathered only when there is no group, so at most one of the two lists is
        // filled. OnSetLayer and OnRestoreLayer choose between them on that basis.
        if (extra->displaySortingGroups.empty()) {
            for (platform::SpriteRenderer* sprite : object.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
                if (fxRoot == nullptr || !IsBelow(sprite->GetTransform(), fxRoot)) extra->displaySprites.emplace_back(sprite);
            }
        }
    });
}

void GameWallExtraObject::RegisterBundled() {
    RegisterComponent();
    std::string error;
    if (!RegisterContentFile("battle/wall_extra_templates.json", &GameTemplates::RegisterFromText, &error)) {
        GlobalLogger::LogError(LogCategory::Resource, "[GameWallExtraObject] " + error);
    }
}

int GameWallExtraObject::DrawAmount(int seed, platform::Vector2 wallPosition, MasterWallExtraType type, int min, int max) {
    // Bounds given in reverse are swapped, so the span computed below is at least 1.
    if (max < min) std::swap(min, max);
    // The cell and the kind mixed into the seed: each wall draws alone, in any order.
    const auto cellX = static_cast<uint32_t>(static_cast<int32_t>(std::lround(wallPosition.x)));
    // A negative cell wraps to a large unsigned number, -1 to 0xFFFFFFFF. The mixing stays in
    // unsigned arithmetic, where overflow is well defined. Changing a constant or the order of the
    // steps would change the amounts that existing seeds give.
    const auto cellY = static_cast<uint32_t>(static_cast<int32_t>(std::lround(wallPosition.y)));
    uint32_t mixed = static_cast<uint32_t>(seed) ^ 0x5A17B0E5u;
    mixed = (mixed ^ (cellX * 0x9E3779B1u)) * 0x85EBCA6Bu;
    mixed = (mixed ^ (cellY * 0xC2B2AE35u)) * 0x27D4EB2Fu;
    // The multiplier is odd, so two different types on the same cell with the same battle seed
    // always end in different seeds.
    mixed ^= static_cast<uint32_t>(type) * 0x165667B1u;
    platform::SeededRandom random(static_cast<int32_t>(mixed));
    // The upper bound of Next is left out of the draw, hence the added 1: for 10 to 20 it is asked
    // for 0 up to 11, gives 0 to 10, and the result is 10 to 20. Equal bounds of 7 ask for 0 up to
    // 1 and give 7. The 64-bit steps keep the subtraction itself from overflowing.
    return static_cast<int>(static_cast<int64_t>(min) + random.Next(0, static_cast<int>(static_cast<int64_t>(max) - min + 1)));
}

// Records the layers as they stand now, so it has to run before a wall raises the object;
// otherwise the raised layer would be what OnRestoreLayer returns to. The old records are cleared
// first, so a second call leaves no duplicates. The object ends hidden until Configure shows it.
void GameWallExtraObject::Initialize() {
    if (platform::ParticleSystem* fx = fxCollect.Get()) fx->GetGameObject().SetActive(false);
    displaySortingGroupLayerInfos.clear();
    displaySpriteLayerInfos.clear();
    for (const auto& ref : displaySortingGroups) {
        if (platform::SortingGroup* group = ref.Get()) displaySortingGroupLayerInfos.push_back({ref, {group->SortingLayerID(), group->SortingOrder()}});
    }
    for (const auto& ref : displaySprites) {
        if (platform::SpriteRenderer* sprite = ref.Get()) displaySpriteLayerInfos.push_back({ref, {sprite->SortingLayerID(), sprite->SortingOrder()}});
    }
    SetShown(false);
}

void GameWallExtraObject::Configure(GameManager& manager, GameEntity& wall) {
    gameManager = &manager;
    target = &wall;
    // Reset because a pooled copy still holds the amount of its last wall, and some branches below
    // set none.
    value = 0;
    switch (extraType) {
    case MasterWallExtraType::Resource: value = MasterData::GameStageSetting().WallResource(); break;
    case MasterWallExtraType::Power: value = MasterData::GameStageSetting().WallPower(); break;
    case MasterWallExtraType::Gold:
    case MasterWallExtraType::Parts:
    case MasterWallExtraType::Core:
        // Gold, parts and core have an amount only in a deep expedition whose record is present;
        // elsewhere the value stays 0. The buffer is tested before the record's fields are read.
        if (manager.GameMode == MasterGameModeType::DeepExpedition && manager.MasterDeepExpedition.ByteBuffer() != nullptr) {
            const ::MasterDeepExpedition& deep = manager.MasterDeepExpedition;
            const auto [min, max] = extraType == MasterWallExtraType::Gold    ? std::pair{deep.GoldWallMin(), deep.GoldWallMax()}
                                    : extraType == MasterWallExtraType::Parts ? std::pair{deep.PartsWallMin(), deep.PartsWallMax()}
                                                                              : std::pair{deep.CoreWallMin(), deep.CoreWallMax()};
            value = DrawAmount(GameManager::LastGameSetting.seed, wall.position, extraType, min, max);
        }
        break;
    default: break;
    }
    // Subscribed afresh, so a reused copy never hears its wall twice.
    setLayer = wall.OnSetLayer().Subscribe([this](GameEntity& entity, int layerId, int order) { OnSetLayer(entity, layerId, order); });
    restoreLayer = wall.OnRestoreLayer().Subscribe([this](GameEntity& entity) { OnRestoreLayer(entity); });
    SetShown(true);
    isUsing = true;
}

// Pays only while the battle is live and not finished. It neither hides the object nor drops the
// subscriptions; that is left to Remove.
void GameWallExtraObject::Collect() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || manager->IsFinished || !manager->IsLive) return;
    MasterElementType kind = MasterElementType::None;
    // Resource and power are changed through the concrete player class, so another kind of player
    // gets neither. Bonus rewards below go through the interface instead.
    auto* player = dynamic_cast<GamePlayer*>(manager->Player.Get());
    switch (extraType) {
    case MasterWallExtraType::Resource:
        if (player != nullptr) player->ModifyResource(static_cast<float>(value));
        kind = MasterElementType::Resource;
        break;
    case MasterWallExtraType::Power:
        if (player != nullptr) player->ModifyPower(static_cast<float>(value));
        kind = MasterElementType::Power;
        break;
    case MasterWallExtraType::Gold:
    case MasterWallExtraType::Parts:
    case MasterWallExtraType::Core: {
        kind = extraType == MasterWallExtraType::Gold    ? MasterElementType::Gold
               : extraType == MasterWallExtraType::Parts ? MasterElementType::Parts
                                                         : MasterElementType::Core;
        ElementInfo element;
        element.type = kind;
        element.amount = value;
        if (IGamePlayer* owner = manager->Player.Get()) owner->AddBonusReward(element);
        break;
    }
    default: break;
    }
    // A type without a reward keeps None and so shows no mark and plays no sound, though the
    // collect effect below still runs. The mark is placed one unit above the object.
    if (kind != MasterElementType::None) {
        const platform::Vector3 at = GetTransform().Position();
        if (IGameEffector* effector = manager->Effector()) effector->PlayRewardMark(kind, value, {at.x, at.y + 1.0f, at.z});
        if (!sfx.empty()) ShellServices::Play(sfx);
    }
    if (platform::ParticleSystem* fx = fxCollect.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
}

// The subscriptions go first, so the wall can no longer change the layers of an object that is
// back in the pool.
void GameWallExtraObject::Remove() {
    setLayer.Release();
    restoreLayer.Release();
    target = nullptr;
    SetShown(false);
    // Cleared before the pool is told, so IsUsing already answers false when the pool hears of it.
    isUsing = false;
    TellPoolFree();
}

// Gives all the recorded graphics the same layer and order: sprites authored at orders 3 and 5
// both become 40 when the wall is raised to 40. Their own values stay in the records.
void GameWallExtraObject::OnSetLayer(GameEntity&, int layerId, int order) {
    if (displaySortingGroupLayerInfos.empty()) {
        for (const auto& [ref, info] : displaySpriteLayerInfos) {
            if (platform::SpriteRenderer* sprite = ref.Get()) {
                sprite->SetSortingLayerID(layerId);
                sprite->SetSortingOrder(order);
            }
        }
        return;
    }
    for (const auto& [ref, info] : displaySortingGroupLayerInfos) {
        if (platform::SortingGroup* group = ref.Get()) {
            group->SetSortingLayerID(layerId);
            group->SetSortingOrder(order);
        }
    }
}

// Puts back the recorded values, so the sprites from 3 and 5 return to 3 and 5. The records are
// not used up, so raising and restoring can repeat, and a restore without a raise only writes the
// recorded values again.
void GameWallExtraObject::OnRestoreLayer(GameEntity&) {
    if (displaySortingGroupLayerInfos.empty()) {
        for (const auto& [ref, info] : displaySpriteLayerInfos) {
            if (platform::SpriteRenderer* sprite = ref.Get()) {
                sprite->SetSortingLayerID(info.layerId);
                sprite->SetSortingOrder(info.order);
            }
        }
        return;
    }
    for (const auto& [ref, info] : displaySortingGroupLayerInfos) {
        if (platform::SortingGroup* group = ref.Get()) {
            group->SetSortingLayerID(info.layerId);
            group->SetSortingOrder(info.order);
        }
    }
}

void GameWallExtraObject::SetShown(bool shown) { GetGameObject().SetActive(shown); }
