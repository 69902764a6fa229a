#include "battle/stage/GameFinalMonster.h"

#include <optional>
#include <utility>

#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"

namespace {

using platform::JsonField;

struct FinalMonsterRecord {
    using R = FinalMonsterRecord;
    std::string controller;
    std::optional<platform::Vector2> positionOffset;
    std::optional<OrvAsset::CurveRecord> jumpCurve;
    std::optional<float> jumpStartShake, jumpEndShake, stopTime;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("positionOffset", &R::positionOffset),
                               JsonField("jumpCurve", &R::jumpCurve), JsonField("jumpStartShake", &R::jumpStartShake),
                               JsonField("jumpEndShake", &R::jumpEndShake), JsonField("stopTime", &R::stopTime));
    }
};

} // namespace

void GameFinalMonster::RegisterComponent() {
    GameScene::RegisterComponent("GameFinalMonster", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GameFinalMonster>();
        FinalMonsterRecord record;
        if (!StageAnimatorAuthoring::Read("GameFinalMonster", object, params, record)) return;
        made->positionOffset = record.positionOffset.value_or(made->positionOffset);
        made->jumpCurve = StageAnimatorAuthoring::CurveOr(record.jumpCurve, made->jumpCurve);
        made->jumpStartShake = record.jumpStartShake.value_or(made->jumpStartShake);
        made->jumpEndShake = record.jumpEndShake.value_or(made->jumpEndShake);
        made->stopTime = record.stopTime.value_or(made->stopTime);
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
}

void GameFinalMonster::Jump(platform::Vector2 start, platform::Vector2 end, std::function<void(platform::Vector2)> onProgress,
                            std::function<void()> onFinish) {
    if (platform::Transform* fx = GetTransform().Find("FxJump")) fx->GetGameObject().SetActive(true);
    const platform::Ref<GameFinalMonster> self(this);
    auto step = [self, start, end, onProgress](float ratio, float height) {
        if (self.Get() == nullptr || !onProgress) return;
        platform::Vector2 at = start + (end - start) * ratio;
        at.y += height;
        onProgress(at);
    };
    auto landed = [self, onFinish = std::move(onFinish)] {
        if (self.Get() != nullptr && onFinish) onFinish();
    };
    ShellServices::Main(jumpCurve.Routine(std::move(step), std::move(landed)));
}
