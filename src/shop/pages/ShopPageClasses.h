#pragma once

// The shop's page, popups and panels as layout classes; also registers the lobby widgets and icons
// they are made of.
class ShopPageClasses {
public:
    ShopPageClasses() = delete;
    static void Register();
};
