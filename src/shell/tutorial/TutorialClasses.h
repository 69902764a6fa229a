#pragma once

// The tutorial's classes in object layouts: "Tutorial" on a template's root, the step classes on its
// children, "TutorialObject", "TutorialDescriptionPanel" and the page "TutorialPage".
class TutorialClasses {
public:
    static void Register();
};
