#pragma once

#include <string>

#include "masterdata/ElementInfo.h"

// What the pickers, shops and composition panels ask of the popups and pages above them: the message
// popup, the reward popup and the header page. By default the page stack's popups answer; tests
// install a fake.
class IPickerPopups {
public:
    virtual ~IPickerPopups() = default;
    // The one-button message with its sound; both texts already localized.
    virtual void OpenNotice(const std::string& sound, const std::string& title,
                            const std::string& message) = 0;
    // The reward popup: a localized message over one element.
    virtual void OpenReward(const std::string& message, const ElementInfo& element) = 0;
    // Redraws the header page when it is open.
    virtual void RefreshUserInfo() = 0;
    // Brings an open header page to the front, so its counters stay visible over a shop.
    virtual void MoveUserInfoFront() = 0;
};

class PickerPopups {
public:
    PickerPopups() = delete;
    static IPickerPopups& Get();
    // None puts the page stack's popups back.
    static void Install(IPickerPopups* popups);
};
