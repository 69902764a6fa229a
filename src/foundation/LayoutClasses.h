#pragma once

namespace OrvAsset {

// The foundation's classes in object layouts: "UITransition" (inactiveAfterHide, default true;
// blockWhileTransitioning, default false). Registered once, and again after a reset of the classes.
class LayoutClasses {
public:
    static void Register();
};

}  // namespace OrvAsset
