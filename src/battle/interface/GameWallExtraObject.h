#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/manager/IGameWallExtraObject.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
} // namespace platform

// The bonus shown on a special wall: resource, power, gold, parts or core. When the wall falls during a
// live battle the player collects it, with a reward mark, a sound and an effect; it follows the wall's
// display layer while the wall is raised. Pooled per type by the battle manager; templates of kind
// "wallExtra" under the type's name.
class GameWallExtraObject : public IGameWallExtraObject {
public:
    struct LayerInfo {
        int layerId = 0;
        int order = 0;
    };

    // Authored.
    MasterWallExtraType extraType = MasterWallExtraType::None;
    std::vector<platform::Ref<platform::SortingGroup>> displaySortingGroups;
    std::vector<platform::Ref<platform::SpriteRenderer>> displaySprites;
    std::string sfx;
    platform::Ref<platform::ParticleSystem> fxCollect;

    // "GameWallExtraObject" for templates, made after its children: "extraType" (a type's name), "sfx" (a
    // sound key), "fxCollect" (a child path with a particle effect). Its graphics are every draw-order
    // group below it, else every sprite below it but the effect's.
    static void RegisterComponent();
    // The class and the bundled templates ("battle/wall_extra_templates.json"); a file that cannot be read
    // is logged and leaves walls without bonuses.
    static void RegisterBundled();

    MasterWallExtraType ExtraType() const { return extraType; }
    int Value() const { return value; }
    bool IsUsing() const override { return isUsing; }

    void Initialize() override;
    void Configure(GameManager& manager, GameEntity& wall) override;
    void Collect() override;
    void Remove() override;

    void OnSetLayer(GameEntity& entity, int layerId, int order);
    void OnRestoreLayer(GameEntity& entity);

    // The amount a deep expedition's gold, parts or core wall holds: drawn from min to max (both included)
    // by a source of its own seeded from the battle's seed and the wall's cell, so a seed repeats every
    // wall's amount without touching the battle's own stream.
    static int DrawAmount(int seed, platform::Vector2 wallPosition, MasterWallExtraType type, int min, int max);

private:
    void SetShown(bool shown);

    std::vector<std::pair<platform::Ref<platform::SortingGroup>, LayerInfo>> displaySortingGroupLayerInfos;
    std::vector<std::pair<platform::Ref<platform::SpriteRenderer>, LayerInfo>> displaySpriteLayerInfos;
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameEntity> target;
    platform::Subscription setLayer;
    platform::Subscription restoreLayer;
    int value = 0;
    bool isUsing = false;
};
