/*
 * Translates SDL events into calls on the shared Input state. SetOutput supplies the scale and
 * height that Handle uses to turn positions into drawable pixels with y upwards, so it must run
 * before the first pointer event and after each size change. Text entry is switched separately by
 * SyncTextInput.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"

namespace platform::sdl {

namespace {

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2. Other
// buttons give -1.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

}  // namespace

KeyCode SdlInput::KeyOf(int key) {
    // SDL's letter, digit and function key codes each run without gaps, so an offset is enough: F3
    // is F1 plus 2. KeyCode must keep F1 to F12 in a row as well.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key - SDLK_a + 'a');
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(key - SDLK_0 + '0');
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return KeyCode::Plus;
    case SDLK_AC_BACK: return KeyCode::Back;
    default: return KeyCode::None;
    }
}

void SdlInput::SyncTextInput() {
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    // SDL is called only when the wanted and actual states differ, so running this every frame
    // does not restart text entry.
    if (Input::IsTextInputWanted() == active) return;
    if (active) {
        SDL_StopTextInput();
    } else {
        SDL_StartTextInput();
    }
}

void SdlInput::SetOutput(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Window units can be larger than pixels: a window 800 wide with a 1600 pixel drawable gives
    // 2. A window size of 0 gives 1 and avoids a division by zero.
    scaleX_ = windowWidth > 0 ? float(drawableWidth) / float(windowWidth) : 1.0f;
    scaleY_ = windowHeight > 0 ? float(drawableHeight) / float(windowHeight) : 1.0f;
    width_ = float(drawableWidth);
    height_ = float(drawableHeight);
}

bool SdlInput::Handle(const SDL_Event& event) {
    auto pointer = [this](Sint32 x, Sint32 y) {
        // With a scale of 2 and a height of 1200, the window point (100, 50) becomes (200, 1100).
        return Vector2{float(x) * scaleX_, height_ - float(y) * scaleY_};
    };
    auto finger = [this](const SDL_TouchFingerEvent& f) {
        // Finger positions come as shares of the window from 0 to 1, so they are multiplied by the
        // drawable's size and need no scale.
        return Vector2{f.x * width_, height_ - f.y * height_};
    };
    // SDL's finger ids have 64 bits; keeping the low 31 makes an int that is never negative.
    auto fingerId = [](const SDL_TouchFingerEvent& f) { return static_cast<int>(f.fingerId & 0x7FFFFFFF); };
    switch (event.type) {
    case SDL_MOUSEMOTION: Input::SetMousePosition(pointer(event.motion.x, event.motion.y)); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so the button changes at the place of the click even without a
        // motion event before it.
        Input::SetMousePosition(pointer(event.button.x, event.button.y));
        Input::SetMouseButton(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed amounts; turning the sign back gives both settings the
        // same direction.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::AddScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: Input::SetKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); return true;
    case SDL_TEXTINPUT: Input::AddText(event.text.text); return true;
    // The input method shows its own composition; only the committed text counts.
    case SDL_TEXTEDITING: return true;
    case SDL_FINGERDOWN:
        Input::SetFinger(fingerId(event.tfinger), finger(event.tfinger), TouchPhase::Began);
        return true;
    case SDL_FINGERMOTION:
        Input::SetFinger(fingerId(event.tfinger), finger(event.tfinger), TouchPhase::Moved);
        return true;
    case SDL_FINGERUP:
        Input::SetFinger(fingerId(event.tfinger), finger(event.tfinger), TouchPhase::Ended);
        return true;
    default: return false;
    }
}

}  // namespace platform::sdl
