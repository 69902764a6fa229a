/*
 * Runs one tutorial step from activation to undoing. Activate sets the page's screen, raises
 * progress, places indicators, starts a LayerUp coroutine for each target found, hides objects and
 * may pause the game. Event records the awaited key, and IsDone combines it with the delay and the
 * interface state. OnDestroy reverses the pause, the indicators and the canvas changes, using the
 * originals that LayerUp stored in layerUpInfos.
 */
#include "shell/tutorial/TutorialStep.h"

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "shell/tutorial/TutorialObject.h"

namespace {

constexpr const char* kOverlayLayer = "Overlay";

}  // namespace

// Uses unscaled time because Activate may set the time scale to zero; a scaled clock would then
// stand still and the delay would never pass.
bool TutorialStep::IsDelayPassed() const { return platform::Time::UnscaledTime() - activatedTime >= delay; }

bool TutorialStep::IsDone() {
    // An empty eventKey means that the step waits for no event, only for the delay and the
    // interface state.
    return (eventKey.empty() || isEventReceived) && IsDelayPassed() && Tutorial::CheckUIState(waitUIState);
}

// A step is skipped when it was marked by OnError, when its condition fails, or when progress has
// already reached skipProgress. With skipProgress 3, a running progress of 3 skips the step and 2
// does not; values below 1 switch the progress test off.
bool TutorialStep::CanSkip() {
    if (IsSkip || !condition.Check()) return true;
    if (skipProgress < 1 || Tutorial::ActiveTutorial() == nullptr) return false;
    return Tutorial::RunningProgress() >= skipProgress;
}

void TutorialStep::Activate() {
    activated_ = true;
    activatedTime = platform::Time::UnscaledTime();
    page = TutorialPage::Opened();
    if (TutorialPage* open = page.Get()) open->SetScreen(screenType, setScreenImmediately);
    if (writeProgress > 0) Tutorial::RaiseRunningProgress(writeProgress, 0.0f);

    for (IndicateInfo& info : indicateInfos) {
        if (info.objectKey.empty()) continue;
        platform::GameObject* target = Tutorial::GetObject(info.objectKey);
        bool maintainOnEvent = false;
        if (target != nullptr) {
            // When the marked object has another target, that one is shown and takes over both the
            // indicator and the lift. It is then kept active until an event arrives.
            if (TutorialObject* marked = target->GetComponent<TutorialObject>();
                marked != nullptr && marked->ActivateOtherTarget()) {
                target = marked->OtherTarget();
                maintainOnEvent = true;
            }
        }
        if (target == nullptr) {
            const Tutorial* running = Tutorial::ActiveTutorial();
            GlobalLogger::LogError(LogCategory::System,
                                   "[" + (running ? running->GetGameObject().Name() : std::string()) +
                                       "] Null target(" + info.objectKey + ")!");
        } else if (platform::GameObject* indicator = info.indicator.Get()) {
            platform::Transform& mark = indicator->GetTransform();
            const float stepScale = GetTransform().LossyScale().x;
            const float targetScale = target->GetTransform().LossyScale().x;
            // The indicator becomes a child of the target, so it follows the target and no longer
            // belongs to the step's own hierarchy.
            mark.SetParent(&target->GetTransform(), false);
            mark.SetLocalPosition({0.0f, 0.0f, 0.0f});
            // A target of no width (mid-transition) would give an infinite scale: the mark keeps its own.
            if (targetScale != 0.0f) {
                // Cancels the target's scale so that the mark keeps the step's size: with a step
                // scale of 1 and a target scale of 0.5 the local scale is 2, and 0.5 x 2 is 1
                // again.
                const float scale = stepScale / targetScale;
                mark.SetLocalScale({scale, scale, scale});
            }
        }
        if (target != nullptr) {
            OrvAsset::BehaviourExtension::StartSafeCoroutine(
                this, LayerUp(target, info.noRaycast, maintainOnEvent));
        }
    }

    for (const std::string& key : offObjectKeys) {
        if (platform::GameObject* hidden = Tutorial::GetObject(key)) hidden->SetActive(false);
    }

    if (pause) {
        // Remembered so that OnDestroy resumes only a pause made here.
        paused_ = true;
        if (GameManager* manager = Tutorial::ActiveGameManager()) {
            manager->Pause();
        } else {
            platform::Time::SetTimeScale(0.0f);
        }
    }
    Tutorial::CustomAction(&customAction);
}

