/*
 * Builds the boss alert from a stage template and ends it when its clip says so. RegisterComponent
 * ties the template's name to a factory and the clip event to OnFinish, so it must run before
 * either is used.
 */
#include "battle/stage/GameBossAlert.h"

#include <optional>
#include <utility>

#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"

namespace {

using platform::JsonField;

struct BossAlertRecord {
    using R = BossAlertRecord;
    std::string controller;
    // The optionals tell an absent key from a given value, so that the component's defaults can
    // stand in.
    std::optional<OrvAsset::CurveRecord> cameraCurve;
    std::optional<platform::Vector2> cameraTargetPosition;
    std::optional<float> cameraTargetZoom;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("cameraCurve", &R::cameraCurve),
                               JsonField("cameraTargetPosition", &R::cameraTargetPosition),
                               JsonField("cameraTargetZoom", &R::cameraTargetZoom));
    }
};

} // namespace

void GameBossAlert::RegisterComponent() {
    GameScene::RegisterComponent("GameBossAlert", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GameBossAlert>();
        BossAlertRecord record;
        // If the parameters cannot be read, the component stays with its defaults and gets no
        // animator.
        if (!StageAnimatorAuthoring::Read("GameBossAlert", object, params, record)) return;
        made->cameraCurve = StageAnimatorAuthoring::CurveOr(record.cameraCurve, made->cameraCurve);
        made->cameraTargetPosition = record.cameraTargetPosition.value_or(made->cameraTargetPosition);
        made->cameraTargetZoom = record.cameraTargetZoom.value_or(made->cameraTargetZoom);
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    platform::AnimationEvents::Register<GameBossAlert>().Method("OnFinish", &GameBossAlert::OnFinish);
}

void GameBossAlert::OnFinish() {
    // Taking the callback out first keeps it usable after Destroy, and a second clip event finds
    // an empty one and reports nothing.
    std::function<void()> finish = std::exchange(onFinish, {});
    platform::Object::Destroy(&GetGameObject());
    if (finish) finish();
}
