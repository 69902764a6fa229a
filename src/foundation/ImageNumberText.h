/*
 * Adapts the shared digit logic of NumberTextBase to three kinds of drawing element: interface
 * images, raw images and world sprite renderers. The base works through four hooks, which switch
 * an element on or off, give it a digit's picture, set its alpha and clone the template under a
 * parent. Each class only translates these hooks into calls on its own element type and keeps no
 * state of its own.
 */
#pragma once

#include "foundation/ColorExtension.h"
#include "foundation/NumberTextBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace OrvAsset {

// A number drawn with interface images, each sized to its digit's picture.
class ImageNumberText : public NumberTextBase<platform::Image> {
public:
    using NumberTextBase::SetAlpha;

protected:
    void SetEnable(platform::Image& e, bool value) override { e.SetEnabled(value); }
    void SetSprite(platform::Image& e, const platform::SpritePtr& sprite) override {
        e.SetSprite(sprite);
        // The native size comes from the picture now assigned, so this has to follow SetSprite;
        // the other way round, the element would keep the previous digit's size.
        e.SetNativeSize();
    }
    void SetAlpha(platform::Image& e, float alpha) override {
        // Only the alpha is replaced: the element's current colour is read back first, so a tint
        // set elsewhere survives a fade.
        e.SetColor(ColorExtension::Alpha(e.GetColor(), alpha));
    }
    platform::Image* CloneElement(platform::Image& original, platform::Transform* parent) override {
        platform::Image* copy = CloneObject(original, parent);
        copy->SetColor(original.GetColor());
        copy->SetSprite(original.GetSprite());
        return copy;
    }
};

// A number drawn with raw interface images showing each digit sprite's texture.
class RawImageNumberText : public NumberTextBase<platform::RawImage> {
public:
    using NumberTextBase::SetAlpha;

protected:
    void SetEnable(platform::RawImage& e, bool value) override { e.SetEnabled(value); }
    void SetSprite(platform::RawImage& e, const platform::SpritePtr& sprite) override {
        // A raw image takes a texture rather than a sprite, and a null sprite clears the texture
        // instead of being dereferenced.
        e.SetTexture(sprite ? sprite->GetTexture() : nullptr);
        e.SetNativeSize();
    }
    void SetAlpha(platform::RawImage& e, float alpha) override {
        e.SetColor(ColorExtension::Alpha(e.GetColor(), alpha));
    }
    platform::RawImage* CloneElement(platform::RawImage& original, platform::Transform* parent) override {
        platform::RawImage* copy = CloneObject(original, parent);
        copy->SetColor(original.GetColor());
        copy->SetTexture(original.GetTexture());
        return copy;
    }
};

// A number drawn with world sprite renderers.
class SpriteNumberText : public NumberTextBase<platform::SpriteRenderer> {
public:
    using NumberTextBase::SetAlpha;

protected:
    void SetEnable(platform::SpriteRenderer& e, bool value) override { e.SetEnabled(value); }
    void SetSprite(platform::SpriteRenderer& e, const platform::SpritePtr& sprite) override {
        // Assigns only on a real change, so refreshing a number whose digit stays the same does
        // not touch the renderer.
        if (e.GetSprite() != sprite) e.SetSprite(sprite);
    }
    void SetAlpha(platform::SpriteRenderer& e, float alpha) override {
        e.SetColor(ColorExtension::Alpha(e.GetColor(), alpha));
    }
    platform::SpriteRenderer* CloneElement(platform::SpriteRenderer& original,
                                           platform::Transform* parent) override {
        platform::SpriteRenderer* copy = CloneObject(original, parent);
        copy->SetColor(original.GetColor());
        copy->SetSprite(original.GetSprite());
        // Sorting layer, order and material are carried over too, so that all digits are drawn at
        // the template's depth and with its shader settings.
        copy->SetSortingLayerName(original.SortingLayerName());
        copy->SetSortingOrder(original.SortingOrder());
        copy->SetSharedMaterial(original.SharedMaterial());
        return copy;
    }
};

} // namespace OrvAsset
