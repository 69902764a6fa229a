#pragma once

namespace platform {

// The engine's own classes in object layouts, each with the parameters it reads (all optional):
// "RectTransform" (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta: [x, y]), "Canvas"
// (sortingLayer, sortingOrder, overrideSorting, planeDistance), "CanvasScaler" (referenceResolution,
// match), "CanvasGroup" (alpha, interactable, blocksRaycasts), "Image" (sprite, spriteSize, border,
// flat: drawn as its colour, type "Simple"/"Filled"/"Sliced", fillAmount, fillMethod, fillOrigin,
// fillClockwise, alphaHitTestMinimumThreshold, color, raycastTarget), "Text" (text, fontSize, alignment,
// horizontalOverflow, verticalOverflow, lineSpacing, color, raycastTarget), "Button" (interactable), "Toggle"
// (interactable, isOn, graphic: a path below it), "ToggleGroup" (allowSwitchOff), "InputField"
// (interactable, text: a path below it, placeholder, characterLimit), "KeyHintIcon" (actionName, label: a
// path below it), "Slider"
// (interactable, direction, minValue, maxValue, wholeNumbers, value, fillRect and handleRect: paths
// below it), "EventSystem", "SpriteRenderer",
// "HorizontalLayoutGroup" and "VerticalLayoutGroup" (padding [left, right, top, bottom], childAlignment,
// spacing, childControlWidth/Height, childForceExpandWidth/Height), "GridLayoutGroup" (padding,
// childAlignment, cellSize, spacing, startCorner, startAxis, constraint, constraintCount),
// "ContentSizeFitter" (horizontalFit, verticalFit: "Unconstrained", "MinSize", "PreferredSize") and
// "LayoutElement" (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
// flexibleHeight). A colour is [r, g, b] or [r, g, b, a].
class ToolkitClasses {
public:
    static void Register();
};

}  // namespace platform
