#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// A badge that shows a difficulty: its image takes that difficulty's picture (sprites by the
// difficulty's value) and is shown only when there is one.
class DifficultyComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> image;
    std::vector<platform::SpritePtr> sprites;

    void Set(MasterDifficultyType difficulty);
    MasterDifficultyType Difficulty() const { return difficulty_; }

private:
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
};
