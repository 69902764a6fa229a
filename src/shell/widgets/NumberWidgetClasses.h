#pragma once

// The sprite-digit number and the difficulty badge in object layouts.
// "ImageNumberText": template (a path to the digit image copied for longer numbers), alignment
// ("Center", "Left", "Right"), numberSprites (ten picture names, 0 to 9), spriteSize ([w, h] pixels of
// each picture), numberGap, commaSprite with commaGap, dotSprite with dotGap, value.
// "DifficultyComponent": image (a path; the object's own image when none), badgeSprites (picture names
// by difficulty value, "" for none), spriteSize.
class NumberWidgetClasses {
public:
    static void Add();
};
