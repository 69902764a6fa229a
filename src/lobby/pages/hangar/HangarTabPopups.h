#pragma once

#include <functional>
#include <optional>
#include <string>

#include "masterdata/ElementInfo.h"

// What the hangar's skill, item and card tabs ask of the popups and pages above them. By default the
// page stack's dialogs answer; tests install a fake that records each request and answers it.
class IHangarTabPopups {
public:
    // What a sale question shows: its message, the price and what is sold.
    struct SaleContent {
        std::string message;
        ElementInfo price;
        ElementInfo sold;
    };

    virtual ~IHangarTabPopups() = default;
    // The one-button message with its sound; both texts already localized.
    virtual void OpenMessage(const std::string& sound, const std::string& title, const std::string& message) = 0;
    // The two-button question; onConfirm runs on confirmation only.
    virtual void OpenQuestion(const std::string& sound, const std::string& title, const std::string& message,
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
};

class HangarTabPopups {
public:
    HangarTabPopups() = delete;
    static IHangarTabPopups& Get();
    // None puts the page stack's dialogs back.
    static void Install(IHangarTabPopups* popups);
};
