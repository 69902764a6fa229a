#pragma once

#include <memory>

#include "DesktopContent.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

// The application in the window: the interface's layouts and classes, the battle's content and the
// lobby's link to it, then the persistent main object, whose start-up opens the title page. A battle
// launched from the lobby plays in the same window and comes back to the lobby. It is over once the
// application quits, or when start-up could not stand (a required asset unreadable: exit 1).
class ShellContent : public DesktopContent {
public:
    ~ShellContent() override;
    void Start() override;
    void Step(float dt) override;
    // The battle's entities that have nothing to draw yet, as flat shapes.
    void Decorate(platform::DrawList& list) override;
    void RequestClose() override;
    bool Finished() const override;
    int Finish() override;

private:
    // The battle camera of a running battle becomes the window's main camera (again after each launch).
    void TagBattleCamera();

    bool contentFailed_ = false;
    platform::Ref<platform::Camera> tagged_;
};
