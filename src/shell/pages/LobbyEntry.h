#pragma once

// What the start of play needs of the lobby hub, which lives above the shell: the names of the hub, of its
// header page, of the command page, of the stage page, of the expedition, hangar and lab pages, and the
// flag the hub's next refresh consumes after the title's data load.
struct LobbyEntry {
    static constexpr const char* kLobbyPage = "LobbyPage";
    static constexpr const char* kHeaderPage = "UserInfoPage";
    static constexpr const char* kCommandPage = "CommandPage";
    static constexpr const char* kStageSelectionPage = "StageSelectionPage";
    static constexpr const char* kExpeditionPage = "ExpeditionPage";
    static constexpr const char* kHangarPage = "HangarPage";
    static constexpr const char* kLabPage = "LabPage";
    static constexpr const char* kShopPage = "ShopPage";
    static constexpr const char* kLibraryPage = "LibraryPage";
    static inline bool ShowFirstContents = false;
};
