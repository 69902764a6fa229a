#pragma once

namespace platform {
struct DrawList;
}
class GameManager;

// The battle's units, buildings, bullets and magics (the effector's item previews among them) whose
// templates have nothing to draw yet, as sprite records without a sprite, beneath the frame's other world
// records: the desktop renderer shows each as the palette's flat shape in the colour of its id. The
// battle's objects are left as they are.
void AddEntityMarks(const GameManager& manager, platform::DrawList& list);
