/*
 * Controls how an entity appears, from its records of authored values to the effects played on it.
 * The authored layers, alphas and frame speeds are recorded first; later changes of alpha are
 * computed from these records, and layers are restored from them. Facing, hit animation and scale
 * multiplier all go through one display scale, so they combine instead of overwriting each other.
 * The flash works through two property blocks, one shared by the idle and move sprites and one for
 * the attack sprite, while materials are rebuilt from the blueprint, building and stencil state.
 * The per-frame steps drive the flash, the death fade and the hp bar.
 */
#include "battle/entities/GameEntity.h"

#include <algorithm>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameHpBar.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

// How an entity looks: facing, scale, alpha, layers, materials, the hit flash and directing highlight,
// the death animation, the hp bar, the emotion marker and the marks above it.

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}

// Null when the animation is missing; callers treat that as a sprite they can skip.
platform::SpriteRenderer* RendererOf(const platform::Ref<OrvAsset::SpriteAnimation>& animation) {
    OrvAsset::SpriteAnimation* anim = animation.Get();
    return anim != nullptr ? anim->Image() : nullptr;
}

} // namespace

void GameEntityEmotionSetData::Refresh(const GameEntity* entity) const {
    platform::Transform* anchor = pivot.Get();
    if (entity == nullptr || anchor == nullptr) return;
    const bool shown = entity->isActivated && !entity->IsCreating && (entity->isAngry || entity->isRage);
    // Angry and rage are switched just while the marker is shown, and both can be on together.
    // Hiding goes through the pivot's object alone.
    if (shown) {
        Show(angry, entity->isAngry);
        Show(rage, entity->isRage);
        const platform::Ref<platform::Transform>& place =
            entity->behaviour == GameEntity::BehaviourType::Attack ? attackPivot : movePivot;
        // A local position is copied, so the pivot and its two places need the same parent for the
        // marker to land on them.
        if (const platform::Transform* at = place.Get()) anchor->SetLocalPosition(at->LocalPosition());
    }
    anchor->GetGameObject().SetActive(shown);
}

platform::Vector2 GameEntityEmotionSetData::GetPosition(const GameEntity* entity) const {
    if (entity == nullptr) return {};
    // Falls back step by step: without a pivot the entity's own position, without a place for the
    // current behaviour the pivot itself.
    if (!pivot) return entity->position;
    const platform::Ref<platform::Transform>& place =
        entity->behaviour == GameEntity::BehaviourType::Attack ? attackPivot : movePivot;
    const platform::Transform* at = place ? place.Get() : pivot.Get();
    const platform::Vector3 world = at->Position();
    return {world.x, world.y};
}

// A frame that no switch names hides the objects of all switches. An object belongs in one switch:
// listed for frames 2 and then 3, it would be shown and hidden again on frame 2.
void GameEntityAnimationSetData::OnAttackFrame(int frame) const {
    for (const GameEntityFrameSwitch& frameSwitch : attackFrameSwitches) {
        for (const platform::Ref<platform::GameObject>& object : frameSwitch.objs) Show(object, frameSwitch.frame == frame);
    }
}

// Records ---------------------------------------------------------------------------------------------------

void GameEntity::TakeDisplayRecords() {
    // Has to run while layers and alphas still have their authored values. Taken after SetLayer or
    // SetAlpha, the records would hold the changed values, and RestoreLayer would bring those
    // back.
    displaySortingGroupLayerInfos.clear();
    for (const platform::Ref<platform::SortingGroup>& group : displaySortingGroups) {
        if (const platform::SortingGroup* g = group.Get()) {
            displaySortingGroupLayerInfos.push_back({group, {g->SortingLayerID(), g->SortingOrder()}});
        }
    }
    displaySpriteLayerInfos.clear();
    displayAlphaInfos.clear();
    std::vector<platform::Ref<platform::SpriteRenderer>> present;
    for (const platform::Ref<platform::SpriteRenderer>& sprite : displaySprites) {
        const platform::SpriteRenderer* renderer = sprite.Get();
        if (renderer == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, GetGameObject().Name() + " have null sprite in Display Sprites!");
            continue;
        }
        present.push_back(sprite);
        displaySpriteLayerInfos.push_back({sprite, {renderer->SortingLayerID(), renderer->SortingOrder()}});
        // The authored alpha is the base for SetAlpha, so a half-transparent sprite stays half as
        // opaque as its neighbours during a fade.
        displayAlphaInfos.push_back({sprite, renderer->GetColor().a});
    }
    // A missing sprite is reported once, here, and skipped everywhere after.
    displaySprites = std::move(present);
    materialMap.clear();
    const GameEntityCommonData& common = CommonData();
    for (const MaterialData& data : materialDatas) {
        // A sprite of the default type gets no entry, and RefreshMaterial then gives it the
        // entity's base material.
        if (data.type == MaterialType::MISSION) materialMap.push_back({data.spriteRenderer, common.missionMaterial});
        if (data.type == MaterialType::INTERACTION) {
            materialMap.push_back({data.spriteRenderer, common.interactionMaterial});
        }
    }
    const OrvAsset::SpriteAnimation* move = animationSet.moveAnim.Get();
    // Without the animation the speed counts as 1, so there is a usable value either way.
    moveAnimFrameSpeed = move != nullptr ? move->FramePerSecond() : 1.0f;
    const OrvAsset::SpriteAnimation* attack = animationSet.attackAnim.Get();
    attackAnimFrameSpeed = attack != nullptr ? attack->FramePerSecond() : 1.0f;
    displayScale = displayScaleMultiply = {1.0f, 1.0f, 1.0f};
}

