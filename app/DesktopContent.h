#pragma once

#include <string>

// What the desktop window shows and runs: built once the window is open, stepped by the frame loop,
// and left through its own exit path when the window is closed.
class DesktopContent {
public:
    virtual ~DesktopContent() = default;

    // Builds the content's scene objects.
    virtual void Start() = 0;
    // The window was asked to close.
    virtual void RequestClose() = 0;
    // True once the content is over; the loop then ends.
    virtual bool Finished() const = 0;
    // One line on the content's state, printed when the loop ends.
    virtual std::string Summary() const = 0;
};
