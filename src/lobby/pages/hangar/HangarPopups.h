#pragma once

#include <functional>
#include <string>

#include "masterdata/ElementInfo.h"

// The popups and sounds the hangar's tabs speak through. By default the shell's message popups stand in
// for the purchase and sale popups; tests install a recording fake that answers confirm or cancel.
class IHangarPopups {
public:
    virtual ~IHangarPopups() = default;
    // The one-button message; title is a text key, message already formatted.
    virtual void OpenCommon(const std::string& sound, const std::string& titleKey, const std::string& message) = 0;
    // A yes-or-no question; onConfirm runs on confirmation only.
    virtual void OpenQuestion(const std::string& sound, const std::string& titleKey, const std::string& message,
                              std::function<void()> onConfirm) = 0;
    // The purchase question with its price; onConfirm runs on confirmation only.
    virtual void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                                std::function<void()> onConfirm) = 0;
    // The sale question: what is sold and for how much.
    virtual void OpenSale(const std::string& message, const ElementInfo& price, const ElementInfo& sold,
                          std::function<void()> onConfirm) = 0;
    virtual void PlaySound(const std::string& sound) = 0;
};

class HangarPopups {
public:
    HangarPopups() = delete;
    static IHangarPopups& Get();
    // None puts the shell's stand-ins back.
    static void Install(IHangarPopups* popups);
};
