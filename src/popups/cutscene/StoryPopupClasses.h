#pragma once

// The layout classes of the story popups: the art popup, the cutscene popup, its portraits and the
// cutscene actions. Safe to call more than once.
class StoryPopupClasses {
public:
    StoryPopupClasses() = delete;
    static void Register();
};
