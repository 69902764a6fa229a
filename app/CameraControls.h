#pragma once

#include "platform/scene/Component.h"

class GameCamera;
class GameUIManager;

// The battle page's camera input until the page exists: on the battle camera's object, a drag with the
// left button moves the view (the map follows the pointer), the wheel zooms while the battle allows
// zooming, and the scroll actions (105 up, 106 down, 107 left, 108 right of the input mapping) scroll
// while it allows scrolling.
class CameraControls : public platform::Component {
public:
    static constexpr int kScrollUp = 105;
    static constexpr int kScrollDown = 106;
    static constexpr int kScrollLeft = 107;
    static constexpr int kScrollRight = 108;

protected:
    void Update() override;
    void OnDisable() override;

private:
    GameCamera* View() const;
    const GameUIManager* Interface() const;
};
