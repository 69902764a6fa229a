#pragma once

// Registers the lobby hub and its header page for the interface's layouts, in place of any class of
// those names registered before.
class LobbyPageClasses {
public:
    LobbyPageClasses() = delete;
    static void Register();
};
