#pragma once

// The developer popup's class for the layouts; only development builds have it.
class DevPopupClasses {
public:
    static void Register();
};
