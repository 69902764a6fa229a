#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Point.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "playerdata/PlayerDataEnums.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace platform

// An item's footprint while it is placed before landing: its icon above the upper-left cell of a
// size x size block whose lower-left cell is the point, and the range square (a unit square scaled
// to the block) centred on the block. The caller owns and destroys it.
class GameItemIndicator : public platform::Component {
public:
    platform::Ref<platform::Transform> iconRoot;
    platform::Ref<platform::SpriteRenderer> icon;
    platform::Ref<platform::SpriteRenderer> range;

    void Set(platform::SpritePtr sprite, OrvAsset::Point point, int size);

    const platform::SpritePtr& Icon() const { return shownIcon; }
    int Size() const { return size; }

private:
    platform::SpritePtr shownIcon;
    int size = 0;
};

// A highlighted rectangle of grid cells (tutorial steps): a unit sprite stretched over it. Cells are
// centred on whole coordinates, so a rectangle from (x, y) of w x h stands at its centre less half a cell.
class GameRegionIndicator : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> sprite;

    void Set(platform::Rect rect);
    const platform::Rect& Rect() const { return shownRect; }

private:
    platform::Rect shownRect;
};

// A hint bubble attached to an object for `duration` seconds of real time (so also while the battle is
// paused): then its bubble hides and, when the hide has ended, the whole object goes. Hidden before that
// (its target hidden), it goes at once. The battle has no text widget of its own: the interface
// registers a bubble under the same class name that fills its HelpBubble (SetBubble).
class GameHelpBubble : public platform::Component {
public:
    platform::Ref<OrvAsset::UITransitionComponent> bubble;
    // An extra pointer, optional.
    platform::Ref<platform::GameObject> indicator;
    // Authored: the paths of the two below the bubble's object.
    std::string bubblePath, indicatorPath;
    float duration = 5.0f;

    // "GameHelpBubble" for templates ("bubble", "indicator", "duration"); the interface's bubble reads
    // the same parameters.
    static void RegisterComponent();
    static void ReadParameters(GameHelpBubble& made, const nlohmann::ordered_json& params);

    void Set(platform::Transform& target, DirectionType direction, bool isShowIndicator, const std::string& textKey);
    void Set(platform::Transform& target, DirectionType direction, bool isShowIndicator, std::function<std::string()> text);

    DirectionType Direction() const { return direction; }
    bool IsShowIndicator() const { return isShowIndicator; }
    bool IsActivated() const { return isActivated; }
    float Time() const { return time; }
    // The text key, or the text function's text.
    std::string Text() const { return textFunction ? textFunction() : textKey; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // Puts the direction and the text (the function when there is one, else the key) on the bubble.
    virtual void SetBubble(DirectionType, const std::string&, const std::function<std::string()>&) {}

private:
    void Attach(platform::Transform& target, DirectionType direction, bool isShowIndicator);
    void End();

    DirectionType direction = DirectionType::None;
    bool isShowIndicator = false;
    std::string textKey;
    std::function<std::string()> textFunction;
    bool isActivated = true;
    // Counting stops at the duration; the bubble is hiding from then on.
    bool isCounting = false;
    float time = 0.0f;
};
