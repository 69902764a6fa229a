#pragma once

// The reward and cost elements in object layouts.
// "ElementComponent": button (its click opens the element's information; the object's own by default),
// images (every picture slot), imageCurrency, imageBuilding, imageModule, imageSkill, imageItem,
// imageMonster, imageSpecialProduct, imagePlayerSkin (paths to images), shield, check, fxReward (paths),
// nameText, countText (paths to localized texts), useSmallIcon.
// "ElementPanel": element (the object node of one element, carrying an ElementComponent); the copies are
// made under the panel's object.
// "StatusComponent": icon (a path to an image), textName, textLocalizedValue, textEffect, textSkill,
// textDisabled (paths to localized texts), textValue, textBonus (paths to texts), pin (a path),
// toggleDisabled (a path to a ToggleUIComponent), isIconFixed, isNameFixed, bonusFontSizeDiff, colorDefault,
// colorMin, colorGood, colorBad ([r, g, b] or [r, g, b, a]).
// "FusionRecipeButton": nothing of its own.
class InformationWidgetClasses {
public:
    static void Add();
};
