/*
 * Moves the lander along scripted flights and passes the moments of its animation clips to
 * callbacks. Landing, Escape, Boom and ClearAnimation store the callbacks; clip events later run
 * them, and the events that finish an animation go through End, which also destroys the object.
 * The flight routine and the clip run side by side: the routine only moves or hides the lander,
 * and the clip's event decides when the finish is reported.
 */
#include "battle/stage/GamePlayerAnimator.h"

#include <optional>
#include <utility>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

namespace {

using platform::JsonField;

// The curves are optional so that an absent one keeps the component's default. The anchor is read
// as a plain number and checked before it becomes an Anchor.
struct PlayerAnimatorRecord {
    using R = PlayerAnimatorRecord;
    std::string controller;
    int landingAnchor = 0;
    std::optional<OrvAsset::CurveRecord> landingCurve, escapeCurve, boomCurve;
    int boomBulletCount = 0;
    float boomBulletAngle = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &R::controller), JsonField("landingAnchor", &R::landingAnchor),
                               JsonField("landingCurve", &R::landingCurve), JsonField("escapeCurve", &R::escapeCurve),
                               JsonField("boomCurve", &R::boomCurve), JsonField("boomBulletCount", &R::boomBulletCount),
                               JsonField("boomBulletAngle", &R::boomBulletAngle));
    }
};

// A missing child is ignored, so a template may leave out the effect or the pivot.
void SetActive(platform::GameObject& root, std::string_view child, bool active) {
    if (platform::Transform* found = root.GetTransform().Find(child)) found->GetGameObject().SetActive(active);
}

} // namespace

