#pragma once

namespace platform {

// The engine's own classes in object layouts, each with the parameters it reads (all optional):
// "RectTransform" (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta: [x, y]), "Canvas"
// (sortingLayer, sortingOrder, overrideSorting, planeDistance), "CanvasScaler" (referenceResolution,
// match), "CanvasGroup" (alpha, interactable, blocksRaycasts), "Image" (sprite, flat: drawn as its colour, type "Filled", fillAmount,
// color, raycastTarget), "Text" (text, fontSize, alignment, horizontalOverflow, verticalOverflow,
// lineSpacing, color, raycastTarget), "Button" (interactable), "Toggle" (interactable, isOn, graphic: a
// path below it), "ToggleGroup" (allowSwitchOff), "EventSystem", "SpriteRenderer", "InputField" (interactable, text: a
// path below it, placeholder, characterLimit), "KeyHintIcon" (actionName, label: a path below it). A
// colour is [r, g, b] or [r, g, b, a].
class ToolkitClasses {
public:
    static void Register();
};

}  // namespace platform
