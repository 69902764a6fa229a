#pragma once

#include "shell/ui/UIPage.h"

// The lobby's menu pages as the start of play preloads them, until each is built: a page of its own
// class on a plain template. The hub, its header, the command page and the
// stage page are the lobby pages' own.

#define GAME_LOBBY_STAND_IN_PAGE(Name)                                    \
    class Name : public UIPage {                                          \
    public:                                                               \
        static constexpr const char* kClassName = #Name;                  \
        const char* ClassName() const override { return kClassName; }     \
    };

GAME_LOBBY_STAND_IN_PAGE(ShopPage)

#undef GAME_LOBBY_STAND_IN_PAGE
