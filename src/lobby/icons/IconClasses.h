#pragma once

// The entity icons, their row and the sort button as classes of object layouts ("IconBuildingComponent",
// "IconMonsterComponent", "IconComponentRow", "SortButton", ...), each reading its template's parameters
// once the template's children stand. Registered once and again after a reset of the classes.
class IconClasses {
public:
    IconClasses() = delete;
    static void Register();
};
