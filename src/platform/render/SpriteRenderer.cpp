#include "platform/render/SpriteRenderer.h"

namespace platform {

// Thousands of sprites (a battle's floating numbers among them) turn off in a frame: the list leaves a
// hole for each instead of a walk.
const std::vector<SpriteRenderer*>& SpriteRenderer::Drawn() { return EnabledList<SpriteRenderer>::Items(); }

void SpriteRenderer::OnEnable() { EnabledList<SpriteRenderer>::Add(this); }

void SpriteRenderer::OnDisable() { EnabledList<SpriteRenderer>::Remove(this); }

} // namespace platform
