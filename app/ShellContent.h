#pragma once

#include "DesktopContent.h"

// The application in the window: the interface's layouts and classes, then the persistent main object,
// whose start-up opens the title page. It is over once the application quits, or when start-up could
// not stand (a required asset unreadable: exit 1).
class ShellContent : public DesktopContent {
public:
    void Start() override;
    void RequestClose() override;
    bool Finished() const override;
    int Finish() override;
};
