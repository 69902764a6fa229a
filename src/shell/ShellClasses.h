#pragma once

// The shell's classes in object layouts, registered once (and again after a reset of the classes):
// "Main" (launch), the sound classes (SoundClasses), "GlobalUIManager" (uiLayer, uiOrderPadding, uiPlaneDistance, scrollSensitivity),
// "LoadingScreen" (loadingSpriteCount, indicatorTime, and the paths blocker, indicator, pictures: its
// sprite animation), the gesture widgets (SwipeClasses), the scene cover, the pages and the popups.
class ShellClasses {
public:
    static void Register();
};
