/*
 * Keeps the display's size, safe area and pointer in one shared state, which the setters write and
 * the getters read. New values are stored before the change event is raised, so its listeners read
 * them; a pointer move raises nothing.
 */
#include "platform/ui/Screen.h"

#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0, 0, 1920, 1080};
    Vector2 pointer;
    Event<> changed;
};
ScreenState& State() {
    return Singleton<ScreenState>::Instance();
}
} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Rect Screen::SafeArea() {
    return State().safeArea;
}
Vector2 Screen::PointerPosition() {
    return State().pointer;
}
Event<>& Screen::Changed() {
    return State().changed;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    const Rect full{0, 0, float(width), float(height)};
    // The safe area is compared too: setting the same size again still resets a narrower safe area
    // and raises the event.
    if (s.width == width && s.height == height && s.safeArea == full) return;
    s.width = width;
    s.height = height;
    s.safeArea = full;
    s.changed.Invoke();
}

void Screen::SetSafeArea(Rect area) {
    ScreenState& s = State();
    if (s.safeArea == area) return;
    s.safeArea = area;
    s.changed.Invoke();
}

void Screen::SetPointerPosition(Vector2 position) {
    State().pointer = position;
}

} // namespace platform
