#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "LiveBattle.h"
#include "foundation/Point.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {
class Component;
}

// Plays the window's battle in this process through the platform's input state, frame by frame as the
// window counts them (from 1, each frame's input before its step), and writes each move down as a line
// of the window's input script (window pixels from the top left). The same script played back gives
// the same battle.
class BattleInputPlayer {
public:
    BattleInputPlayer(LiveBattle& battle, int screenHeight) : battle_(battle), height_(screenHeight) {}

    void Frame(const std::function<void()>& input = {});
    // Steps until ready answers true, then slack frames more; false when it never did within limit.
    bool StepUntil(const std::function<bool()>& ready, int limit = 1200, int slack = 20);
    // A press and release of the left (0) or right (1) button at a screen point (the y axis up).
    void Click(platform::Vector2 at, int button = 0);
    void ClickTile(OrvAsset::Point point);
    // The centre of an interface element's rectangle, on an overlay canvas.
    void ClickElement(platform::Component& part, int button = 0);
    void Key(platform::KeyCode key, const std::string& name);

    static platform::Vector2 ScreenOfTile(OrvAsset::Point point);
    static platform::Vector2 CentreOf(platform::Component& part);

    int FrameNumber() const { return frame_; }
    const std::string& Script() const { return script_; }

    // Plays a parsed script instead of choosing moves: every frame its lines for that frame (then each,
    // given the frame's number), then the step.
    void Replay(const std::vector<ScriptedInput>& inputs, int frames, const std::function<void(int frame)>& each = {});

private:
    LiveBattle& battle_;
    int height_;
    int frame_ = 0;
    std::string script_;
};
