#pragma once

#include <deque>
#include <functional>
#include <string>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "popups/cutscene/CutsceneAction.h"

class CutscenePopup;

// An authored tree of actions played one top-level action after another. OnFinish is raised once:
// when the last action lets go, or when the cutscene is destroyed before that (the popup closed early),
// so whoever waits for it goes on exactly once.
class Cutscene : public OrvAsset::UIComponent {
public:
    using LoadCallback = std::function<void(Cutscene*)>;

    std::deque<platform::Ref<CutsceneAction>> rootActions;
    platform::Ref<CutsceneAction> currentAction;

    // Opens the cutscene popup, sets it to the cutscene and hands its cutscene to the callback (null
    // when the cutscene was not found; the popup has then closed itself).
    static void Play(const std::string& id, LoadCallback onLoad);

    void Initialize(CutscenePopup* popup);
    void Play();
    void Next();
    // The whole current top-level action is dropped, children and remaining lines with it.
    void Skip();

    platform::Event<>& OnFinish() { return onFinish_; }
    bool IsFinished() const { return finished_; }

protected:
    void OnDestroy() override;

private:
    void RaiseFinish();

    platform::Event<> onFinish_;
    bool finished_ = false;
};
