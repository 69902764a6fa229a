#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Rect.h"

namespace platform {
class Camera;
class GameObject;
class Image;
class Text;
} // namespace platform
class GameManager;

// The HUD marker of a map object. While the object stands near the middle of the marker's parent the
// marker sits over it with its visible part off; once it nears an edge or leaves the view, the marker is
// held a margin inside the edge and its arrow points towards the object.
class GameTargetIndicator : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> playerIcon;
    platform::Ref<platform::Text> text;
    // Margin between the parent's edge and a held marker.
    float offset = 50.0f;
    // Margin within which the object counts as near the edge.
    float size = 40.0f;
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::GameObject> arrow;

    // The layout class "GameTargetIndicator": "playerIcon", "text", "root", "arrow" (paths below the
    // marker), "offset", "size".
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    platform::GameObject* Target() const { return target.Get(); }
    // None leaves the marker as it stands.
    void SetTarget(platform::GameObject* object) { target = object; }
    // The lander of the battle: the master stage's landmark skin when it names one, else the player's
    // skin. It also takes the battle's camera.
    void SetPlayerIcon(const GameManager& manager);
    // The lander's picture over the battle player's core (none when it has no core).
    void FollowCore(const GameManager& manager);
    void SetNumber(int value);
    // The camera through which map positions reach the screen (the interface canvas is in screen pixels).
    void SetCamera(platform::Camera* view);
    void SetCamera(const GameManager& manager);

    static std::string PlayerIconSkinId(const GameManager& manager);
    const platform::Rect& ParentRect() const { return parentRect; }
    // Where a marker at p in the parent's space is held, and whether it must be held at all.
    struct Placement {
        platform::Vector2 position;
        bool nearEdge = false;
    };
    Placement Place(platform::Vector2 p) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The parent's rectangle taken, the visible part off.
    void Created();

    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::Camera> camera;
    platform::Rect parentRect;
};
