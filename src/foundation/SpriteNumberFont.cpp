/*
 * Draws a whole number with one sprite renderer per character, built from the units digit
 * leftwards. The base renderer is the first slot, and further slots are created as its siblings
 * when a longer number needs them. Refresh assigns sprites, then positions, then disables unused
 * slots; it does nothing until Start has run.
 */
#include "foundation/SpriteNumberFont.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace OrvAsset {

void SpriteNumberFont::Start() {
    started_ = true;
    sprites_.clear();
    sprites_.emplace_back(baseSprite_.Get());
    // Whether commas are used is settled here, not on each Refresh.
    useComma_ = static_cast<bool>(comma);
    Refresh();
}

void SpriteNumberFont::Refresh() {
    platform::SpriteRenderer* base = baseSprite_.Get();
    if (!started_ || base == nullptr) return;
    int v = std::max(value_, 0);
    int digits = 0;
    int commas = 0;
    size_t k = 0;
    while (true) {
        if (k >= sprites_.size()) {
            platform::GameObject* copy = platform::GameObject::Create(
                base->GetGameObject().Name() + "(Clone)", base->GetTransform().Parent());
            auto* renderer = copy->AddComponent<platform::SpriteRenderer>();
            // Look and scale are copied only at creation, so later changes to the base do not
            // reach existing copies.
            renderer->SetColor(base->GetColor());
            renderer->SetSortingLayerName(base->SortingLayerName());
            renderer->SetSortingOrder(base->SortingOrder());
            copy->GetTransform().SetLocalScale(base->GetTransform().LocalScale());
            sprites_.emplace_back(renderer);
        }
        platform::SpriteRenderer* renderer = sprites_[k].Get();
        platform::SpritePtr sprite;
        bool digit = false;
        // Slots count from the right, so 1234 fills them with 4, 3, 2, comma, 1.
        if (k % 4 == 3 && useComma_) {
            sprite = comma;
            ++commas;
        } else {
            if (!numbers.empty()) sprite = numbers[std::min<size_t>(size_t(v % 10), numbers.size() - 1)];
            ++digits;
            v /= 10;
            digit = true;
        }
        if (renderer != nullptr) {
            renderer->SetSprite(sprite);
            renderer->SetEnabled(true);
        }
        ++k;
        // Testing after a digit lets 0 show one character and keeps 123 from gaining a leading
        // comma.
        if (digit && v == 0) break;
    }
    const float width = numberGap * float(digits - 1) + commaGap * float(commas);
    // Three digits without commas at gap 1 give width 2: LEFT places the units at 2 and the
    // hundreds at 0, while CENTER runs from 1 to -1.
    float x =
        alignment == AlignmentType::LEFT ? width : (alignment == AlignmentType::CENTER ? width * 0.5f : 0.0f);
    for (size_t i = 0; i < k; ++i) {
        if (platform::SpriteRenderer* r = sprites_[i].Get())
            r->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        x -= useComma_ && i % 4 > 1 ? commaGap : numberGap;
    }
    // Slots left from a longer number are kept for reuse.
    for (size_t i = k; i < sprites_.size(); ++i) {
        if (platform::SpriteRenderer* r = sprites_[i].Get()) r->SetEnabled(false);
    }
}

} // namespace OrvAsset
