/*
 * Flies a pirate ship to its dock, lays its bridge and later destroys it. PlayAppearingAnim starts
 * a curve routine that moves the ship; at the routine's end PlayBridge starts extending the bridge
 * and the "bridge" clip is played, whose event runs the stored onAppeared callback.
 * PlayDestroyingAnim sets isDestroying, which the end of the flight checks before docking. A clip
 * that cannot be played is replaced by a direct call of its event handler, so neither sequence
 * stalls on a missing animator or state.
 */
#include "battle/stage/GamePirateShip.h"

#include <cmath>
#include <optional>
#include <utility>

#include "battle/manager/GameScene.h"
#include "battle/stage/GamePirateShipData.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::JsonField;

// The authored parameters before they are turned into component fields. bridgeCurve is optional so
// that an absent curve can be told from a given one and the component's own default kept.
struct PirateShipRecord {
    using R = PirateShipRecord;
    std::string controller;
    std::string sfxAppearing;
    std::string sfxDestroying;
    std::string bridge;
    float bridgeHeightOffset = 0.0f;
    std::optional<OrvAsset::CurveRecord> bridgeCurve;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("sfxAppearing", &R::sfxAppearing),
                               JsonField("sfxDestroying", &R::sfxDestroying), JsonField("bridge", &R::bridge),
                               JsonField("bridgeHeightOffset", &R::bridgeHeightOffset), JsonField("bridgeCurve", &R::bridgeCurve));
    }
};

// The bridge runs from the ship point's cell towards the station: down from a ship above, up from below.
platform::Vector2 BridgeStart(OrvAsset::Point shipPoint, bool isUpside) {
    // The ship above starts one cell lower and the ship below one cell higher; the half cell is
    // then taken off both axes. Ship point (4, 2) gives (3.5, 0.5) for a ship above and (3.5, 2.5)
    // for one below.
    return {static_cast<float>(shipPoint.x) - 0.5f, static_cast<float>(shipPoint.y) + (isUpside ? -1.0f : 1.0f) - 0.5f};
}

} // namespace