// Brings a reused entity back to its authored look after a death has shrunk, faded or hidden it.
// The layers are not touched here.
void GameEntity::ResetDisplay() {
    SetDisplayScale({1.0f, 1.0f, 1.0f});
    SetAlpha(1.0f);
    currentStencilMode = stencilMode;
    // Force the material lists to be rebuilt for the reused object.
    appliedStencilMode = static_cast<StencilModeType>(-1);
    RefreshMaterial();
    // An entity with a die animation never hides its display root.
    if (platform::Transform* display = displayRoot.Get(); display != nullptr && !UseDieAnimation()) {
        display->GetGameObject().SetActive(true);
    }
    // Bodies are shown again whether or not the entity has a die animation.
    for (const platform::Ref<platform::GameObject>& object : bodies) Show(object, true);
}

// Prepares the property blocks, the hit curve and the hp bar for a new life. Idle and move share
// one block, taken from the move sprite if there is one and else from the idle sprite.
void GameEntity::SetUpPresentation() {
    platform::SpriteRenderer* moveRenderer = RendererOf(animationSet.moveAnim);
    platform::SpriteRenderer* idleRenderer = RendererOf(animationSet.idleAnim);
    // A copy replaces the whole block; emptying it first would only free the entries the copy makes again.
    if (moveRenderer != nullptr) {
        // Starting from the renderer's own block keeps its other properties; just the flash power
        // is put to zero.
        propertyBlockMove = moveRenderer->GetPropertyBlock();
        propertyBlockMove.SetFloat(Shader_Power, 0.0f);
        moveRenderer->SetPropertyBlock(propertyBlockMove);
    } else if (idleRenderer != nullptr) {
        propertyBlockMove = idleRenderer->GetPropertyBlock();
        propertyBlockMove.SetFloat(Shader_Power, 0.0f);
    } else {
        propertyBlockMove.Clear();
    }
    if (idleRenderer != nullptr) idleRenderer->SetPropertyBlock(propertyBlockMove);
    if (platform::SpriteRenderer* attackRenderer = RendererOf(animationSet.attackAnim)) {
        propertyBlockAttack = attackRenderer->GetPropertyBlock();
        propertyBlockAttack.SetFloat(Shader_Power, 0.0f);
        attackRenderer->SetPropertyBlock(propertyBlockAttack);
    } else {
        propertyBlockAttack.Clear();
    }
    // The hit flash writes the power into both blocks on every frame it runs: the key is made here, so a
    // block with no renderer behind it (one or both missing) gets it at activation rather than mid-battle.
    for (platform::MaterialPropertyBlock* block : {&propertyBlockMove, &propertyBlockAttack}) {
        if (!block->HasFloat(Shader_Power)) block->SetFloat(Shader_Power, 0.0f);
    }
    const GameEntityCommonData& common = CommonData();
    // Boss is tested first, so a large boss gets the boss curve. A building that covers more than
    // one grid cell shares the curve of large units.
    if (UnitType() == MasterUnitType::Boss) {
        hitCurve = common.hitCurveBoss;
    } else if (IsLargeUnit() || gridSize > 1) {
        hitCurve = common.hitCurveLarge;
    } else {
        hitCurve = common.hitCurve;
    }
    if (IGameHpBar* bar = hpBar.Get()) {
        bar->Set(baseProperty.hpMax > 0, property.hp, property.hpMax, property.shield, property.shieldMax);
        bar->ClearTime();
        // The bar starts hidden; ProcessHpBar brings it up when the manager's display setting asks
        // for it.
        bar->GetGameObject().SetActive(false);
    }
    if (platform::ParticleSystem* particle = fxDie.Get()) particle->GetGameObject().SetActive(false);
}

