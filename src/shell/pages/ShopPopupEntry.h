#pragma once

#include <functional>
#include <string>

class UIPopup;

// The shop popup stands above the shell; the header, the lobby widgets and the battle open it through
// here, on the tab the player lacks, and so do the offers of a package. The shop installs the opener when its classes are registered.
struct ShopPopupEntry {
    enum class ShopType : int { None = 0, Currency = 1, Life = 2, HyperCell = 3 };
    using PopupCallback = std::function<void(UIPopup*)>;
    using Opener = std::function<void(ShopType type, PopupCallback onStart)>;

    // None takes the opener away again.
    static void Install(Opener opener);
    // Opens the popup set to the type; onStart hears the popup, or none (with a log line) when no shop
    // is installed or the popup cannot open.
    static void Open(ShopType type, PopupCallback onStart = {});

    // The package popup of a product, as the lobby's offers, the result popup and the package icons
    // open it.
    using PackageOpener = std::function<void(const std::string& productId, PopupCallback onStart)>;
    static void InstallPackage(PackageOpener opener);
    static void OpenPackage(const std::string& productId, PopupCallback onStart = {});
};
