/*
 * Connects the frame logic of SpriteAnimationBase to three kinds of target: a sprite renderer, a
 * sprite mask and an interface image. The base decides which sprite is due and calls the protected
 * GetSprite and SetSprite overrides, which reach the target through a cached reference. With no
 * target, reads give null and writes are ignored, so playback still advances and raises its
 * events.
 */
#pragma once

#include "foundation/SpriteAnimationBase.h"
#include "foundation/UIComponent.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace OrvAsset {

// Animates the sprite renderer of its object.
class SpriteAnimation : public SpriteAnimationBase {
public:
    using SpriteAnimationBase::GetSprite;
    platform::SpriteRenderer* Image() { return detail::Cached(image_, *this); }

protected:
    // Overriding this name hides the base's GetSprite(int); the using-declaration above keeps that
    // overload callable.
    platform::SpritePtr GetSprite() override { return Image() ? Image()->GetSprite() : nullptr; }
    void SetSprite(platform::SpritePtr sprite) override {
        if (Image()) Image()->SetSprite(std::move(sprite));
    }

private:
    platform::Ref<platform::SpriteRenderer> image_;
};

// Animates the sprite mask of its object.
class SpriteMaskAnimation : public SpriteAnimationBase {
public:
    using SpriteAnimationBase::GetSprite;
    platform::SpriteMask* Mask() { return detail::Cached(mask_, *this); }

protected:
    // The base reads this once, before its first frame, and Stop puts that sprite back.
    platform::SpritePtr GetSprite() override { return Mask() ? Mask()->GetSprite() : nullptr; }
    void SetSprite(platform::SpritePtr sprite) override {
        if (Mask()) Mask()->SetSprite(std::move(sprite));
    }

private:
    platform::Ref<platform::SpriteMask> mask_;
};

// Animates the interface image of its object.
class UISpriteAnimation : public SpriteAnimationBase {
public:
    using SpriteAnimationBase::GetSprite;
    platform::Image* Image() { return detail::Cached(image_, *this); }

protected:
    platform::SpritePtr GetSprite() override { return Image() ? Image()->GetSprite() : nullptr; }
    void SetSprite(platform::SpritePtr sprite) override {
        if (Image()) Image()->SetSprite(std::move(sprite));
    }

private:
    platform::Ref<platform::Image> image_;
};

} // namespace OrvAsset
