#pragma once

#include <optional>

#include "DesktopContent.h"
#include "platform/scene/Ref.h"

class BattleSession;
namespace platform {
class Camera;
}

// The window's battle: a started BattleSession stepped at the window's pace, shown through the battle
// camera. The battle page takes the input over (touches, drags, the wheel, the scroll keys and the back
// key), and the player plays; closing the window leaves the battle through its exit path, and the loop
// ends once the session has.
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
    // Makes the battle camera of a battle that has started the window's main camera (again, after a next
    // game).
    void TagCamera();

    BattleSession& session_;
    // The exit code of a session that could not start.
    std::optional<int> failed_;
    platform::Ref<platform::Camera> tagged_;
};