// Facing and scale --------------------------------------------------------------------------------------------

void GameEntity::SetLook(bool left, bool forced) {
    // Being forced skips the waiting time but not this check: an entity that may not flip, or
    // already looks that way, is left alone.
    if (noFlip || IsLookLeft == left) return;
    const GameManager* manager = Manager();
    const float now = manager != nullptr ? manager->StageTime : 0.0f;
    // Keeps an entity from flickering between sides when its target hovers around its own x. If
    // the time were 0.2, a turn at 10.0 would block unforced turns until 10.2.
    if (!forced && now < lastLookChangeTime + GameManager::ENTITY_LOOK_CHANGE_TIME) return;
    lastLookChangeTime = now;
    IsLookLeft = left;
    // The sprite is mirrored when the wanted side differs from the side it is drawn facing:
    // looking left with art drawn to the left needs no flip.
    isFlip = left != isDefaultLeft;
    // The flip is part of the display scale, so the same scale is set again to make it visible.
    SetDisplayScale(displayScale);
}

void GameEntity::SetLook(const GameEntity* target, bool forced) {
    // A target at exactly the same x counts as being on the right.
    if (target != nullptr) SetLook(target->position.x < position.x, forced);
}

void GameEntity::SetLook(platform::Vector2 target, bool forced) {
    SetLook(target.x < position.x, forced);
}

void GameEntity::SetDisplayScale(platform::Vector3 scale) {
    // Stored before the multiplier and the flip go in, so that SetLook and SetDisplayScaleMultiply
    // can apply it again without piling up. It is kept even without a display root.
    displayScale = scale;
    platform::Transform* display = displayRoot.Get();
    if (display == nullptr) return;
    platform::Vector3 shown{displayScaleMultiply.x * scale.x, displayScaleMultiply.y * scale.y,
                            displayScaleMultiply.z * scale.z};
    // For example a multiplier of 2 and a scale of 0.9 on a flipped entity give an x of -1.8,
    // while y stays at 1.8.
    if (isFlip) shown.x = -shown.x;
    display->SetLocalScale(shown);
}

void GameEntity::SetDisplayScaleMultiply(platform::Vector3 scale) {
    displayScaleMultiply = scale;
    SetDisplayScale(displayScale);
}

void GameEntity::SetAlpha(float value) {
    for (const auto& [sprite, alpha] : displayAlphaInfos) {
        if (platform::SpriteRenderer* renderer = sprite.Get()) {
            platform::Color color = renderer->GetColor();
            // Computed from the recorded alpha, not the current one, so repeated calls do not add
            // up: a sprite recorded at 0.5 gets 0.25 for a value of 0.5, however often it is set.
            color.a = alpha * value;
            renderer->SetColor(color);
        }
    }
}

// Layers and materials ----------------------------------------------------------------------------------------

void GameEntity::SetLayer(int layerId, int order) {
    // Sorting groups take precedence: a group sorts its sprites as one unit, so moving the groups
    // is enough and the sprites keep their order inside. Without groups, the sprites themselves
    // all get the same order.
    if (!displaySortingGroupLayerInfos.empty()) {
        for (const auto& [group, info] : displaySortingGroupLayerInfos) {
            if (platform::SortingGroup* g = group.Get()) {
                g->SetSortingLayerID(layerId);
                g->SetSortingOrder(order);
            }
        }
    } else {
        for (const auto& [sprite, info] : displaySpriteLayerInfos) {
            if (platform::SpriteRenderer* renderer = sprite.Get()) {
                renderer->SetSortingLayerID(layerId);
                renderer->SetSortingOrder(order);
            }
        }
    }
    // Listeners are told last, when the entity's own renderers are already on the new layer.
    onSetLayer.Invoke(*this, layerId, order);
}

void GameEntity::RestoreLayer() {
    // Makes the same choice between groups and sprites as SetLayer, so what was changed there is
    // what gets restored.
    if (!displaySortingGroupLayerInfos.empty()) {
        for (const auto& [group, info] : displaySortingGroupLayerInfos) {
            if (platform::SortingGroup* g = group.Get()) {
                g->SetSortingLayerID(info.layerId);
                g->SetSortingOrder(info.order);
            }
        }
    } else {
        for (const auto& [sprite, info] : displaySpriteLayerInfos) {
            if (platform::SpriteRenderer* renderer = sprite.Get()) {
                renderer->SetSortingLayerID(info.layerId);
                renderer->SetSortingOrder(info.order);
            }
        }
    }
    onRestoreLayer.Invoke(*this);
}

