#pragma once

// The placing widgets in object layouts, with the parameters each reads (all optional):
// "CircleLayoutPanel" (distance, startAngle, angleOffsets [degrees], offsetInfos [{transform: a child's
// path, offset: [x, y]}]), "SafeAreaPanel" (asset: the content key of its SafeAreaAsset record),
// "UIPositioningComponent" (target: a path below it, weight [x, y]), "RaycastConfigurator",
// "TransformFixer" and "TransformFollower" (the use... flags; the follower's target: a path below it),
// "RectTransformEvent".
class LayoutWidgetClasses {
public:
    static void Add();
};