// Puts the target on a canvas in the overlay layer and records how to put it back. An existing
// canvas is reused and its sorting saved; otherwise one is added and flagged for removal.
platform::Routine TutorialStep::LayerUp(platform::Ref<platform::GameObject> target, bool noRaycast,
                                        bool maintainOnEvent) {
    (void)noRaycast;  // every graphic under a canvas takes touches here: there is no receiver to add
    if (!target) co_return;
    const int overlay = platform::SortingLayer::NameToID(kOverlayLayer);
    LayerUpInfo info;
    info.target = target;
    platform::Canvas* canvas = target->GetComponent<platform::Canvas>();
    if (canvas != nullptr) {
        info.canvasOverrideString = canvas->OverrideSorting();
        info.canvasSortingLayerId = canvas->SortingLayerID();
        info.canvasSortingOrder = canvas->SortingOrder();
    } else {
        canvas = target->AddComponent<platform::Canvas>();
        info.isCanvasAdded = true;
    }
    info.canvas = canvas;
    canvas->SetOverrideSorting(true);
    info.maintainOnEvent = maintainOnEvent;
    if (!layerUpInfos) layerUpInfos.emplace();
    layerUpInfos->push_back(info);
    // An index is kept rather than a reference, because other LayerUp coroutines may grow the
    // vector while this one is suspended, which would move its elements.
    const size_t index = layerUpInfos->size() - 1;

    // Without the layer there is nothing to hold the canvas on.
    while (overlay != platform::SortingLayer::kInvalidId && info.canvas &&
           info.canvas->SortingLayerID() != overlay) {
        // Set again on each frame until the canvas reports the overlay layer, since one assignment
        // may not hold.
        info.canvas->SetSortingLayerID(overlay);
        co_await platform::NextFrame{};
    }
    // The list is checked again after the waits: RestoreLifts may have emptied it meanwhile. The
    // endless routine below takes the target as a parameter because a coroutine keeps its own copy
    // of parameters, while captures would die with the temporary lambda.
    if (maintainOnEvent && layerUpInfos && index < layerUpInfos->size()) {
        (*layerUpInfos)[index].maintainRoutine =
            ShellServices::Main([](platform::Ref<platform::GameObject> kept) -> platform::Routine {
                while (true) {
                    if (platform::GameObject* object = kept.Get(); object != nullptr && !object->ActiveSelf())
                        object->SetActive(true);
                    co_await platform::NextFrame{};
                }
            }(target));
    }
}

void TutorialStep::Event(const std::string& key) {
    if (key == eventKey) isEventReceived = true;
    if (isEventReceived) {
        for (IndicateInfo& info : indicateInfos) {
            if (platform::GameObject* indicator = info.indicator.Get()) indicator->SetActive(false);
        }
    }
    if (!layerUpInfos) return;
    for (LayerUpInfo& lift : *layerUpInfos) {
        if (!lift.maintainRoutine) continue;
        // The routine must stop before the target is hidden, or it would switch the target on
        // again in the next frame.
        lift.maintainRoutine.Stop();
        lift.maintainRoutine = {};
        if (platform::GameObject* target = lift.target.Get()) target->SetActive(false);
    }
}

// Marks the named siblings under the same parent, and CanSkip then passes over them. Every child
// with a matching name is marked, not just the first.
void TutorialStep::OnError() {
    platform::Transform* tutorial = GetTransform().Parent();
    if (tutorial == nullptr) return;
    for (const std::string& name : skipStepsOnError) {
        for (int i = 0; i < tutorial->ChildCount(); ++i) {
            platform::GameObject& sibling = tutorial->GetChild(i)->GetGameObject();
            if (sibling.Name() != name) continue;
            if (TutorialStep* marked = sibling.GetComponent<TutorialStep>()) marked->IsSkip = true;
        }
    }
}

void TutorialStep::RestoreLifts() {
    if (!layerUpInfos) return;
    for (LayerUpInfo& lift : *layerUpInfos) {
        if (platform::Component* receiver = lift.addedGraphicsRaycaster.Get())
            platform::Object::DestroyImmediate(receiver);
        if (platform::Canvas* canvas = lift.canvas.Get()) {
            if (lift.isCanvasAdded) {
                platform::Object::DestroyImmediate(canvas);
            } else {
                canvas->SetOverrideSorting(lift.canvasOverrideString);
                canvas->SetSortingLayerID(lift.canvasSortingLayerId);
                canvas->SetSortingOrder(lift.canvasSortingOrder);
            }
        }
        if (lift.maintainRoutine) lift.maintainRoutine.Stop();
    }
    // Leaves the optional empty, so a second call returns at once.
    layerUpInfos.reset();
}

void TutorialStep::OnDestroy() {
    // A step passed over without Activate paused nothing, so it resumes nothing either: resuming here
    // would undo a pause that something else made (an open option popup).
    if (pause && paused_) {
        if (GameManager* manager = Tutorial::ActiveGameManager()) {
            manager->Resume();
        } else {
            platform::Time::SetTimeScale(1.0f);
        }
    }
    for (IndicateInfo& info : indicateInfos) {
        // Destroyed explicitly because Activate may have moved the indicator under its target,
        // where it would outlive the step.
        if (platform::GameObject* indicator = info.indicator.Get())
            platform::Object::DestroyImmediate(indicator);
        info.indicator.Reset();
    }
    RestoreLifts();
    CleanUp();
}
