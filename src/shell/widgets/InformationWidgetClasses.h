#pragma once

// The reward and cost elements in object layouts.
// "ElementComponent": icon (a path to an image), textAmount (a path to a text), check and fxReward (paths).
// "ElementPanel": element (the object node of one element, carrying an ElementComponent); the copies are
// made under the panel's object.
// "StatusComponent": textName, textValue (paths to texts). "FusionRecipeButton": nothing of its own.
class InformationWidgetClasses {
public:
    static void Add();
};
