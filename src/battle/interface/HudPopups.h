#pragma once

#include <functional>

class GameManager;
struct UIClass;
class UIPopup;

// A popup a HUD control opens during a battle: the battle pauses first and resumes when the popup has
// closed, unless it finished meanwhile; a popup that cannot open resumes it at once.
void OpenPausedPopup(GameManager& manager, const UIClass& type, std::function<void(UIPopup&)> fill);
