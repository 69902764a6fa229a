#pragma once

// The pickers, the card shops ("ItemSelectPopup", "ItemShopPopup", "BuildingCardSelectPopup", ...), the
// composition panels and the plain information view as classes of object layouts. Registered once and
// again after a reset of the classes.
class PickerClasses {
public:
    PickerClasses() = delete;
    static void Register();
};