// The first material slot holds the look and a second slot the stencil material, if the mode has
// one. The blueprint look wins over the building look, which wins over the default.
void GameEntity::RefreshMaterial() {
    if (displaySprites.empty()) return;
    const GameEntityCommonData& common = CommonData();
    const platform::MaterialPtr& base = IsBluePrint ? common.bluePrintMaterial
                                        : IsBuilding ? common.buildingMaterial
                                                     : common.defaultEntityMaterial;
    // The list is rebuilt just when the stencil mode has changed; otherwise the loop below
    // replaces the first slot and leaves the stencil slot in place.
    if (currentStencilMode != appliedStencilMode) {
        appliedStencilMode = currentStencilMode;
        std::vector<platform::MaterialPtr> list{base};
        if (currentStencilMode == StencilModeType::Mask) list.push_back(common.stencilMask);
        if (currentStencilMode == StencilModeType::Drawer) list.push_back(common.stencilDrawer);
        for (const platform::Ref<platform::SpriteRenderer>& sprite : displaySprites) {
            if (platform::SpriteRenderer* renderer = sprite.Get()) renderer->SetSharedMaterials(list);
        }
    }
    for (const platform::Ref<platform::SpriteRenderer>& sprite : displaySprites) {
        platform::SpriteRenderer* renderer = sprite.Get();
        if (renderer == nullptr) continue;
        // A sprite with a mission or interaction material keeps it even on a blueprint.
        const auto mapped = std::find_if(materialMap.begin(), materialMap.end(),
                                         [renderer](const auto& entry) { return entry.first.Get() == renderer; });
        std::vector<platform::MaterialPtr> list = renderer->SharedMaterials();
        // A renderer without materials gets an empty slot first, because front() needs an element
        // to write to.
        if (list.empty()) list.push_back(nullptr);
        list.front() = mapped != materialMap.end() ? mapped->second : base;
        renderer->SetSharedMaterials(std::move(list));
    }
}

void GameEntity::SetBluePrint(bool value) {
    IsBluePrint = value;
    RefreshMaterial();
}

void GameEntity::SetStencilMode(StencilModeType mode) {
    if (currentStencilMode == mode) return;
    currentStencilMode = mode;
    RefreshMaterial();
}

void GameEntity::RestoreStencilMode() {
    if (currentStencilMode == stencilMode) return;
    currentStencilMode = stencilMode;
    RefreshMaterial();
}

void GameEntity::SetCustomObjects(const std::string& tag, bool isEnabled) {
    for (const ObjectData& data : customObjectDatas) {
        // The first entry with the tag decides; later entries with the same tag are not reached.
        if (data.tag != tag) continue;
        for (const platform::Ref<platform::GameObject>& object : data.targets) Show(object, isEnabled);
        return;
    }
}

// Flash, death and hp bar -------------------------------------------------------------------------------------

void GameEntity::WriteFlashValue(float value) {
    // Writes the power into the attack block alone. Both callers set it in propertyBlockMove
    // beforehand, which the idle and move sprites share.
    propertyBlockAttack.SetFloat(Shader_Power, value);
    const struct {
        const platform::Ref<OrvAsset::SpriteAnimation>& anim;
        platform::MaterialPropertyBlock& block;
    } targets[] = {{animationSet.idleAnim, propertyBlockMove},
                   {animationSet.moveAnim, propertyBlockMove},
                   {animationSet.attackAnim, propertyBlockAttack}};
    for (const auto& target : targets) {
        platform::SpriteRenderer* renderer = RendererOf(target.anim);
        // A renderer without a sprite has no texture to put into the block.
        if (renderer == nullptr || renderer->GetSprite() == nullptr) continue;
        // The texture is set again for each renderer, since idle and move share a block and would
        // otherwise show each other's sprite.
        target.block.SetTexture(Shader_MainTex, renderer->GetSprite());
        renderer->SetPropertyBlock(target.block);
    }
}

// Returns scale and power to rest in both blocks, so no sprite is left swollen or lit when the
// animation ends.
void GameEntity::StopHitAnimation() {
    isAnimateHit = false;
    SetDisplayScale({1.0f, 1.0f, 1.0f});
    propertyBlockMove.SetFloat(Shader_Power, 0.0f);
    WriteFlashValue(0.0f);
}

