#pragma once

#include <optional>

#include "DesktopContent.h"
#include "platform/scene/Ref.h"

class BattleSession;
class CameraControls;

// The window's battle: a started BattleSession stepped at the window's pace, shown through the battle
// camera, which the window's drag, wheel and scroll keys move through the camera's own operations. Until
// the battle page takes the input over, the scripted player plays; Esc (the back key) or closing the window leaves the battle
// through its exit path, and the loop ends once the session has.
class LiveBattle : public DesktopContent {
public:
    // The session is started by Start, once the window is open.
    explicit LiveBattle(BattleSession& session) : session_(session) {}
    // The battle interface's shell and the sound listener it installed go back to the stand-ins.
    ~LiveBattle() override;

    void Start() override;
    void Step(float dt) override;
    // The entities that have nothing to draw yet, as flat shapes.
    void Decorate(platform::DrawList& list) override;
    void RequestClose() override;
    void StopAfterFrames(int frames) override;
    bool Finished() const override;
    // Prints the session's summary; its exit code.
    int Finish() override;

private:
    // Puts the controls on the battle camera of a battle that has started (again, after a next game).
    void AttachControls();

    BattleSession& session_;
    // The exit code of a session that could not start.
    std::optional<int> failed_;
    platform::Ref<CameraControls> controls_;
};
