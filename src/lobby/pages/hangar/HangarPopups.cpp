#include "lobby/pages/hangar/HangarPopups.h"

#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "foundation/ShellServices.h"
#include "shell/text/Localization.h"

namespace {

// The shell's message popups in place of the purchase and sale popups, which do not exist yet: the
// price stands under the question.
class ShellHangarPopups final : public IHangarPopups {
public:
    void OpenCommon(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        CommonPopup::Open(sound, Localization::Get(titleKey), message);
    }
    void OpenQuestion(const std::string& sound, const std::string& titleKey, const std::string& message,
                      std::function<void()> onConfirm) override {
        Common2Popup::Open(sound, Localization::Get(titleKey), message, std::move(onConfirm));
    }
    void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                        std::function<void()> onConfirm) override {
        Common2Popup::Open(sound, Localization::Get("exchange"), message + "\n" + std::to_string(price.amount),
                           std::move(onConfirm));
    }
    void OpenSale(const std::string& message, const ElementInfo& price, const ElementInfo& sold,
                  std::function<void()> onConfirm) override {
        const std::string name = sold.id ? Localization::GetName(*sold.id) : std::string();
        Common2Popup::Open("", Localization::Get("sale"), message + "\n" + name + "\n" + std::to_string(price.amount),
                           std::move(onConfirm));
    }
    void PlaySound(const std::string& sound) override {
        ShellServices::Play(sound);
    }
};

IHangarPopups*& Installed() {
    static IHangarPopups* popups = nullptr;
    return popups;
}

} // namespace

IHangarPopups& HangarPopups::Get() {
    static ShellHangarPopups shell;
    IHangarPopups* installed = Installed();
    return installed != nullptr ? *installed : shell;
}

void HangarPopups::Install(IHangarPopups* popups) {
    Installed() = popups;
}
