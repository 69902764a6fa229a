#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace OrvAsset {

class IUIComponent {
public:
    virtual ~IUIComponent() = default;
    virtual platform::RectTransform* GetRectTransform() = 0;
};

class ICanvasComponent {
public:
    virtual ~ICanvasComponent() = default;
    virtual platform::Canvas* GetCanvas() = 0;
};

class IAlphaUIComponent {
public:
    virtual ~IAlphaUIComponent() = default;
    virtual float Alpha() = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual platform::CanvasGroup* GetCanvasGroup() = 0;
};

namespace detail {
// The component of type T on the object, kept and looked up again once the kept one is gone.
template <class T> T* Cached(platform::Ref<T>& slot, const platform::Component& owner) {
    if (!slot) slot = owner.GetGameObject().GetComponent<T>();
    return slot.Get();
}
} // namespace detail

// The base of every interface element.
class UIComponent : public platform::Component, public IUIComponent {
public:
    platform::RectTransform* GetRectTransform() override { return detail::Cached(rectTransform_, *this); }

private:
    platform::Ref<platform::RectTransform> rectTransform_;
};

class CanvasComponent : public UIComponent, public ICanvasComponent {
public:
    platform::Canvas* GetCanvas() override { return detail::Cached(canvas_, *this); }

private:
    platform::Ref<platform::Canvas> canvas_;
};

// Alpha is the alpha of the element's canvas group; 0 to read and nothing to write without one.
template <class Base> class CanvasGroupAlpha : public Base, public IAlphaUIComponent {
public:
    float Alpha() override {
        platform::CanvasGroup* group = GetCanvasGroup();
        return group ? group->Alpha() : 0.0f;
    }
    void SetAlpha(float alpha) override {
        if (platform::CanvasGroup* group = GetCanvasGroup()) group->SetAlpha(alpha);
    }
    platform::CanvasGroup* GetCanvasGroup() override { return detail::Cached(canvasGroup_, *this); }

private:
    platform::Ref<platform::CanvasGroup> canvasGroup_;
};

class AlphaUIComponent : public CanvasGroupAlpha<UIComponent> {};
class AlphaCanvasComponent : public CanvasGroupAlpha<CanvasComponent> {};

} // namespace OrvAsset
