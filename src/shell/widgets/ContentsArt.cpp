/*
 * Tints the listed images and switches the clip player, which is looked up among the children on
 * first need.
 */
#include "shell/widgets/ContentsArt.h"

#include "platform/scene/GameObject.h"
#include "shell/widgets/SimpleAnimation.h"

void ContentsArt::LateInitialize() {
    if (isInitialized) return;
    // The flag is set whatever the search finds, so a missing player is not searched for again.
    isInitialized = true;
    anim = GetGameObject().GetComponentInChildren<SimpleAnimation>(true);
}

SimpleAnimation* ContentsArt::Animation() {
    LateInitialize();
    return anim.Get();
}

void ContentsArt::SetColor(platform::Color color) {
    for (const auto& image : images) {
        if (platform::Image* shown = image.Get()) shown->SetColor(color);
    }
}

void ContentsArt::SetAnimation(bool enabled) {
    if (SimpleAnimation* player = Animation()) player->SetEnabled(enabled);
}
