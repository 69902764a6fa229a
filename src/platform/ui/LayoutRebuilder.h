#pragma once

namespace platform {

// The frame's layout pass over every enabled layout controller (LayoutController). Root canvases run
// it after the frame's updates; drawing and pointer hits read its result. A controller only writes
// values that changed, and the pass reuses its buffers, so a steady interface costs no allocation.
class LayoutRebuilder {
public:
    static void Run();
};

}  // namespace platform
