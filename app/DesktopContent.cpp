#include "DesktopContent.h"

#include "platform/Engine.h"

void DesktopContent::Step(float dt) { platform::Engine::Instance().Step(dt); }
