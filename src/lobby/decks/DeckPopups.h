#pragma once

#include <functional>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"

// The popups and pages the deck editors speak to. The lobby's pages and the purchase and tech popups
// stand above the editors, so the editors reach them through this seam; by default the shell's message
// popups stand in, and tests install fakes.
class IDeckPopups {
public:
    virtual ~IDeckPopups() = default;
    // The purchase question: plays "ui/sfx_notice" as it opens; onConfirm runs on confirmation only.
    virtual void OpenBuyMessage(const std::string& message, const ElementInfo& price, std::function<void()> onConfirm) = 0;
    // The one-button message, with its sound; title is a text key, message already formatted.
    virtual void OpenCommon(const std::string& sound, const std::string& titleKey, const std::string& message) = 0;
    // The read-only tech tree of these techs.
    virtual void OpenTech(const std::vector<std::string>& techIds) = 0;
    // Redraws the open header page and hangar page after currencies or slots changed.
    virtual void RefreshOpenPages() = 0;
};

class DeckPopups {
public:
    DeckPopups() = delete;
    static IDeckPopups& Get();
    // None puts the shell's stand-ins back.
    static void Install(IDeckPopups* popups);
};
