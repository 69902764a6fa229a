#pragma once

#include <string>

#include "shell/ui/UIBase.h"

// A popup: a new instance for every opening, destroyed once closed. Its opening and closing sounds
// pair up: one opening sound per show from not shown, one closing sound per hide from shown.
class UIPopup : public UIBase {
public:
    std::string sfxOpenKey;
    std::string sfxCloseKey;

    void Create() { OnCreate(); }

protected:
    virtual void OnCreate() { HideImmediately(); }
    void OnBeginShow() override;
    void OnBeginHide() override;

private:
    bool isShown_ = false;
};
