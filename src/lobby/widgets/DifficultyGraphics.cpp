/*
 * Shows a difficulty on whichever kind of graphic is bound, found by its runtime type; a graphic
 * of another kind is left unchanged.
 */
#include "lobby/widgets/DifficultyGraphics.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

platform::SpritePtr DifficultyGraphics::GetSprite(MasterDifficultyType difficulty) const {
    switch (difficulty) {
        case MasterDifficultyType::Hard: return wildSprite;
        case MasterDifficultyType::Normal: return hardSprite;
        default: return normalSprite;
    }
}

void DifficultyGraphics::Set(MasterDifficultyType difficulty) {
    // Stored before the null check, so the difficulty is kept even without a graphic.
    difficulty_ = difficulty;
    platform::Graphic* shown = graphic.Get();
    if (shown == nullptr) return;
    const platform::SpritePtr sprite = GetSprite(difficulty);
    if (auto* picture = dynamic_cast<platform::Image*>(shown)) {
        picture->SetSprite(sprite);
    } else if (auto* raw = dynamic_cast<platform::RawImage*>(shown)) {
        // A raw image takes a texture, so a missing sprite clears it.
        raw->SetTexture(sprite != nullptr ? sprite->GetTexture() : nullptr);
    }
}
