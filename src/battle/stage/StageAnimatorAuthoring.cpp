/*
 * Supplies the untemplated helpers behind the stage objects' set-up, logging a refused record and
 * attaching an animator.
 */
#include "battle/stage/StageAnimatorAuthoring.h"

#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"

void StageAnimatorAuthoring::LogRefused(const char* className, const platform::GameObject& object, const std::string& error) {
    GlobalLogger::LogError(LogCategory::Game, std::string("[") + className + "] " + object.Name() + ": " + error);
}

// The empty check comes before AddComponent, so an object without a controller path gets no
// Animator component at all.
void StageAnimatorAuthoring::AddAnimator(platform::GameObject& object, const std::string& controller) {
    if (controller.empty()) return;
    object.AddComponent<platform::Animator>()->SetController(platform::AnimatorControllerLibrary::Load(controller));
}
