#pragma once

#include <functional>
#include <string>

#include "battle/manager/IGamePlayerAnimator.h"
#include "foundation/FromToCurve.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform {
class Animator;
}

// The lander's scripted flights and the stage's end animations: the landing, the escape after a win,
// the failed explosion and the clear animation. The object's own animator clips report each moment by
// their events, so a battle waits on authored timing and never on a missing view.
class GamePlayerAnimator : public IGamePlayerAnimator {
public:
    // Where the lander enters from, relative to the world origin.
    enum class Anchor {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    Anchor landingAnchor = Anchor::UpperLeft;
    // The flights' courses: the value blends from start to end.
    OrvAsset::FromToCurve landingCurve = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromToCurve escapeCurve = OrvAsset::FromToCurve::DefaultLinear();

    // "GamePlayerAnimator" for templates: "controller" (an animator JSON path), "landingAnchor",
    // "landingCurve", "escapeCurve", "boomBulletCount", "boomBulletAngle", "boomCurve". Also registers
    // the clip events.
    static void RegisterComponent();

    // Both flights first put a copy of the skin's animation object under the child "PlayerPivot".
    // Flies in from the anchor's point of the bounds to the landing position and plays "landing".
    void Landing(const std::string& skinId, platform::Rect bounds, platform::Vector2 end, std::function<void()> onFinish);
    // Flies from start to end along the escape curve and plays "escape".
    void Escape(const std::string& skinId, platform::Vector2 start, platform::Vector2 end, std::function<void()> onFinish);
    // Plays "boom", the failed explosion.
    void Boom(std::function<void()> onFinish);
    // Keeps the clear animation's three moments; the animation runs by itself.
    void ClearAnimation(std::function<void()> onBoom, std::function<void()> onFly, std::function<void()> onFinish);

    // The landing's start: the anchor's point of a box of the bounds' size centred on the origin.
    static platform::Vector2 AnchorPoint(Anchor anchor, platform::Rect bounds);

    // Clip events.
    void OnPlayerAnimationLanding() { End(); }
    void OnPlayerAnimationEscape() { End(); }
    void OnBoomEnd() { End(); }
    void OnClearAnimationEnd() { End(); }
    void OnClearBoom();
    void OnClearAnimationFly();

private:
    void ShowSkin(const std::string& skinId);
    platform::Animator* FindAnimator();
    void Fly(const OrvAsset::FromToCurve& curve, platform::Vector2 start, platform::Vector2 end, bool hideAtEnd);
    // Destroys the object, then reports the finish.
    void End();

    std::function<void()> onFly;
    std::function<void()> onBoom;
    std::function<void()> onFinish;
};
