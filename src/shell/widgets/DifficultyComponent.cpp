/*
 * Looks up a picture by difficulty and puts it on the badge image, which is switched off when
 * there is none.
 */
#include "shell/widgets/DifficultyComponent.h"

platform::SpritePtr DifficultyComponent::GetSprite(MasterDifficultyType difficulty) const {
    // A negative value would become a huge index here and so fail the range check.
    const auto index = static_cast<size_t>(difficulty);
    return index < sprites.size() ? sprites[index] : nullptr;
}

void DifficultyComponent::Set(MasterDifficultyType difficulty) {
    difficulty_ = difficulty;
    platform::Image* shown = image.Get();
    if (shown == nullptr) return;
    const platform::SpritePtr sprite = GetSprite(difficulty);
    shown->SetSprite(sprite);
    shown->SetEnabled(sprite != nullptr);
}
