#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class RectTransform;

// Anything an interface element draws: a colour over its element's rectangle. Each graphic has a
// RectTransform (added when missing). The enabled flag decides whether it is drawn.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The graphic's own material, none by default (the back end's plain one).
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    RectTransform& GetRectTransform();

    // The graphics enabled on active objects, in the order they became so.
    static const std::vector<Graphic*>& Drawn();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
    MaterialPtr material_;
    // Looked up once: the raycast asks for it for every graphic every frame.
    Ref<RectTransform> rect_;
    bool raycastTarget_ = true;
};

} // namespace platform
