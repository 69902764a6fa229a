#pragma once

#include <nlohmann/json.hpp>

namespace OrvAsset {

class UITransitionComponent;

// The foundation's classes in object layouts: "UITransition" (inactiveAfterHide, default true;
// blockWhileTransitioning, default false; ignoreTimeScale, default false; showCurve and hideCurve, each
// {duration, smooth, and the channels it moves: alpha, scale, xScale, yScale, xPosition, yPosition,
// xPositionWidth, yPositionHeight, zRotation, each {from, to} eased in and out, or with "keys" of its
// own}; a channel not named is left alone (alpha then stays 1), and with a curve the element moves its
// own rectangle and canvas group) and "SpriteNumberText" (world sprite digits: "template", the
// path of the digit renderer below, the model of the others; "numberSprites", the pictures of 0 to 9;
// "numberGap"; "alignment" "Center", "Left" or "Right"; "color", red, green, blue and alpha of the
// digits). Registered once, and again after a reset of the classes.
class LayoutClasses {
public:
    static void Register();
    // The "showCurve" and "hideCurve" of a layout entry onto an element of a class of its own; an entry
    // naming neither leaves the element without curves.
    static void ReadTransition(UITransitionComponent& element, const nlohmann::ordered_json& params);
};

}  // namespace OrvAsset
