/*
 * Forwards requests for the shop and package popups to openers installed from outside. With no
 * opener, the request is logged and the callback still runs with null, so a caller waiting on it
 * gets an answer.
 */
#include "shell/pages/ShopPopupEntry.h"

#include <string>
#include <utility>

#include "foundation/GlobalLogger.h"

namespace {

// A function-local static is built on first use, so an opener can be installed at any point of
// start-up.
ShopPopupEntry::Opener& Installed() {
    static ShopPopupEntry::Opener opener;
    return opener;
}

ShopPopupEntry::PackageOpener& InstalledPackage() {
    static ShopPopupEntry::PackageOpener opener;
    return opener;
}

} // namespace

void ShopPopupEntry::Install(Opener opener) {
    Installed() = std::move(opener);
}

void ShopPopupEntry::Open(ShopType type, PopupCallback onStart) {
    if (const Opener& open = Installed()) {
        open(type, std::move(onStart));
        return;
    }
    GlobalLogger::LogWarning(LogCategory::UI,
                             "The shop popup on tab " + std::to_string(static_cast<int>(type)) + " is not available.");
    // The callback is optional, and calling an empty std::function would throw.
    if (onStart) onStart(nullptr);
}

void ShopPopupEntry::InstallPackage(PackageOpener opener) {
    InstalledPackage() = std::move(opener);
}

void ShopPopupEntry::OpenPackage(const std::string& productId, PopupCallback onStart) {
    if (const PackageOpener& open = InstalledPackage()) {
        open(productId, std::move(onStart));
        return;
    }
    GlobalLogger::LogWarning(LogCategory::UI, "The package offer " + productId + " is not available.");
    if (onStart) onStart(nullptr);
}
