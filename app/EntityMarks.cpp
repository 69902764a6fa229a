#include "EntityMarks.h"

#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameHpBar.h"
#include "platform/scene/GameObject.h"
#include "platform/draw/DrawList.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The battle scene's roots of what the battle makes, under its manager, which holds the core itself.
constexpr const char* kRoots[] = {"UnitRoot", "BuildingRoot", "BulletRoot", "MagicRoot"};

// Whether a shown sprite of the object's own stands for it; its hit-point bar is drawn beside its picture.
bool DrawsItself(const platform::GameObject& object) {
    if (!object.ActiveInHierarchy() || object.GetComponent<IGameHpBar>() != nullptr) return false;
    if (object.GetComponent<platform::SpriteRenderer>() != nullptr) return true;
    const platform::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (DrawsItself(transform.GetChild(i)->GetGameObject())) return true;
    }
    return false;
}

void Mark(const platform::Transform& root, std::vector<platform::WorldDraw>& marks) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        const platform::Transform* child = root.GetChild(i);
        const platform::GameObject& object = child->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        if (object.GetComponent<GameEntity>() == nullptr && object.GetComponent<GameBullet>() == nullptr) continue;
        if (DrawsItself(object)) continue;
        platform::SpriteDraw mark;
        mark.object = object.Name();
        mark.owner = object.Name();
        mark.position = child->Position();
        mark.rotationZ = child->RotationZ();
        mark.scale = child->LossyScale();
        mark.color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
        mark.sortingLayer = "Default";
        marks.emplace_back(std::move(mark));
    }
}

}  // namespace

void AddEntityMarks(const GameManager& manager, platform::DrawList& list) {
    std::vector<platform::WorldDraw> marks;
    Mark(manager.GetTransform(), marks);
    for (const char* name : kRoots) {
        if (const platform::Transform* root = manager.GetTransform().Find(name)) Mark(*root, marks);
    }
    // Items placed before landing stand under the effector until they turn real.
    if (const auto* effector = dynamic_cast<const platform::Component*>(manager.Effector())) {
        Mark(effector->GetTransform(), marks);
    }
    list.world.insert(list.world.begin(), std::make_move_iterator(marks.begin()), std::make_move_iterator(marks.end()));
}
