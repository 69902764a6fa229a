/*
 * Routes a request for the information popup to an installed opener, or else to the interface's
 * popup stack.
 */
#include "lobby/icons/IconInformation.h"

#include <utility>

#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"

namespace {

IconInformation::Opener& Installed() {
    static IconInformation::Opener opener;
    return opener;
}

}  // namespace

void IconInformation::Open(Fill fill) {
    if (const Opener& opener = Installed()) {
        opener(std::move(fill));
        return;
    }
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named("InformationPopup"), [fill = std::move(fill)](UIPopup* popup) {
        // A popup that does not implement IInformationPopup, or an empty fill, leaves the popup
        // open but unfilled.
        if (auto* information = dynamic_cast<IInformationPopup*>(popup); information != nullptr && fill) fill(*information);
    });
}

void IconInformation::SetOpener(Opener opener) {
    Installed() = std::move(opener);
}
