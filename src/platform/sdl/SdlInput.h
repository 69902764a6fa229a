#pragma once

#include "platform/input/KeyCode.h"

union SDL_Event;

namespace platform::sdl {

// Turns SDL's mouse, wheel, key, text and finger events into the platform's input state. Window
// coordinates become drawable pixels with the origin at the bottom left.
class SdlInput {
public:
    // The window's size in SDL's coordinates and the drawable's in pixels.
    void SetOutput(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // False for an event that is not input (the window's own, quit).
    bool Handle(const SDL_Event& event);
    // Starts or stops SDL's text entry to follow Input::IsTextInputWanted; called before the events of
    // a frame are read.
    static void SyncTextInput();

    // The platform key of an SDL key code; None for keys the platform does not name.
    static KeyCode KeyOf(int sdlKey);

private:
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace platform::sdl