void GamePlayerAnimator::RegisterComponent() {
    GameScene::RegisterComponent("GamePlayerAnimator", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePlayerAnimator>();
        PlayerAnimatorRecord record;
        if (!StageAnimatorAuthoring::Read("GamePlayerAnimator", object, params, record)) return;
        // The range matches the values of Anchor, UpperLeft 0 to LowerRight 8. A number outside it
        // is logged and leaves the default anchor, while the other parameters still apply; adding
        // an anchor means widening this check.
        if (record.landingAnchor < 0 || record.landingAnchor > 8) {
            StageAnimatorAuthoring::LogRefused("GamePlayerAnimator", object, "landingAnchor: expected 0 to 8");
        } else {
            made->landingAnchor = static_cast<Anchor>(record.landingAnchor);
        }
        made->landingCurve = StageAnimatorAuthoring::CurveOr(record.landingCurve, made->landingCurve);
        made->escapeCurve = StageAnimatorAuthoring::CurveOr(record.escapeCurve, made->escapeCurve);
        made->boomCurve = StageAnimatorAuthoring::CurveOr(record.boomCurve, made->boomCurve);
        made->boomBulletCount = record.boomBulletCount;
        made->boomBulletAngle = record.boomBulletAngle;
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    // Clips find these handlers by name, so the strings must stay the same as those in the
    // authored clips.
    platform::AnimationEvents::Register<GamePlayerAnimator>()
        .Method("OnPlayerAnimationLanding", &GamePlayerAnimator::OnPlayerAnimationLanding)
        .Method("OnPlayerAnimationEscape", &GamePlayerAnimator::OnPlayerAnimationEscape)
        .Method("OnBoomEnd", &GamePlayerAnimator::OnBoomEnd)
        .Method("OnClearAnimationEnd", &GamePlayerAnimator::OnClearAnimationEnd)
        .Method("OnClearBoom", &GamePlayerAnimator::OnClearBoom)
        .Method("OnClearAnimationFly", &GamePlayerAnimator::OnClearAnimationFly);
}

platform::Vector2 GamePlayerAnimator::AnchorPoint(Anchor anchor, platform::Rect bounds) {
    // Only the size of the bounds counts, not their position. A box 20 wide and 10 high gives
    // (-10, 5) for UpperLeft and (0, -5) for LowerCenter.
    const float ex = bounds.width * 0.5f;
    const float ey = bounds.height * 0.5f;
    switch (anchor) {
    case Anchor::UpperLeft: return {-ex, ey};
    case Anchor::UpperCenter: return {0.0f, ey};
    case Anchor::UpperRight: return {ex, ey};
    case Anchor::MiddleLeft: return {-ex, 0.0f};
    case Anchor::MiddleCenter: return {0.0f, 0.0f};
    case Anchor::MiddleRight: return {ex, 0.0f};
    case Anchor::LowerCenter: return {0.0f, -ey};
    // The lower corners both enter from the left, as the game always had it.
    case Anchor::LowerLeft:
    case Anchor::LowerRight: return {-ex, -ey};
    }
    // Reached only by a value that is no named anchor; it is treated as the centre.
    return {0.0f, 0.0f};
}

void GamePlayerAnimator::ShowSkin(const std::string& skinId) {
    platform::Transform* pivot = GetTransform().Find("PlayerPivot");
    if (pivot == nullptr || skinId.empty()) return;
    // A skin without an animation object lands with the template's own graphics.
    if (const IBattleShell::Template look = BattleServices::Shell().LoadPlayerSkinDataAsset(skinId).animationPrefab) {
        // The copy is set to the pivot's own origin, so it follows the pivot and is hidden with it
        // at the end of an escape.
        if (platform::GameObject* made = look.Instantiate(pivot)) made->GetTransform().SetLocalPosition({});
    }
}

void GamePlayerAnimator::Landing(const std::string& skinId, platform::Rect bounds, platform::Vector2 end, std::function<void()> finish) {
    // All four animations share this one callback: starting another replaces the earlier finish
    // without running it. It is set before the clip plays so that the clip's event finds it.
    onFinish = std::move(finish);
    ShowSkin(skinId);
    if (platform::Animator* animator = FindAnimator()) animator->Play("landing");
    // The last argument keeps the lander visible on arrival; it stays until the landing event ends
    // the object.
    Fly(landingCurve, AnchorPoint(landingAnchor, bounds), end, false);
}

void GamePlayerAnimator::Escape(const std::string& skinId, platform::Vector2 start, platform::Vector2 end, std::function<void()> finish) {
    onFinish = std::move(finish);
    ShowSkin(skinId);
    SetActive(GetGameObject(), "EscapeFx", true);
    if (platform::Animator* animator = FindAnimator()) animator->Play("escape");
    Fly(escapeCurve, start, end, true);
}

void GamePlayerAnimator::Boom(std::function<void()> finish) {
    onFinish = std::move(finish);
    if (platform::Animator* animator = FindAnimator()) animator->Play("boom");
}

void GamePlayerAnimator::ClearAnimation(std::function<void()> boom, std::function<void()> fly, std::function<void()> finish) {
    // Stored only, with no clip started here. The boom and fly callbacks run from their own
    // events; End runs just the finish, so a moment whose event never came is dropped with the
    // object.
    onBoom = std::move(boom);
    onFly = std::move(fly);
    onFinish = std::move(finish);
}

void GamePlayerAnimator::OnClearBoom() {
    // Emptied before the call, so a repeated event cannot run the callback twice.
    if (onBoom) std::exchange(onBoom, {})();
}

void GamePlayerAnimator::OnClearAnimationFly() {
    if (onFly) std::exchange(onFly, {})();
}

platform::Animator* GamePlayerAnimator::FindAnimator() { return GetGameObject().GetComponent<platform::Animator>(); }

void GamePlayerAnimator::Fly(const OrvAsset::FromToCurve& curve, platform::Vector2 start, platform::Vector2 end, bool hideAtEnd) {
    const platform::Ref<GamePlayerAnimator> self(this);
    auto move = [self, start, end](float v) {
        if (GamePlayerAnimator* animator = self.Get()) {
            // A straight blend: from (-10, 5) to (2, 1), v = 0.25 gives (-7, 4). The value is not
            // clamped, so a curve that passes 1 carries the lander beyond its end point before it
            // returns.
            const platform::Vector2 at = start + (end - start) * v;
            animator->GetTransform().SetPosition({at.x, at.y, 0.0f});
        }
    };
    std::function<void()> atEnd;
    // The clip's event still has to come, so only the display goes, not the object with its animator.
    if (hideAtEnd) {
        atEnd = [self] {
            // The Ref is resolved when the flight ends, because a clip event may have destroyed
            // the object by then.
            if (GamePlayerAnimator* animator = self.Get()) SetActive(animator->GetGameObject(), "PlayerPivot", false);
        };
    }
    StartRoutine(curve.Routine(std::move(move), std::move(atEnd)));
}

void GamePlayerAnimator::End() {
    // The callback is moved into a local first, so it can be called after the object has been
    // given up for destruction and no longer relies on its fields. A second end event finds
    // onFinish empty and reports nothing.
    std::function<void()> finish = std::exchange(onFinish, {});
    platform::Object::Destroy(&GetGameObject());
    if (finish) finish();
}
