#pragma once

// Registers the lobby hub, its header, command and stage pages and the planet carousel for the interface's layouts, in place of any class of
// those names registered before.
class LobbyPageClasses {
public:
    LobbyPageClasses() = delete;
    static void Register();
};
