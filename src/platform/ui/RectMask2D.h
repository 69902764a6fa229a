#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class GameObject;

// Clips its element's subtree to the element's rectangle: graphics below draw only inside it and take
// the pointer only there, so a scroll view shows its content through its viewport alone. Masks nest:
// a graphic under several is clipped to the part common to all of them. The clip is the screen-aligned
// box around the rectangle's corners, in screen pixels (origin bottom left).
class RectMask2D : public Component {
public:
    // The clip of the graphic's object: false when no enabled mask stands at or above it; an empty
    // rectangle (width or height 0) when the masks have nothing in common.
    static bool ClipOf(GameObject& object, Rect& clip);
    // The screen box of this mask's own rectangle.
    Rect ScreenRect();
};

} // namespace platform
