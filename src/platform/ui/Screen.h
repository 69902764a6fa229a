#pragma once

#include "platform/scene/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform {

// The display the game draws on, as the back end reports it: size in pixels, the safe area (the
// part not covered by notches and rounded corners) and the pointer position (pixels, origin at the
// bottom left). Headless it is 1920 x 1080 with the whole screen safe.
class Screen {
public:
    static int Width();
    static int Height();
    static Rect SafeArea();
    static Vector2 PointerPosition();

    // A new size also makes the whole screen safe again.
    static void SetResolution(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetPointerPosition(Vector2 position);

    // Raised after the size or the safe area changed.
    static Event<>& Changed();
};

} // namespace platform
