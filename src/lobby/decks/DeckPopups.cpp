#include "lobby/decks/DeckPopups.h"

#include "foundation/GlobalLogger.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"

namespace {

// The shell's message popups in place of the purchase and tech popups, which do not exist yet.
class ShellDeckPopups final : public IDeckPopups {
public:
    void OpenBuyMessage(const std::string& message, const ElementInfo& price, std::function<void()> onConfirm) override {
        // The price stands under the question until the purchase popup shows it as an element.
        Common2Popup::Open("ui/sfx_notice", Localization::Get("exchange"), message + "\n" + std::to_string(price.amount),
                           std::move(onConfirm));
    }
    void OpenCommon(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        CommonPopup::Open(sound, Localization::Get(titleKey), message);
    }
    void OpenTech(const std::vector<std::string>& techIds) override {
        std::string names;
        for (const std::string& id : techIds) {
            if (!names.empty()) names += ", ";
            names += Localization::GetName(id);
        }
        CommonPopup::Open("", Localization::Get("tech_tree"), names);
    }
    void RefreshOpenPages() override {
        // The header and hangar pages are stand-ins without a redraw of their own yet.
        GlobalLogger::Log(LogCategory::UI, "Deck editor: the open pages refresh");
    }
};

IDeckPopups*& Installed() {
    static IDeckPopups* popups = nullptr;
    return popups;
}

}  // namespace

IDeckPopups& DeckPopups::Get() {
    static ShellDeckPopups shell;
    IDeckPopups* installed = Installed();
    return installed != nullptr ? *installed : shell;
}

void DeckPopups::Install(IDeckPopups* popups) {
    Installed() = popups;
}