void GameEntity::RestartHitAnimation(bool flash) {
    // A new hit during a flash starts the animation over from the beginning.
    hitAnimationTimer = 0.0f;
    isAnimateHit = flash;
}

void GameEntity::ProcessHitAnimation(float deltaTime) {
    // A dead entity goes on flashing just when it has a die animation; otherwise the death
    // animation sets its look.
    if (!isAnimateHit || (IsDead && !UseDieAnimation())) return;
    hitAnimationTimer += deltaTime;
    const float duration = hitCurve.duration;
    // A duration of 0 ends here too, ahead of the division below.
    if (hitAnimationTimer >= duration) {
        StopHitAnimation();
        return;
    }
    const float v = hitCurve.Evaluate(hitAnimationTimer);
    SetDisplayScale({v, v, 1.0f});
    // The light fades evenly: with a duration of 0.2 and a timer at 0.05 the power is 0.75 of
    // hitLight.
    const float power = (duration - hitAnimationTimer) / duration * CommonData().hitLight;
    propertyBlockMove.SetFloat(Shader_Power, power);
    WriteFlashValue(power);
}

void GameEntity::ProcessDeadAnimation() {
    const GameEntityCommonData& common = CommonData();
    // A curve time of 0 counts as finished, which gives the end of both curves and avoids dividing
    // by zero.
    const float ratio = common.deadCurveTime > 0.0f ? deadTimer / common.deadCurveTime : 1.0f;
    const float scale = deadScale * common.deadScaleCurve.Evaluate(ratio);
    // Scales the entity's own transform and not the display root, so the facing held in the
    // display scale is kept while it shrinks.
    GetTransform().SetLocalScale({scale, scale, scale});
    SetAlpha(common.deadAlphaCurve.Evaluate(ratio));
}

void GameEntity::ProcessHpBar(float deltaTime) {
    IGameHpBar* bar = hpBar.Get();
    // No bar is updated while the entity is spawning or dead.
    if (bar == nullptr || IsCreating || IsDead) return;
    bar->Refresh(property.hp, property.hpMax, property.shield, property.shieldMax);
    const GameManager* manager = Manager();
    // Neutral buildings follow the setting for walls, other entities the general one.
    const bool always = manager != nullptr && (NeutralBuildingType() != MasterNeutralBuildingType::None
                                                   ? manager->IsDisplayWallHpAlways
                                                   : manager->IsDisplayHpAlways);
    if (always) {
        bar->ClearTime();
        // A switched-off bar (a turret powered off) stays hidden.
        if (bar->IsEnable() && !bar->GetGameObject().ActiveSelf()) bar->GetGameObject().SetActive(true);
    } else {
        // Without the permanent display the bar runs on its own time.
        bar->Process(deltaTime);
    }
}

void GameEntity::ClearEffectObjects() {
    const GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (effector != nullptr) {
        effector->ClearSpecialProductEffect(fxSpecialProduct.Get());
        effector->ClearShieldEffect(fxShield.Get());
        effector->ClearFusionEffect(fxFusion.Get());
    }
    // The references are dropped even when there is no effector, so the next life does not start
    // with old effects.
    fxSpecialProduct = fxShield = fxFusion = nullptr;
}

// Marks ---------------------------------------------------------------------------------------------------------

platform::Vector2 GameEntity::GetDamageMarkPosition() const {
    // Large units spread the marks over their full radius, others over half of it, with at least
    // 0.1: a small unit of radius 0.4 gets 0.2, one of radius 0.1 gets 0.1.
    const float spread = std::max(IsLargeUnit() ? radius : radius * 0.5f, 0.1f);
    const platform::Vector3 at = GameManager::RandomPosition({position.x, position.y, 0.0f}, spread);
    return {at.x, at.y};
}

void GameEntity::PlayBlockedMark() {
    const GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (!IsValid || effector == nullptr) return;
    // Uses the emotion marker's place, so the mark follows the attack or move pose and falls back
    // to the entity's position without a pivot.
    const platform::Vector2 at = emotionSetData.GetPosition(this);
    effector->PlayBlockedMark({at.x, at.y, 0.0f});
}

void GameEntity::PlayMissMark() {
    const GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (!IsValid || effector == nullptr) return;
    const platform::Vector2 at = emotionSetData.GetPosition(this);
    effector->PlayMissMark({at.x, at.y, 0.0f});
}
