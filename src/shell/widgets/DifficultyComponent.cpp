#include "shell/widgets/DifficultyComponent.h"

void DifficultyComponent::Set(MasterDifficultyType difficulty) {
    difficulty_ = difficulty;
    platform::Image* shown = image.Get();
    if (shown == nullptr) return;
    const auto index = static_cast<size_t>(difficulty);
    const platform::SpritePtr sprite = index < sprites.size() ? sprites[index] : nullptr;
    shown->SetSprite(sprite);
    shown->SetEnabled(sprite != nullptr);
}
