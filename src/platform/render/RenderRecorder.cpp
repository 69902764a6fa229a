/*
 * Turns the enabled sprite renderers into plain draw records sorted by layer, then by order within
 * it. Layer positions come from SortingLayer, so replacing its list changes how the next
 * collection sorts.
 */
#include "platform/render/RenderRecorder.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RenderRecorder::SetSortingLayers(std::vector<std::string> layers) {
    SortingLayer::SetLayers(std::move(layers));
}

int RenderRecorder::SortingLayerIndex(const std::string& layer) {
    return SortingLayer::GetLayerValueFromName(layer);
}

std::string RenderRecorder::OwnerOf(const GameObject& object) {
    // The walk starts at the object itself and goes up, so with one clone nested in another the
    // inner name wins.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const std::string& name = t->GetGameObject().Name();
        if (name.ends_with("(Clone)")) return name;
    }
    return {};
}

std::vector<SpriteDraw> RenderRecorder::Collect() {
    std::vector<SpriteDraw> draws;
    draws.reserve(SpriteRenderer::Drawn().size());
    for (SpriteRenderer* r : SpriteRenderer::Drawn()) {
        const Transform& t = r->GetTransform();
        // A renderer without a sprite still gets a record, with an empty sprite name and a null
        // asset.
        draws.push_back({r->GetGameObject().Name(), r->GetSprite() ? r->GetSprite()->Name() : std::string(),
                         t.Position(), t.RotationZ(), t.LossyScale(), r->GetColor(), r->SortingLayerName(),
                         r->SortingOrder(), r->GetSprite(), OwnerOf(r->GetGameObject())});
    }
    return SortedByLayerAndOrder(
        std::move(draws), [](const SpriteDraw& d) { return SortingLayerIndex(d.sortingLayer); },
        [](const SpriteDraw& d) { return d.sortingOrder; });
}

} // namespace platform
