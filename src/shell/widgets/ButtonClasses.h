#pragma once

// The buttons and their helpers in object layouts, after the children so that paths resolve:
// "ShortcutButton" (shortcutActionId, shortcutTag: a path, canInvokeSelectableNotInteractable),
// "CommonButton" (those, and scalePivot: a path, soundKey, disableSound, onOverSound, onOverSoundKey,
// useLongClickEvent, data: the button's own curves {curveTouchDown, curveTouchUp, curveClick}),
// "ShortcutTag", "DragButtonCancel", "PointerListener" (sfxDown, sfxUp, sfxEnter, sfxExit) and
// "UIOpen" (openPage or openPopup: a class name opened by the button on the same object).
class ButtonClasses {
public:
    static void Add();
};
