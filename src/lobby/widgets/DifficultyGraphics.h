#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "shell/widgets/DifficultyComponent.h"

// A difficulty's picture on an image or a raw image: Easy and None the normal sprite, Normal the hard
// one, Hard the wild one.
class DifficultyGraphics : public DifficultyComponent {
public:
    platform::Ref<platform::Graphic> graphic;
    platform::SpritePtr normalSprite, hardSprite, wildSprite;

    platform::SpritePtr GetSprite(MasterDifficultyType difficulty) const override;
    void Set(MasterDifficultyType difficulty) override;
};
