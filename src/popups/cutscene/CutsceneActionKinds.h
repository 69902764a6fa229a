#pragma once

#include <optional>

#include "popups/cutscene/CutsceneAction.h"
#include "popups/cutscene/CutscenePopup.h"

// Plays one timed animation; a step while it runs jumps it to its end.
class CutsceneActionAnimation : public CutsceneAction {
public:
    CutscenePopup::AnimationData data;
    std::optional<CutscenePopup::ActionHandle> handle;
    void Play() override;
    bool Next() override;
};

// Shows the lines (id, n), (id, n + 1) ... of a dialogue, one per step, until a number has no line. A
// step while a line types shows it whole.
class CutsceneActionDialogue : public CutsceneAction {
public:
    CutscenePopup::DialogueData data;
    int number = 0;
    std::optional<CutscenePopup::ActionHandle> handle;
    void Play() override;
    bool Next() override;

protected:
    void OnDestroy() override;
};
