#pragma once

// What the start of play needs of the lobby hub, which lives above the shell: the names of the hub and
// of its header page, and the flag the hub's next refresh consumes after the title's data load.
struct LobbyEntry {
    static constexpr const char* kLobbyPage = "LobbyPage";
    static constexpr const char* kHeaderPage = "UserInfoPage";
    static inline bool ShowFirstContents = false;
};
