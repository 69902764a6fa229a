#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/Poolable.h"
#include "foundation/UIComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

// A pooled flash: Show makes it busy and runs its alpha curve in game time, then hides it and frees it.
// Switched off by its owner before the end, it is free at once.
template <class Graphic> class PoolableAlphaFade : public OrvAsset::UIComponent, public OrvAsset::Poolable {
public:
    OrvAsset::FromToCurve mainCurve = OrvAsset::FromToCurve::DefaultLinearReverse();

    bool IsUsing() const override { return isUsing; }
    void Show() {
        GetGameObject().SetActive(true);
        isUsing = true;
        StopRoutine(fade_);
        fade_ = StartRoutine(Fade(this));
    }

protected:
    virtual Graphic* Target() const = 0;
    void OnDisable() override { isUsing = false; }

private:
    static platform::Routine Fade(platform::Ref<PoolableAlphaFade> self) {
        co_await self->mainCurve.Routine([self](float alpha) {
            if (!self) return;
            if (Graphic* graphic = self->Target()) {
                platform::Color color = graphic->GetColor();
                color.a = alpha;
                graphic->SetColor(color);
            }
        });
        if (!self) co_return;
        self->GetGameObject().SetActive(false);
        self->isUsing = false;
    }

    bool isUsing = false;
    platform::RoutineHandle fade_;
};

// The battle's invalid-choice and not-buildable flashes.
class PoolableAlphaSprite : public PoolableAlphaFade<platform::SpriteRenderer> {
public:
    platform::Ref<platform::SpriteRenderer> sprite;

protected:
    platform::SpriteRenderer* Target() const override { return sprite.Get(); }
};

class PoolableAlphaImage : public PoolableAlphaFade<platform::Image> {
public:
    platform::Ref<platform::Image> image;

protected:
    platform::Image* Target() const override { return image.Get(); }
};
