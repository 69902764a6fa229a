#pragma once

#include <functional>
#include <optional>
#include <string>

#include "masterdata/ElementInfo.h"

// What the hangar's tabs ask of the popups and pages above them. By default the page stack's dialogs
// answer; tests install a fake that records each request and answers confirm or cancel.
class IHangarPopups {
public:
    // What a sale question shows: its message, the price and what is sold.
    struct SaleContent {
        std::string message;
        ElementInfo price;
        ElementInfo sold;
    };

    virtual ~IHangarPopups() = default;
    // The one-button message with its sound; the title is a text key, the message already localized.
    virtual void OpenMessage(const std::string& sound, const std::string& titleKey, const std::string& message) = 0;
    // The two-button question; onConfirm runs on confirmation only.
    virtual void OpenQuestion(const std::string& sound, const std::string& titleKey, const std::string& message,
                              std::function<void()> onConfirm) = 0;
    // The purchase question with its price; onConfirm runs on confirmation only.
    virtual void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                                std::function<void()> onConfirm) = 0;
    // The sale question; without content it opens unfilled. onConfirm runs on confirmation only.
    virtual void OpenSale(const std::optional<SaleContent>& content, std::function<void()> onConfirm) = 0;
    // The reward popup: a localized message over one element.
    virtual void OpenReward(const std::string& message, const ElementInfo& element) = 0;
    // The building-card picker over every fusion building as a level-1 card; onConfirm gets the
    // chosen building id.
    virtual void OpenFusionCardPicker(std::function<void(const std::string& buildingId)> onConfirm) = 0;
    // Redraws the open header page.
    virtual void RefreshUserInfo() = 0;
    virtual void PlaySound(const std::string& sound) = 0;
};

class HangarPopups {
public:
    HangarPopups() = delete;
    static IHangarPopups& Get();
    // None puts the page stack's dialogs back.
    static void Install(IHangarPopups* popups);
};
