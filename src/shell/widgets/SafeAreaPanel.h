#pragma once

#include <memory>

#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/records/JsonField.h"
#include "platform/scene/Event.h"
#include "platform/ui/Rect.h"

// The settings of safe-area panels: the reference resolution, and how much of each screen edge's unsafe
// band (canvas units) a panel may cover anyway.
class SafeAreaAsset {
public:
    struct Offset {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("left", &Offset::left), platform::JsonField("right", &Offset::right),
                platform::JsonField("top", &Offset::top), platform::JsonField("bottom", &Offset::bottom));
        }
    };

    platform::Vector2 referenceResolution{720.0f, 1280.0f};
    Offset ignoredSize;
    Offset realIgnoreSize;
    bool isRealIgnoreSizeSet = false;

    const Offset& IgnoredSize() const { return ignoredSize; }
    // The allowance in screen pixels, worked out on first use from the screen's height against the
    // reference height and kept from then on. While either height is 0 (a minimised window) there is no
    // ratio yet: the values stay as they are and are worked out on a later use.
    const Offset& RealIgnoreSize();

    static constexpr auto JsonFields() {
        return std::make_tuple(
            platform::JsonField("referenceResolution", &SafeAreaAsset::referenceResolution),
            platform::JsonField("ignoredSize", &SafeAreaAsset::ignoredSize));
    }
};

// Keeps its element inside the screen's safe area: each edge moves inwards from its authored place by
// the unsafe band at that edge (in the element's units), less the asset's allowance, never outwards.
// It refreshes when it becomes active and whenever the screen's size or safe area changes. While the
// screen has no area (a minimised window) a refresh keeps the last layout.
class SafeAreaPanel : public OrvAsset::UIComponent {
public:
    std::shared_ptr<SafeAreaAsset> asset;
    bool isInitialized = false;
    platform::Vector2 offsetMin;
    platform::Vector2 offsetMax;
    platform::Rect rect;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription screenChanged_;
};
