/*
 * Moves and sizes the camera for close-ups on a target, for a cleared battle and for the exit. A
 * close-up is a state that StepSkillAnimation advances by dt; EndSkillAnimation turns the size it
 * reached into an offset, which StepSizeReturn then shrinks to zero. The clear and the exit run as
 * routines on unscaled time. They hold a Ref to the camera and test it after a wait, because the
 * camera may be gone by then.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameCamera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void GameCamera::StartSkillAnimation(platform::Transform* target, float lerpTime, float orthographicSize) {
    isSkillAnimation = true;
    skillCameraTransform = platform::Ref<platform::Transform>(target);
    skillCameraLerpTime = lerpTime;
    skillCameraLerpTimeCounter = 0.0f;
    // Both the start of the size blend and the size to return to, so it is read before a step
    // changes the view.
    skillOrthographicSizeOriginnal = OrthographicSize();
    skillOrthographicSize = orthographicSize;
}

void GameCamera::EndSkillAnimation() {
    // Without a close-up there is no size to return from.
    if (!isSkillAnimation) return;
    isSkillAnimation = false;
    // With an original size of 5 and a current size of 3 the offset is 2, so the first
    // StepSizeReturn sets 5 - 2 = 3 and the view does not jump.
    orthographicSizeOffset = skillOrthographicSizeOriginnal - OrthographicSize();
}

void GameCamera::StepSkillAnimation(float dt) {
    if (const platform::Transform* target = skillCameraTransform.Get()) {
        // A blend time of 0 reaches the target at once instead of dividing by it.
        const float t = skillCameraLerpTime > 0.0f
                            ? std::clamp(skillCameraLerpTimeCounter / skillCameraLerpTime, 0.0f, 1.0f)
                            : 1.0f;
        platform::Vector3 position = GetTransform().Position();
        const platform::Vector3 goal = target->Position();
        // Blends from the current position, not the starting one, so steps compound: at t = 0.5
        // one step covers half of the remaining distance. z is kept.
        position.x += (goal.x - position.x) * t;
        position.y += (goal.y - position.y) * t;
        PlaceAt(position);
        // A flattened target has no size to divide by: the view keeps its size.
        const float scale = target->LocalScale().x;
        if (scale != 0.0f) {
            const float size = skillOrthographicSize / scale;
            SetOrthographicSize(skillOrthographicSizeOriginnal + t * (size - skillOrthographicSizeOriginnal));
        }
    }
    skillCameraLerpTimeCounter += dt;
}

void GameCamera::StepSizeReturn(float dt) {
    if (!IsOffsetSet()) return;
    SetOrthographicSize(skillOrthographicSizeOriginnal - orthographicSizeOffset);
    // The floor of 0 stops a long frame from overshooting: with skillOrthoLerp at 5, a dt of 0.25
    // would give a factor of -0.25.
    orthographicSizeOffset *= std::max(1.0f - dt * skillOrthoLerp, 0.0f);
    if (std::fabs(orthographicSizeOffset) < 0.01f) {
        orthographicSizeOffset = 0.0f;
        SetOrthographicSize(skillOrthographicSizeOriginnal);
    }
}

void GameCamera::ClearAnimation() {
    isClearAnimation = true;
    const GameManager* manager = Manager();
    if (manager != nullptr && manager->StageType == MasterStageType::Spaceship) {
        flyRoutine = StartRoutine(SpaceshipClearRoutine());
        return;
    }
    const platform::Ref<GameCamera> self(this);
    clearRoutine = StartRoutine(clearCurve.UnscaledRoutine([self](float v) {
        GameCamera* view = self.Get();
        if (view == nullptr) return;
        view->animationOffsetSize = v;
        view->RefreshSize();
    }));
}

platform::Routine GameCamera::SpaceshipClearRoutine() {
    const platform::Ref<GameCamera> self(this);
    // Shared by both callbacks, so the flight keeps the y and z that the centring left.
    auto p = std::make_shared<platform::Vector3>(GetTransform().Position());
    const platform::Vector3 home = defaultPosition;
    // Each routine is built before its wait (see GroundColorRoutine).
    platform::Routine centre = clearCenterCurveSpaceship.UnscaledRoutine([self, p, home](float v) {
        if (GameCamera* view = self.Get()) {
            p->x += (home.x - p->x) * v;
            p->y += (home.y - p->y) * v;
            view->PlaceAt(*p);
        }
    });
    co_await std::move(centre);
    if (!self) co_return;
    platform::Routine fly = clearFlyCurveSpaceship.UnscaledRoutine([self, p, home](float v) {
        if (GameCamera* view = self.Get()) {
            p->x = home.x + v;
            view->PlaceAt(*p);
        }
    });
    co_await std::move(fly);
}

void GameCamera::CloseAnimation() { StartRoutine(CloseRoutine()); }

platform::Routine GameCamera::CloseRoutine() {
    const platform::Ref<GameCamera> self(this);
    float t = 0.0f;
    while (t < 5.0f) {
        const float dt = platform::Time::UnscaledDeltaTime();
        // At a closeOutSpeed of 2, the five seconds ask Move for about 10 units in y.
        self->Move({0.0f, self->closeOutSpeed * dt});
        t += dt;
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
}
