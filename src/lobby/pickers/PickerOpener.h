#pragma once

#include <functional>
#include <utility>

#include "shell/ui/GlobalUIManager.h"

// Opens a popup of class P and runs start on it once it exists, as the page stack's start callback
// does; tests install an opener of their own. A popup that cannot open runs nothing.
template <class P> class PickerOpener {
public:
    using Start = std::function<void(P&)>;
    using Opener = std::function<void(Start)>;

    PickerOpener() = delete;
    static void Open(Start start) {
        if (const Opener& opener = Installed()) {
            opener(std::move(start));
            return;
        }
        GlobalUIManager::Instance()->OpenPopup<P>([start = std::move(start)](P* popup) {
            if (popup != nullptr) start(*popup);
        });
    }
    // None puts the page stack back.
    static void Install(Opener opener) { Installed() = std::move(opener); }

private:
    static Opener& Installed() {
        static Opener opener;
        return opener;
    }
};
