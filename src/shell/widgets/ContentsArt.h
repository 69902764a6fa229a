#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class SimpleAnimation;

// The planet and operation art: the planet view tints its pictures and switches their clip player.
class ContentsArt : public OrvAsset::UIComponent {
public:
    std::vector<platform::Ref<platform::Image>> images;

    void SetColor(platform::Color color);
    void SetAnimation(bool enabled);
    SimpleAnimation* Animation();

protected:
    void Start() override { LateInitialize(); }

private:
    void LateInitialize();

    bool isInitialized = false;
    platform::Ref<SimpleAnimation> anim;
};
