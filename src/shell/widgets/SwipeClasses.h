#pragma once

// The gesture widgets in object layouts, each with its optional parameters (paths are relative to the
// component's object; a direction is 0 horizontal or 1 vertical; a curve is a curve record):
// "SwipePanel" (isInteractable, components, listeners, scrollRects: path lists, refreshOnEnable, direction,
// doNotWorkOtherDirection, spacing, spacingSizeTarget, isLoop, startIndex, indexRange {min, max},
// restrictFactor, curve, sfxSlide; wheel: true steps the panel by the wheel over it), "SwipeListener",
// "PullTouchPanel" (direction, threshold, restrictFactor, curve), "DragOffComponent" (direction, targets:
// graphic paths), "FlowElementPanel" (moveSpeed, updateFrame, useUnscaledTime), "RawImageScrollComponent"
// (setUpTiles, scrollSpeed [x, y, width, height]), "ScrollListener", "ScrollRectConfigure" (after the scroll
// view on its object) and "EventSystemConfigurator" (after the event system; referenceResolution [x, y],
// matchMode 0 width or 1 height, scaleRate, pixelDragThreshold). A parameter of the wrong type is logged and
// the component is made with its defaults.
class SwipeClasses {
public:
    // Called while the shell's classes are added.
    static void Add();
};
