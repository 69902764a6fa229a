/*
 * Passes the frame's seconds unchanged to the one engine instance.
 */
#include "DesktopContent.h"

#include "platform/scene/Engine.h"

void DesktopContent::Step(float dt) { platform::Engine::Instance().Step(dt); }
