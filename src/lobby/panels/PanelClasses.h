#pragma once

// The information panels and the status panel as classes of object layouts ("StatusEntityPanel", ...),
// each reading its template's parameters once the template's children stand.
class PanelClasses {
public:
    PanelClasses() = delete;
    static void Register();
};
