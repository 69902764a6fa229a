#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SafeCoroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "shell/widgets/EnvironmentChecker.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPage.h"

namespace platform {
class Canvas;
class GraphicRaycaster;
}  // namespace platform

// One step of a tutorial: it sets the page's screen, raises the progress, points at registered objects
// and lifts them above the blocking screen, hides others, pauses, performs a lobby action, and is done
// once its event, delay and interface state hold. Destroyed by the runner, it undoes what it did.
class TutorialStep : public platform::Component {
public:
    struct IndicateInfo {
        std::string objectKey;
        platform::Ref<platform::GameObject> indicator;
        bool noRaycast = false;
    };
    struct LayerUpInfo {
        platform::Ref<platform::GameObject> target;
        platform::Ref<platform::Canvas> canvas;
        bool canvasOverrideString = false;
        std::int32_t canvasSortingLayerId = 0;
        std::int32_t canvasSortingOrder = 0;
        bool isCanvasAdded = false;
        platform::Ref<platform::Component> addedGraphicsRaycaster;
        OrvAsset::SafeCoroutine maintainRoutine;
        bool maintainOnEvent = false;
    };

    // Authored.
    EnvironmentChecker::Condition condition;
    TutorialPage::ScreenType screenType = TutorialPage::ScreenType::None;
    bool setScreenImmediately = false;
    bool pause = false;
    std::string eventKey;
    float delay = 0.0f;
    Tutorial::UIStateType waitUIState = Tutorial::UIStateType::None;
    Tutorial::CustomActionData customAction;
    std::int32_t skipProgress = 0;
    std::int32_t writeProgress = 0;
    std::vector<IndicateInfo> indicateInfos;
    std::vector<std::string> offObjectKeys;
    // Names of later steps of the same tutorial, skipped when this one reports an error.
    std::vector<std::string> skipStepsOnError;

    bool IsSkip = false;
    float activatedTime = 0.0f;
    platform::Ref<TutorialPage> page;
    std::optional<std::vector<LayerUpInfo>> layerUpInfos;
    bool isEventReceived = false;
    // Activate ran: the clean-up undoes only what a step that ran did.
    bool IsActivated() const { return activated_; }

    virtual bool IsDone();
    virtual void Activate();
    virtual void Event(const std::string& key);
    virtual bool CanSkip();

    bool IsDelayPassed() const;
    void MarkEventAsReceived() { isEventReceived = true; }
    void OnError();

    void OnDestroy() override;

protected:
    // What a subclass undoes when the step goes, after the base.
    virtual void CleanUp() {}

private:
    platform::Routine LayerUp(platform::Ref<platform::GameObject> target, bool noRaycast,
                              bool maintainOnEvent);
    void RestoreLifts();

    bool activated_ = false;
    bool paused_ = false;
};
