#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/input/KeyCode.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin at the bottom left
    Vector2 deltaPosition;  // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

// The input of the current frame, the same whatever the device: the back end writes it once per
// frame before the updates (BeginFrame, then one call per device event), the game reads it.
//
// Pointer positions are screen pixels with the origin at the bottom left, like the screen's. A press
// that is released within the drag threshold of where it went down is a click; one that moves that
// far becomes a drag, from that frame until its release. A mouse is no finger: with only a mouse the
// finger count stays 0, which is how the game tells the two apart.
class Input {
public:
    static constexpr int kButtonCount = 3;  // left, right, middle
    static constexpr float kDefaultDragThreshold = 10.0f;

    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool Clicked(int button);
    static bool IsDragging(int button);
    static bool DragBegan(int button);
    static bool DragEnded(int button);
    static Vector2 PressPosition(int button);
    static Vector2 MouseScrollDelta();
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    static int TouchCount();
    // A default touch for an index outside the list.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or a mouse button went down this frame.
    static bool AnyKeyDown();
    // A key, a mouse button or a finger is held this frame.
    static bool AnyKey();
    // The back key went down this frame: the device's back button, or a key the input mapping names
    // as back (Escape when it names none).
    static bool BackKeyDown();

    // The text typed this frame (UTF-8), as the device composed it; empty without text entry.
    static const std::string& InputString();
    // Whether something (a focused input field) wants typed text; the back end starts and stops the
    // device's text entry to follow it, so an on-screen keyboard shows only while it is wanted.
    static bool IsTextInputWanted();
    static void SetTextInputWanted(bool wanted);

    // Written by the back end. BeginFrame forgets the last frame's downs, ups, clicks, wheel and
    // movement, drops the fingers that ended and marks the others stationary.
    static void BeginFrame();
    // Also the screen's pointer position.
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool down);
    static void AddScroll(Vector2 delta);
    // A key that is already held does not go down again (key repeat).
    static void SetKey(KeyCode key, bool down);
    // Appended to the frame's text.
    static void AddText(std::string_view text);
    // Began adds the finger (or restarts it); Moved, Ended and Canceled update it.
    static void SetFinger(int fingerId, Vector2 position, TouchPhase phase);
    // Nothing held, nothing pressed.
    static void Reset();
};

}  // namespace platform
