#pragma once

#include <string>

#include "DesktopContent.h"

class DemoActors;
class Viewer;

// What the window shows until the battle exists: the bundled example stage's tilemaps with a few
// buildings, monsters walking a loop, shots, a laser line, hit bursts and an interface label, all
// made of the platform's own records, under the viewer's camera. Esc (the back key) or closing the
// window ends it.
class DemoScene : public DesktopContent {
public:
    void Start() override;
    void RequestClose() override { closeRequested_ = true; }
    bool Finished() const override;
    std::string Summary() const override;

private:
    bool closeRequested_ = false;
    DemoActors* actors_ = nullptr;
    Viewer* viewer_ = nullptr;
};
