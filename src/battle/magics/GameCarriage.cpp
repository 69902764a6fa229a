/*
 * Builds a carriage object with its sprite and round collider, links them to the carriage
 * component and hands it out inactive.
 */
#include "battle/magics/GameCarriage.h"

#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

GameCarriage* GameCarriage::Make(platform::Transform* parent, const char* name, bool isHead, float radius) {
    platform::GameObject* object = platform::GameObject::Create(name, parent);
    auto* carriage = object->AddComponent<GameCarriage>();
    carriage->isHead = isHead;
    carriage->sprite = object->AddComponent<platform::SpriteRenderer>();
    auto* shape = object->AddComponent<platform::CircleCollider2D>(radius);
    // As a trigger the circle reports overlaps without pushing bodies away.
    shape->SetTrigger(true);
    carriage->collider = shape;
    object->SetActive(false);
    return carriage;
}
