#pragma once

#include <optional>
#include <string>

#include "DesktopContent.h"
#include "DesktopOptions.h"

// The window loop: opens the window, starts the content and runs frames until the content is over,
// the window is closed or `frames` (when positive) have run. Input is read once per frame before the
// updates; frames are paced to the application's frame rate (vsync where offered) and fed their real
// time, capped at 0.1 s, or steps of 1/60 s unpaced with --fixed-step. Returns the exit code, or
// nothing with the reason when no window can be opened, so the caller can run headless.
std::optional<int> RunDesktop(const DesktopOptions& options, int frames, DesktopContent& content,
                              std::string& reason);
