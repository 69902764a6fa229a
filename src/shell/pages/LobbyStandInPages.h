#pragma once

#include "shell/ui/UIPage.h"

// The lobby's pages as the start of play preloads them, until the lobby is built: each a page of its
// own class on a plain template. The lobby shows that it was reached.
class LobbyPage : public UIPage {
public:
    static constexpr const char* kClassName = "LobbyPage";
    const char* ClassName() const override { return kClassName; }
    // Set just before the first opening after the title.
    static inline bool ShowFirstContents = false;
};

#define GAME_LOBBY_STAND_IN_PAGE(Name)                                    \
    class Name : public UIPage {                                          \
    public:                                                               \
        static constexpr const char* kClassName = #Name;                  \
        const char* ClassName() const override { return kClassName; }     \
    };

GAME_LOBBY_STAND_IN_PAGE(CommandPage)
GAME_LOBBY_STAND_IN_PAGE(UserInfoPage)
GAME_LOBBY_STAND_IN_PAGE(HangarPage)
GAME_LOBBY_STAND_IN_PAGE(LabPage)
GAME_LOBBY_STAND_IN_PAGE(ExpeditionPage)
GAME_LOBBY_STAND_IN_PAGE(ShopPage)
GAME_LOBBY_STAND_IN_PAGE(LibraryPage)
GAME_LOBBY_STAND_IN_PAGE(StageSelectionPage)

#undef GAME_LOBBY_STAND_IN_PAGE
