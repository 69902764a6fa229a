#pragma once

#include "foundation/UITransitionComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/LayoutRefs.h"

// The battle interface's classes: the page ("GamePage") and its parts in interface layouts, and the
// battle scene's three panels ("GameBuildPanel", "GameManagementPanel", "GameSketchPanel") in place of
// the battle's empty ones. Register after the battle's scene classes.
class GameInterfaceClasses {
public:
    static void Register();

    // A HUD panel class in layouts: its "mainPanel" (a path; the panel's own object's show/hide element
    // when none is named).
    template <class T> static void RegisterPanel(const std::string& name) {
        platform::ObjectLayout::RegisterClassAfterChildren(name, &ReadPanel<T>);
    }
    template <class T> static void ReadPanel(platform::GameObject& object, const nlohmann::ordered_json& params) {
        T* panel = object.AddComponent<T>();
        if (panel == nullptr) return;
        auto* main = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "mainPanel");
        panel->mainPanel = main != nullptr ? main : object.GetComponent<OrvAsset::UITransitionComponent>();
    }
};
