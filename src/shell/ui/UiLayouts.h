#pragma once

#include <string>
#include <type_traits>

#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/UIClass.h"
#include "shell/ui/UIPage.h"
#include "shell/ui/UIPopup.h"

// Interface templates ("UI/<folder>/<name>", and the global "Main" and "GlobalUIManager") are object
// layouts in <content>/ui/<folder>/<name>.json (<content>/ui/<name>.json), and so are the tutorial
// sequences ("Sequence/Tutorial/<name>", in <content>/sequence/tutorial/<name>.json),
// read and checked once per path; a file that is missing or not a layout is no template (the reason is
// logged).
class UiLayouts {
public:
    static void Install();

    // Registers a page or popup class under its name. Parameters every element reads: "layerType" (a
    // band name, "NORMAL" by default), "isPassingInput"; pages "isBackgroundPage", "bgmKey"; popups
    // "sfxOpenKey", "sfxCloseKey". Elements pick their references after the children are made.
    template <class T> static void RegisterElement() {
        UIClass::Record(T::kClassName, std::is_base_of_v<UIPopup, T> ? UIClass::Kind::Popup : UIClass::Kind::Page);
        platform::ObjectLayout::RegisterClassAfterChildren(
            T::kClassName, [](platform::GameObject& object, const platform::ObjectLayout::Json& params) {
                if (T* element = object.AddComponent<T>()) {
                    ReadElement(*element, params);
                    element->ReadLayout(params);
                }
            });
    }

private:
    static void ReadElement(UIBase& element, const platform::ObjectLayout::Json& params);
};
