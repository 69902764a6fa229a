#pragma once

// The layout classes of the hangar's skill, item and card tabs and of the manufacturing layout. A tab
// names its parts by path; its deck editor is either a path ("deckPanel") or a template made under a
// holder ("deckPanelTemplate" under "deckHolder", the holder's own object when it names none); its
// buttons bind by key ("buttonPrevious", "buttonNext" and each tab's own).
class HangarTabClasses {
public:
    HangarTabClasses() = delete;
    static void Register();
};
