#pragma once

// The toggles, sliders and switches in object layouts, each path relative to the component's object
// and each parameter optional (a value of the wrong type is ignored):
// "ToggleUIComponent", "BadgeComponent" and "ToggleComponent" (objectsOn, objectsOff: path lists;
// isOn), "BadgeToggle" (the same and badge), "ToggleUISet" (toggleInfos: [{key, toggle}]),
// "ToggleSlider" (slider, toggle), "SystemVolumeComponent" (the same and audioStreamType),
// "TextSlider" (slider, text, format), "ObjectActivator" (conditionMode: "And" or "Or", checkers,
// targets: path lists; reverse) and "ObjectSwitch" (targets, reverse).
class ToggleClasses {
public:
    static void Add();
};
