/*
 * Keeps an icon above an entity while an effect lasts, and switches off an ability of that entity
 * or raises its resistances. Activate decides whether the icon shows, counts it on the entity and
 * subscribes Place to the entity's count-change event; Deactivate takes both back. The effects on
 * one entity share its iconStack as a running position, which each Place call reads and then
 * raises. Subclasses answer separately what changes and whether the icon shows, so the two can
 * differ.
 */
#include "battle/entities/GameIconEffect.h"

#include "battle/entities/GameEntity.h"
#include "platform/scene/GameObject.h"

namespace {

bool IsBoss(const GameEntity* entity) {
    return entity != nullptr && entity->UnitType() == MasterUnitType::Boss;
}

// Every unit that is not Large, a Boss included, gets the small-unit height.
float BaseHeight(const GameEntity& entity) {
    if (entity.EntityType() != MasterEntityType::Unit) return GameIconEffect::ICON_HEIGHT_DEFAULT;
    return entity.UnitType() == MasterUnitType::Large ? GameIconEffect::ICON_HEIGHT_LARGE_UNIT
                                                      : GameIconEffect::ICON_HEIGHT_SMALL_UNIT;
}

} // namespace

void GameIconEffect::Awake() {
    if (!icon) {
        if (platform::Transform* found = GetTransform().Find("Icon")) icon = &found->GetGameObject();
    }
}

void GameIconEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    // Subscribed before the count goes up, so a notification raised by that change reaches this
    // icon too.
    placement = entity.OnChangeIconCount().Subscribe([this](GameEntity& host) { Place(host); });
    isIconAdded = SetIcon(entity);
    if (isIconAdded) entity.SetIconCount(entity.IconCount() + 1);
    if (platform::GameObject* shown = icon.Get()) {
        shown->GetTransform().SetLocalScale({ICON_SCALE, ICON_SCALE, ICON_SCALE});
    }
}

void GameIconEffect::Deactivate() {
    GameEntity* entity = Entity();
    placement = platform::Subscription();
    // The flag is cleared before the count changes, so a nested Deactivate could not take the icon
    // off twice.
    const bool added = isIconAdded;
    isIconAdded = false;
    if (entity != nullptr && added) entity->SetIconCount(entity->IconCount() - 1);
    GameTimedEffect::Deactivate();
}

bool GameIconEffect::SetIcon(GameEntity& entity) {
    const bool shown = ShowsIconOn(entity);
    if (platform::GameObject* object = icon.Get()) object->SetActive(shown);
    return shown;
}

void GameIconEffect::Place(GameEntity& entity) {
    // On a small unit, stack 1 gives 0.95 and stack 2 gives 0.65 + 0.95 = 1.6; z is the negated
    // height.
    const float h = static_cast<float>(entity.iconStack - 1) * ICON_HEIGHT + BaseHeight(entity);
    GetTransform().SetLocalPosition({0.0f, h, -h});
    ++entity.iconStack;
}

void NoAttackEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    if (!IsBoss(Entity())) p.isAttackDisabled = true;
}
bool NoAttackEffect::ShowsIconOn(const GameEntity& entity) const {
    return entity.Att() > 0;
}

void NoMoveEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    p.isMoveDisabled = true;
}
bool NoMoveEffect::ShowsIconOn(const GameEntity& entity) const {
    return entity.IsMovableEntity();
}

void NoRecoverEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    if (!IsBoss(Entity())) p.isRecoverDisabled = true;
}
bool NoRecoverEffect::ShowsIconOn(const GameEntity& entity) const {
    return !entity.IsImmortalPermanently();
}

void NoRepairEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    p.isRepairDisabled = true;
}
bool NoRepairEffect::ShowsIconOn(const GameEntity& entity) const {
    return entity.EntityType() == MasterEntityType::Building && !entity.IsImmortalPermanently();
}

void NoKnockBackEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    // Added rather than set, so resistance from other sources is kept.
    p.knockBackResist += 999;
    p.stunResist += 999;
}
bool NoKnockBackEffect::ShowsIconOn(const GameEntity& entity) const {
    return entity.EntityType() != MasterEntityType::Building && !entity.IsImmortalPermanently();
}
