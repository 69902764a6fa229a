#pragma once

#include <deque>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"

class CutscenePopup;

// One step of a cutscene: shown while it plays, with child actions it plays one after another before
// it lets go. Children start on steps, not on Play.
class CutsceneAction : public OrvAsset::UIComponent {
public:
    bool keep = false;         // stays visible after it finishes
    bool blockScreen = true;   // the popup's input blocker shows while it plays
    bool nextOnTouch = true;   // a touch advances the cutscene while it plays
    platform::Ref<CutscenePopup> popup;
    std::deque<platform::Ref<CutsceneAction>> childActions;
    platform::Ref<CutsceneAction> currentAction;

    // Collects the child actions depth first and hides every action.
    virtual void Initialize(CutscenePopup* host);
    virtual void Play();
    // True while the action still has something to show (the step was consumed).
    virtual bool Next();
    virtual void Finish();
};

// Groups its children; its first child starts with it.
class CutsceneActionEmpty : public CutsceneAction {
public:
    void Play() override;
};
