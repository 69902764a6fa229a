#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<SpriteRenderer*>& DrawnList() {
    static std::vector<SpriteRenderer*> drawn;
    return drawn;
}
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::Drawn() {
    return DrawnList();
}

void SpriteRenderer::OnEnable() {
    DrawnList().push_back(this);
}

void SpriteRenderer::OnDisable() {
    std::erase(DrawnList(), this);
}

} // namespace platform
