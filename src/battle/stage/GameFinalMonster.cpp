/*
 * Registers two scene components that are filled from JSON, and runs the monster's jump as a
 * routine spread over frames. Jump copies what the routine needs into a plan, which then reports a
 * position per frame through onProgress and calls onFinish at the end. The monster is not moved
 * here; that is left to the receiver of onProgress. The routine stops early, without onFinish,
 * once the monster or the battle is gone or the system is closed.
 */
#include "battle/stage/GameFinalMonster.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "foundation/DestroySelf.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace {

using platform::JsonField;

// The optional fields tell an absent key from a given one, so that only given values replace the
// component's defaults. Without a key for it, fxJump names a child called FxJump.
struct FinalMonsterRecord {
    using R = FinalMonsterRecord;
    std::string controller;
    std::optional<platform::Vector2> positionOffset;
    std::optional<OrvAsset::CurveRecord> jumpCurve;
    std::optional<float> jumpStartShake, jumpEndShake, stopTime;
    std::string fxJump = "FxJump";
    std::string fxJumpEnd;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("positionOffset", &R::positionOffset),
                               JsonField("jumpCurve", &R::jumpCurve), JsonField("jumpStartShake", &R::jumpStartShake),
                               JsonField("jumpEndShake", &R::jumpEndShake), JsonField("stopTime", &R::stopTime),
                               JsonField("fxJump", &R::fxJump), JsonField("fxJumpEnd", &R::fxJumpEnd));
    }
};

// Holds the monster and the battle as references that are tested again after each wait, since
// either can disappear between frames.
struct JumpPlan {
    platform::Ref<GameFinalMonster> jumper;
    platform::Ref<GameManager> battle;
    platform::Vector2 start, end;
    OrvAsset::FromToCurve curve;
    std::string fxJumpEnd;
    std::function<void(platform::Vector2)> onProgress;
    std::function<void()> onFinish;

    bool Goes() const {
        const GameManager* manager = battle.Get();
        return jumper.Get() != nullptr && manager != nullptr && !manager->IsSystemClosed;
    }
    // Moves evenly from start to end and adds the curve's height to y. From (0, 0) to (4, 0) in 2
    // seconds, 0.5 elapsed gives a ratio of 0.25, so x is 1 and y is the curve's value at 0.5. A
    // duration of zero or less gives the end point at once.
    void Report(float elapsed) const {
        const float ratio = curve.duration > 0.0f ? std::min(elapsed / curve.duration, 1.0f) : 1.0f;
        platform::Vector2 at = start + (end - start) * ratio;
        // The curve is read at elapsed seconds, not at the ratio. The last position matches the
        // end point only if the curve is 0 at its duration.
        at.y += curve.Evaluate(elapsed);
        if (onProgress) onProgress(at);
    }
};

// The plan is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle once the caller returned.
platform::Routine JumpRoutine(JumpPlan plan) {
    float elapsed = 0.0f;
    plan.Report(elapsed);
    while (elapsed < plan.curve.duration) {
        co_await platform::NextFrame{};
        if (!plan.Goes()) co_return;
        // Capping at the duration makes the last report fall exactly on it: with a duration of
        // 0.5, 0.49 plus a frame of 0.02 becomes 0.5, not 0.51, and the loop ends.
        elapsed = std::min(elapsed + platform::Time::DeltaTime(), std::max(plan.curve.duration, 0.0f));
        plan.Report(elapsed);
    }
    if (plan.onFinish) plan.onFinish();
    // Goes is asked again because onFinish may have closed the battle or removed the monster. It
    // also ensures there is a manager to serve as parent below.
    if (plan.fxJumpEnd.empty() || !plan.Goes()) co_return;
    if (const IBattleShell::Template effect = BattleServices::Shell().LoadGameSystemPrefab(plan.fxJumpEnd)) {
        GameManager* manager = plan.battle.Get();
        if (platform::GameObject* made = effect.Instantiate(&manager->GetTransform())) {
            made->GetTransform().SetPosition({plan.end.x, plan.end.y, 0.0f});
            made->SetActive(true);
        }
    }
}

} // namespace

void GameFinalMonster::RegisterComponent() {
    // Registered to run after the children, because the jump effect is looked up by name among
    // them.
    GameScene::RegisterComponentAfterChildren("GameFinalMonster", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GameFinalMonster>();
        FinalMonsterRecord record;
        // The component has already been added here, so a failed read leaves it in place with its
        // defaults and without an animator.
        if (!StageAnimatorAuthoring::Read("GameFinalMonster", object, params, record)) return;
        made->positionOffset = record.positionOffset.value_or(made->positionOffset);
        made->jumpCurve = StageAnimatorAuthoring::CurveOr(record.jumpCurve, made->jumpCurve);
        made->jumpStartShake = record.jumpStartShake.value_or(made->jumpStartShake);
        made->jumpEndShake = record.jumpEndShake.value_or(made->jumpEndShake);
        made->stopTime = record.stopTime.value_or(made->stopTime);
        if (platform::Transform* fx = object.GetTransform().Find(record.fxJump)) made->fxJump = &fx->GetGameObject();
        made->fxJumpEnd = record.fxJumpEnd;
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    GameScene::RegisterComponent("DestroySelf", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<OrvAsset::DestroySelf>();
        // An absent time key keeps the component's own default.
        made->time = params.value("time", made->time);
    });
}

void GameFinalMonster::Jump(GameManager& battle, platform::Vector2 start, platform::Vector2 end,
                            std::function<void(platform::Vector2)> onProgress, std::function<void()> onFinish) {
    if (platform::GameObject* fx = fxJump.Get()) fx->SetActive(true);
    // The curve and the effect name are copied into the plan, so changing them on the monster
    // later does not affect a jump under way.
    ShellServices::Main(JumpRoutine({this, &battle, start, end, jumpCurve, fxJumpEnd, std::move(onProgress), std::move(onFinish)}));
}
