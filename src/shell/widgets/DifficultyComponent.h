#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// A badge that shows a difficulty: its image takes that difficulty's picture (sprites by the
// difficulty's value) and is shown only when there is one. Other graphics choose their pictures and
// parts by overriding both operations.
class DifficultyComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> image;
    std::vector<platform::SpritePtr> sprites;

    virtual platform::SpritePtr GetSprite(MasterDifficultyType difficulty) const;
    virtual void Set(MasterDifficultyType difficulty);
    MasterDifficultyType Difficulty() const { return difficulty_; }

protected:
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
};
