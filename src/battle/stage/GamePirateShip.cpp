#include "battle/stage/GamePirateShip.h"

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

namespace {

using platform::JsonField;

struct PirateShipRecord {
    using R = PirateShipRecord;
    std::string controller;
    std::string sfxAppear;
    std::string sfxDestroy;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("sfxAppear", &R::sfxAppear),
                               JsonField("sfxDestroy", &R::sfxDestroy));
    }
};

} // namespace

void GamePirateShip::RegisterComponent() {
    GameScene::RegisterComponent("GamePirateShip", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePirateShip>();
        PirateShipRecord record;
        if (!StageAnimatorAuthoring::Read("GamePirateShip", object, params, record)) return;
        made->sfxAppear = record.sfxAppear;
        made->sfxDestroy = record.sfxDestroy;
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    platform::AnimationEvents::Register<GamePirateShip>()
        .Method("OnPirateShipBridge", &GamePirateShip::OnPirateShipBridge)
        .Method("OnPirateShipDestroyed", &GamePirateShip::OnPirateShipDestroyed);
}

void GamePirateShip::PlayAppearingAnim(OrvAsset::Point targetPoint, OrvAsset::Point shipPoint, platform::Vector3 offsetPosition,
                                       bool isUpside, std::function<void()> onEnd) {
    onAppeared = std::move(onEnd);
    const GamePirateShipData& data = GamePirateShipData::Current();
    const platform::Vector2 sideOffset = isUpside ? data.upsideOffset : data.downsideOffset;
    const platform::Vector2 docked{offsetPosition.x + static_cast<float>(targetPoint.x - shipPoint.x) + sideOffset.x,
                                   offsetPosition.y + static_cast<float>(targetPoint.y - shipPoint.y) + sideOffset.y};
    const float mirror = isUpside ? 1.0f : -1.0f;
    const OrvAsset::FromTo01Curve xCurve = data.xCurve;
    const OrvAsset::FromTo01Curve yCurve = data.yCurve;
    const platform::Ref<GamePirateShip> self(this);
    auto move = [self, docked, mirror, xCurve, yCurve](float progress) {
        if (GamePirateShip* ship = self.Get()) {
            const platform::Vector2 at{docked.x + xCurve.Evaluate(progress), docked.y + mirror * yCurve.Evaluate(progress)};
            ship->GetTransform().SetPosition({at.x, at.y, ship->GetTransform().Position().z});
        }
    };
    auto bridge = [self] {
        GamePirateShip* ship = self.Get();
        // A ship shot down before its flight ended never docks.
        if (ship == nullptr || ship->isDestroying) return;
        if (!ship->PlayClip("bridge")) ship->OnPirateShipBridge();
    };
    move(data.mainCurve.Evaluate(0.0f));
    if (!sfxAppear.empty()) ShellServices::Play(sfxAppear, false);
    StartRoutine(data.mainCurve.Routine(std::move(move), std::move(bridge)));
}

void GamePirateShip::PlayDestroyingAnim() {
    if (isDestroying) return;
    isDestroying = true;
    if (!sfxDestroy.empty()) ShellServices::Play(sfxDestroy, false);
    // The wreck stops shaping the path graphs.
    const int ground = platform::LayerMask::NameToLayer("Ground");
    for (const char* child : {"Field/Wall", "Field/Floor"}) {
        platform::Transform* found = GetTransform().Find(child);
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
    if (onAppeared) std::exchange(onAppeared, {})();
}

void GamePirateShip::OnPirateShipDestroyed() { platform::Object::Destroy(&GetGameObject()); }

platform::Animator* GamePirateShip::FindAnimator() { return GetGameObject().GetComponent<platform::Animator>(); }
