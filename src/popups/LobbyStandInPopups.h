#pragma once

#include <string>

#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "shell/ui/UIPopup.h"

// Lobby popups the tutorial asks about or opens, until the lobby's are built: each a popup of its own
// class that remembers what it was set to. The level-up and package notices are the lobby's own.

// A story picture; closes by its button or the back key.
class ArtPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "ArtPopup";
    const char* ClassName() const override { return kClassName; }
    std::string artId;
    void Set(const std::string& id) { artId = id; }

protected:
    bool OnBackKey() override {
        Close();
        return true;
    }
};
