#pragma once

namespace platform {
struct DrawList;
}

// What the desktop window shows and runs: built once the window is open, stepped by the frame loop,
// and left through its own exit path when the window is closed.
class DesktopContent {
public:
    virtual ~DesktopContent() = default;

    // Builds the content's scene objects.
    virtual void Start() = 0;
    // One frame of dt seconds; the engine's step unless the content drives more around it.
    virtual void Step(float dt);
    // Adds the content's own records to the frame's draw list before it is drawn.
    virtual void Decorate(platform::DrawList& list) { (void)list; }
    // The window was asked to close.
    virtual void RequestClose() = 0;
    // The loop played the frames it was asked for and ends there, the content not being over.
    virtual void StopAfterFrames(int frames) { (void)frames; }
    // True once the content is over; the loop then ends.
    virtual bool Finished() const = 0;
    // Prints what the content reports at its end, once the loop is over, and gives the exit code.
    virtual int Finish() = 0;
};
