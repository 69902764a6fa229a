#pragma once

#include <functional>
#include <string>

#include "foundation/Point.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "playerdata/PlayerDataEnums.h"

namespace platform {
class Transform;
}

// An item's icon and the square of cells it reaches, on the map; the caller owns and destroys it.
class GameItemIndicator : public platform::Component {
public:
    void Set(platform::SpritePtr sprite, OrvAsset::Point point, int size);

    const platform::SpritePtr& Icon() const { return icon; }
    int Size() const { return size; }

private:
    platform::SpritePtr icon;
    int size = 0;
};

// A highlighted rectangle of the map (tutorial steps); its sprite is sized and centred on the rectangle.
class GameRegionIndicator : public platform::Component {
public:
    void Set(platform::Rect rect);
};

// A hint bubble attached to an object for `duration` seconds of real time, then destroyed.
class GameHelpBubble : public platform::Component {
public:
    float duration = 5.0f;

    void Set(platform::Transform& target, DirectionType direction, bool isShowIndicator, const std::string& textKey);
    void Set(platform::Transform& target, DirectionType direction, bool isShowIndicator, std::function<std::string()> text);

    DirectionType Direction() const { return direction; }
    bool IsShowIndicator() const { return isShowIndicator; }
    // The text key, or the text function's text.
    std::string Text() const { return textFunction ? textFunction() : textKey; }

protected:
    void Update() override;

private:
    void Attach(platform::Transform& target, DirectionType direction, bool isShowIndicator);

    DirectionType direction = DirectionType::None;
    bool isShowIndicator = false;
    std::string textKey;
    std::function<std::string()> textFunction;
    float time = 0.0f;
};
