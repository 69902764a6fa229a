/*
 * Gives hit tests one current source of sprite opacity: the installed one, or a built-in fallback
 * that answers 1 everywhere. The installed pointer is not owned.
 */
#include "platform/ui/SpriteAlpha.h"

namespace platform {

namespace {

const SpriteAlpha*& Installed() {
    static const SpriteAlpha* installed = nullptr;
    return installed;
}

}  // namespace

float SpriteAlpha::Alpha(const Sprite&, Vector2) const { return 1.0f; }

const SpriteAlpha& SpriteAlpha::Current() {
    static const SpriteAlpha headless;
    const SpriteAlpha* installed = Installed();
    return installed != nullptr ? *installed : headless;
}

void SpriteAlpha::Install(const SpriteAlpha* source) { Installed() = source; }

}  // namespace platform
