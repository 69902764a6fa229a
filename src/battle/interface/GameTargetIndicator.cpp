/*
 * Keeps a HUD marker on a map object by converting the object's position every frame from world to
 * screen to the parent's local space. Reading the layout binds the parts and stores the parent's
 * rectangle, which the placement test then measures against. The setters supply the target,
 * camera, picture and number, and without a target the per-frame step does nothing. The placement
 * result decides both where the marker ends up and whether its visible part is on.
 */
#include "battle/interface/GameTargetIndicator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGamePlayer.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "playerdata/IGameStatusProvider.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Empty text counts as blank too, since all_of holds on an empty range. The unsigned char
// parameter matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

constexpr float kDegreesPerRadian = 57.29577951308232f;

} // namespace

void GameTargetIndicator::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameTargetIndicator* indicator = object.AddComponent<GameTargetIndicator>();
    if (indicator == nullptr) return;
    indicator->playerIcon = LayoutRef<platform::Image>(*indicator, params, "playerIcon");
    indicator->text = LayoutRef<platform::Text>(*indicator, params, "text");
    indicator->root = LayoutObject(*indicator, params, "root");
    indicator->arrow = LayoutObject(*indicator, params, "arrow");
    // A key absent from params keeps the default already in the member.
    indicator->offset = params.value("offset", indicator->offset);
    indicator->size = params.value("size", indicator->size);
    // A layout built in place has woken the marker before its parts were bound.
    indicator->Created();
}

void GameTargetIndicator::Awake() { Created(); }

// Can run twice for one marker, from Awake and again from Read, so it must stay harmless to
// repeat. Place uses the rectangle copied here and does not ask the parent again.
void GameTargetIndicator::Created() {
    const platform::Transform* parent = GetTransform().Parent();
    if (parent != nullptr) {
        if (const auto* rect = parent->GetGameObject().GetComponent<platform::RectTransform>()) parentRect = rect->GetRect();
    }
    if (platform::GameObject* shown = root.Get()) shown->SetActive(false);
}

// A landmark that is absent, empty or only whitespace falls through to the player's skin. With no
// player or no status provider the result is an empty id.
std::string GameTargetIndicator::PlayerIconSkinId(const GameManager& manager) {
    if (manager.MasterStage.ByteBuffer() != nullptr) {
        const std::string landmark = manager.MasterStage.Landmark().value_or(std::string());
        if (!IsBlank(landmark)) return "ps_" + landmark;
    }
    const IGamePlayer* player = manager.Player.Get();
    const IGameStatusProvider* provider = player != nullptr ? player->PlayerStatusProvider() : nullptr;
    return provider != nullptr ? provider->SkinId() : std::string();
}

void GameTargetIndicator::FollowCore(const GameManager& manager) {
    SetPlayerIcon(manager);
    const IGamePlayer* owner = manager.Player.Get();
    GameBuilding* core = owner != nullptr ? owner->CoreEntity() : nullptr;
    SetTarget(core != nullptr ? &core->GetGameObject() : nullptr);
}

void GameTargetIndicator::SetPlayerIcon(const GameManager& manager) {
    // Done before the icon check, so a marker without a picture still gets its camera.
    SetCamera(manager);
    platform::Image* icon = playerIcon.Get();
    if (icon == nullptr) return;
    const std::shared_ptr<const PlayerSkinDataAsset> asset = PlayerSkinDataAsset::Load(PlayerIconSkinId(manager));
    icon->SetSprite(asset ? asset->uiLanderSprite : nullptr);
}

void GameTargetIndicator::SetNumber(int value) {
    if (platform::Text* shown = text.Get()) shown->SetText(platform::Format("{0}", {value}));
}

void GameTargetIndicator::SetCamera(platform::Camera* view) { camera = view; }

void GameTargetIndicator::SetCamera(const GameManager& manager) {
    const IGameCamera* battle = manager.GameCamera();
    // Without a battle camera this clears the stored one, and LateUpdate then takes the world x
    // and y directly as screen coordinates.
    SetCamera(battle != nullptr ? battle->BattleCamera() : nullptr);
}

GameTargetIndicator::Placement GameTargetIndicator::Place(platform::Vector2 p) const {
    const platform::Rect& r = parentRect;
    // The bounds are inclusive. With x running from -500 to 500 and size 40, x = 460 still counts
    // as middle and 461 does not.
    const bool middle = r.XMin() + size <= p.x && p.x <= r.XMax() - size && r.YMin() + size <= p.y &&
                        p.y <= r.YMax() - size;
    if (middle) return {p, false};
    // A parent narrower than two margins holds the marker at its middle rather than past an edge.
    const auto clamp = [](float value, float lo, float hi) { return lo <= hi ? std::clamp(value, lo, hi) : (lo + hi) * 0.5f; };
    // With the same rectangle and offset 50, a point at x = 600 is held at 450. For a parent from
    // -40 to 40 the limits cross (10 and -10) and the result is 0; std::clamp is undefined for
    // crossed limits.
    return {{clamp(p.x, r.XMin() + offset, r.XMax() - offset), clamp(p.y, r.YMin() + offset, r.YMax() - offset)}, true};
}

void GameTargetIndicator::LateUpdate() {
    const platform::GameObject* followed = target.Get();
    if (followed == nullptr) return;
    platform::Transform* parent = GetTransform().Parent();
    platform::RectTransform* rect = GetRectTransform();
    if (parent == nullptr || rect == nullptr) return;
    auto* parentElement = parent->GetGameObject().GetComponent<platform::RectTransform>();
    if (parentElement == nullptr) return;

    const platform::Vector3 world = followed->GetTransform().Position();
    const platform::Camera* view = camera.Get();
    const platform::Vector3 screen =
        view != nullptr ? view->WorldToScreenPoint({world.x, world.y, 0.0f}) : platform::Vector3{world.x, world.y, 0.0f};
    platform::Vector2 local;
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentElement, {screen.x, screen.y},
                                                                            nullptr, local))
        return;
    // Written first so that the anchored position read back next belongs to this frame's point.
    // When the marker is not near an edge, this is also its final position.
    rect->SetLocalPosition({local.x, local.y, 0.0f});
    const platform::Vector2 p = rect->AnchoredPosition();
    const Placement placed = Place(p);
    if (placed.nearEdge) {
        rect->SetAnchoredPosition(placed.position);
        if (platform::GameObject* pointer = arrow.Get()) {
            // Measured from the held spot to the real one: p = (600, 0) held at (450, 0) gives
            // (150, 0), an angle of 0 and a rotation of -90, which points right. If both
            // differences are zero there is no direction, and the arrow keeps its last rotation.
            const float dx = p.x - placed.position.x;
            const float dy = p.y - placed.position.y;
            // Up is 90 degrees from the x axis.
            if (dx != 0.0f || dy != 0.0f)
                pointer->GetTransform().SetRotationZ(std::atan2(dy, dx) * kDegreesPerRadian - 90.0f);
        }
    }
    // Switched only when the state differs, so SetActive is not called every frame.
    if (platform::GameObject* shown = root.Get(); shown != nullptr && shown->ActiveSelf() != placed.nearEdge)
        shown->SetActive(placed.nearEdge);
}
