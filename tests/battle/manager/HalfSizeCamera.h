#pragma once

#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/IGameCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

// A battle camera system whose half size is set apart from its camera's live size, as during a close-up:
// the view at (0, 3) with a live size of 5 and a half height of 9, so its top edge is at 12, and the line
// 2 above it at 14 (at 10 if the live size were read).
class HalfSizeCamera final : public IGameCamera {
public:
    static constexpr float TOP_LINE = 14.0f;

    // Made under the parent and handed to the manager as its camera system.
    static HalfSizeCamera* Install(GameManager& manager, platform::Transform* parent) {
        auto* system = platform::GameObject::Create("GameCamera", parent)->AddComponent<HalfSizeCamera>();
        platform::GameObject* object = platform::GameObject::Create("view", &system->GetTransform());
        object->GetTransform().SetPosition({0.0f, 3.0f, -10.0f});
        system->view = object->AddComponent<platform::Camera>();
        system->view.Get()->SetOrthographicSize(5.0f);
        GameManagerTestAccess::SetSystems(manager, system, manager.Effector());
        return system;
    }

    platform::Camera* BattleCamera() const override { return view.Get(); }
    platform::Camera* UiCamera() const override { return nullptr; }
    platform::Vector2 ViewExtends() const override { return {16.0f, 9.0f}; }
    void CloseAnimation() override {}

    platform::Ref<platform::Camera> view;
};
