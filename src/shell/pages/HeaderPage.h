#pragma once

#include <functional>

class UIPage;

// The lobby's header page with the player's counters, as the popups reach it: it lives above the
// shell, so the lobby installs its redraw. Each call does nothing while the header is not open.
class HeaderPage {
public:
    HeaderPage() = delete;

    // The open header page, or null.
    static UIPage* Opened();
    // Moves it to the front of the interface order.
    static void MoveFront();
    // Redraws its counters from the player record.
    static void Refresh();
    static void SetRefresh(std::function<void(UIPage&)> refresh);
};
