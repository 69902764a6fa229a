#pragma once

#include <string>

#include "shell/ui/UIBase.h"
#include "shell/ui/UIClass.h"

// A full-screen page: one cached instance per class, hidden when closed and reused.
class UIPage : public UIBase {
public:
    // Authored: the page is the background of others (opening one closes the previous one); the music
    // started when the page opens.
    bool isBackgroundPage = false;
    std::string bgmKey;

    void Load();
    void Unload() { OnUnload(); }
    // The class of the page to open beneath this one; empty for none.
    virtual UIClass BackgroundPageType() const { return {}; }

protected:
    void OnOpen() override;
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};