void GamePirateShip::RegisterComponent() {
    GameScene::RegisterComponentAfterChildren("GamePirateShip", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePirateShip>();
        PirateShipRecord record;
        // The component is already on the object here, so refused parameters leave it with its
        // defaults and without an animator from this call.
        if (!StageAnimatorAuthoring::Read("GamePirateShip", object, params, record)) return;
        made->sfxAppearing = record.sfxAppearing;
        made->sfxDestroying = record.sfxDestroying;
        if (!record.bridge.empty()) {
            // The child is looked up now, which is why registration waits for the children. A
            // wrong name is logged and leaves root empty; PlaceBridge then only records the
            // numbers.
            platform::Transform* found = object.GetTransform().Find(record.bridge);
            made->bridge.root = found;
            made->bridge.sprite = found != nullptr ? found->GetGameObject().GetComponentInChildren<platform::SpriteRenderer>(true) : nullptr;
            if (found == nullptr) StageAnimatorAuthoring::LogRefused("GamePirateShip", object, "bridge: no child " + record.bridge);
        }
        made->bridge.heightOffset = record.bridgeHeightOffset;
        made->bridge.curve = StageAnimatorAuthoring::CurveOr(record.bridgeCurve, made->bridge.curve);
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    // These strings are the names the clips call, so renaming one here means renaming it in the
    // authored clips too.
    platform::AnimationEvents::Register<GamePirateShip>()
        .Method("OnPirateShipBridge", &GamePirateShip::OnPirateShipBridge)
        .Method("OnPirateShipDestroyed", &GamePirateShip::OnPirateShipDestroyed)
        .Method("PlaySound", &GamePirateShip::PlaySound);
}

void GamePirateShip::PlayAppearingAnim(OrvAsset::Point targetPoint, OrvAsset::Point shipPoint, platform::Vector3 offsetPosition,
                                       bool isUpside, std::function<void()> onEnd) {
    // Stored before anything starts, because the bridge event may come from the clip or straight
    // from the end of the flight. It replaces an earlier callback without running it.
    onAppeared = std::move(onEnd);
    SetDrawGroup(false);
    const GamePirateShipData& data = GamePirateShipData::Current();
    const platform::Vector2 sideOffset = isUpside ? data.upsideOffset : data.downsideOffset;
    // With target (5, 3), ship point (2, 1), station at the origin and side offset (0, 2.5), the
    // ship docks at (3, 4.5).
    const platform::Vector2 docked{offsetPosition.x + static_cast<float>(targetPoint.x - shipPoint.x) + sideOffset.x,
                                   offsetPosition.y + static_cast<float>(targetPoint.y - shipPoint.y) + sideOffset.y};
    // Only the vertical course is flipped: a curve value of 6 puts a ship above at docked.y + 6
    // and one below at docked.y - 6.
    const float mirror = isUpside ? 1.0f : -1.0f;
    // The curves are copied into the lambda, so a flight under way does not depend on the shared
    // data, which Install can replace.
    const OrvAsset::FromTo01Curve xCurve = data.xCurve;
    const OrvAsset::FromTo01Curve yCurve = data.yCurve;
    const platform::Ref<GamePirateShip> self(this);
    auto move = [self, docked, mirror, xCurve, yCurve](float progress) {
        if (GamePirateShip* ship = self.Get()) {
            const platform::Vector2 at{docked.x + xCurve.Evaluate(progress), docked.y + mirror * yCurve.Evaluate(progress)};
            // The depth is read back each step, so the flight leaves the ship's z as it is.
            ship->GetTransform().SetPosition({at.x, at.y, ship->GetTransform().Position().z});
        }
    };
    auto bridge = [self, shipPoint, isUpside] {
        GamePirateShip* ship = self.Get();
        // A ship shot down before its flight ended never docks.
        if (ship == nullptr || ship->isDestroying) return;
        ship->PlayBridge(shipPoint, isUpside);
        // Without a playable clip no event would arrive, so docking is reported at once, while the
        // bridge may still be extending.
        if (!ship->PlayClip("bridge")) ship->OnPirateShipBridge();
    };
    SetBridge(shipPoint, isUpside);
    // Puts the ship at the start of its course before the routine takes its first step. It has to
    // come before the StartRoutine call, which moves the lambda away.
    move(data.mainCurve.Evaluate(0.0f));
    if (!sfxAppearing.empty()) ShellServices::Play(sfxAppearing, false);
    StartRoutine(data.mainCurve.Routine(std::move(move), std::move(bridge)));
}

void GamePirateShip::PlayDestroyingAnim() {
    // A repeated call must not replay the sound or restart the clip.
    if (isDestroying) return;
    isDestroying = true;
    SetDrawGroup(true);
    if (!sfxDestroying.empty()) ShellServices::Play(sfxDestroying, false);
    // The wreck stops shaping the path graphs.
    const int ground = platform::LayerMask::NameToLayer("Ground");
    for (const char* child : {"Field/Wall", "Field/Floor"}) {
        platform::Transform* found = GetTransform().Find(child);
        // A layout without one of these children, or a project without the layer, simply keeps
        // what it has.
        if (found != nullptr && ground >= 0) found->GetGameObject().SetLayer(ground);
    }
    if (!PlayClip("destroy")) OnPirateShipDestroyed();
}

bool GamePirateShip::PlayClip(const char* state) {
    platform::Animator* animator = FindAnimator();
    if (animator == nullptr) return false;
    if (!animator->HasState(0, state)) {
        // Its clip event would never come: the caller finishes the step at once.
        GlobalLogger::LogError(LogCategory::Game, "[GamePirateShip] " + GetGameObject().Name() + ": no animator state(" + state + ").");
        return false;
    }
    animator->Play(state, 0);
    return true;
}

void GamePirateShip::OnPirateShipBridge() {
    // The callback is taken out before it runs, so a second event does nothing and the callback
    // may start a new appearance without its own being cleared.
    if (onAppeared) std::exchange(onAppeared, {})();
}

void GamePirateShip::OnPirateShipDestroyed() { platform::Object::Destroy(&GetGameObject()); }

void GamePirateShip::PlaySound(const std::string& key) { ShellServices::Play(key, false); }

void GamePirateShip::SetBridge(OrvAsset::Point shipPoint, bool isUpside) {
    PlaceBridge(BridgeStart(shipPoint, isUpside), {1.0f, bridge.heightOffset + 1.0f});
}

void GamePirateShip::PlayBridge(OrvAsset::Point shipPoint, bool isUpside) {
    const GamePirateShipData& data = GamePirateShipData::Current();
    const float a = isUpside ? data.upsideOffset.y : data.downsideOffset.y;
    const platform::Vector2 start = BridgeStart(shipPoint, isUpside);
    // The bridge moves by half of what it gains in length, towards the station. For an offset of
    // 2.5 it goes from length 1 to 1.5 and shifts by -0.25; for -2.5 it shifts by +0.25. The
    // height offset adds to both lengths and so does not affect the shift.
    const platform::Vector2 end{start.x, start.y + (a >= 0.0f ? a - 2.0f : a + 2.0f) * -0.5f};
    const platform::Vector2 fromSize{1.0f, bridge.heightOffset + 1.0f};
    const platform::Vector2 toSize{1.0f, std::fabs(a) - 1.0f + bridge.heightOffset};
    const platform::Ref<GamePirateShip> self(this);
    auto step = [self, start, end, fromSize, toSize](float v) {
        // Place and size use the same v; driving them apart would make the bridge slide off its
        // start while it grows.
        if (GamePirateShip* ship = self.Get()) ship->PlaceBridge(start + (end - start) * v, fromSize + (toSize - fromSize) * v);
    };
    PlaceBridge(start, fromSize);
    StartRoutine(bridge.curve.Routine(std::move(step)));
}

void GamePirateShip::PlaceBridge(platform::Vector2 position, platform::Vector2 size) {
    // Recorded before the root is checked, so BridgePosition and BridgeSize answer even for a ship
    // without a bridge object.
    bridgeSize = size;
    bridgePosition = position;
    platform::Transform* placed = bridge.root.Get();
    if (placed == nullptr) return;
    placed->SetLocalPosition({position.x, position.y, 0.0f});
    placed->SetLocalScale({size.x, size.y, 1.0f});
}

void GamePirateShip::SetDrawGroup(bool enabled) {
    if (auto* group = GetGameObject().GetComponent<platform::SortingGroup>()) group->SetEnabled(enabled);
}

platform::Animator* GamePirateShip::FindAnimator() { return GetGameObject().GetComponent<platform::Animator>(); }
