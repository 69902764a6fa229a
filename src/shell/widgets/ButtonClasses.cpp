/*
 * Registers the button classes and their helpers with the object layouts, each under the name a
 * layout uses. Every registered function adds its component to the object being filled and, where
 * the class has parameters, copies them from the JSON. ShortcutButton and CommonButton share
 * ReadShortcut for the parameters they have in common. Most values of the wrong type are treated
 * as absent, so they cost a default and not the whole layout.
 */
#include "shell/widgets/ButtonClasses.h"

#include <exception>
#include <string>

#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/CommonButton.h"
#include "shell/widgets/DragButtonCancel.h"
#include "shell/widgets/PointerListener.h"
#include "shell/widgets/ShortcutButton.h"
#include "shell/widgets/ShortcutTag.h"
#include "shell/widgets/UIOpen.h"

namespace {

using Json = platform::ObjectLayout::Json;

std::string Text(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only a real JSON boolean counts; 1 or "true" gives the fallback.
bool Flag(const Json& params, const char* key, bool fallback) {
    const auto found = params.find(key);
    return found != params.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

void ReadShortcut(ShortcutButton& button, const Json& params) {
    // The id must be a JSON integer: 3 is taken, while 3.0 or "3" leaves the button's existing id
    // in place.
    if (const auto id = params.find("shortcutActionId"); id != params.end() && id->is_number_integer()) {
        button.shortcutActionId = id->get<int>();
    }
    button.shortcutTag = LayoutRef<ShortcutTag>(button, params, "shortcutTag");
    // Passing the current value as the fallback leaves the component's own default in force when
    // the key is absent.
    button.canInvokeSelectableNotInteractable =
        Flag(params, "canInvokeSelectableNotInteractable", button.canInvokeSelectableNotInteractable);
}

void AddCommonButton(platform::GameObject& object, const Json& params) {
    auto* button = object.AddComponent<CommonButton>();
    // AddComponent's result is checked before use here and in the registrations that set
    // parameters, so a component that could not be added is skipped.
    if (button == nullptr) return;
    ReadShortcut(*button, params);
    button->scalePivot = LayoutRef<platform::RectTransform>(*button, params, "scalePivot");
    button->soundKey = Text(params, "soundKey");
    button->disableSound = Flag(params, "disableSound", false);
    button->onOverSound = Flag(params, "onOverSound", false);
    button->onOverSoundKey = Text(params, "onOverSoundKey");
    button->useLongClickEvent = Flag(params, "useLongClickEvent", false);
    // The curves are optional, and without the key the button's data is not touched.
    if (const auto data = params.find("data"); data != params.end()) {
        try {
            // The JSON is read into a separate record and assigned only after the conversion
            // succeeds, so an exception halfway cannot leave the button with partly read curves.
            // The parameters read above stay in effect.
            CommonButtonDataRecord record;
            platform::FromJson(*data, record);
            button->data = record.ToData();
        } catch (const std::exception& failure) {
            // The button keeps the global curves.
            GlobalLogger::LogError(LogCategory::UI, std::string("CommonButton.data: ") + failure.what());
        }
    }
}

}  // namespace

void ButtonClasses::Add() {
    using platform::ObjectLayout;
    // This class and CommonButton hold references given as paths to other objects, so they must be
    // registered to run after the children exist.
    ObjectLayout::RegisterClassAfterChildren("ShortcutButton", [](platform::GameObject& object, const Json& params) {
        if (auto* button = object.AddComponent<ShortcutButton>()) ReadShortcut(*button, params);
    });
    ObjectLayout::RegisterClassAfterChildren("CommonButton", &AddCommonButton);
    ObjectLayout::RegisterClass("ShortcutTag", [](platform::GameObject& object, const Json&) {
        object.AddComponent<ShortcutTag>();
    });
    ObjectLayout::RegisterClassAfterChildren("DragButtonCancel", [](platform::GameObject& object, const Json&) {
        object.AddComponent<DragButtonCancel>();
    });
    // The listener takes only strings and refers to no child, so it can be added before the
    // children are made.
    ObjectLayout::RegisterClass("PointerListener", [](platform::GameObject& object, const Json& params) {
        if (auto* listener = object.AddComponent<PointerListener>()) {
            listener->sfxDown = Text(params, "sfxDown");
            listener->sfxUp = Text(params, "sfxUp");
            listener->sfxEnter = Text(params, "sfxEnter");
            listener->sfxExit = Text(params, "sfxExit");
        }
    });
    // Both names are stored as plain text; nothing here checks that they name a known page or
    // popup.
    ObjectLayout::RegisterClass("UIOpen", [](platform::GameObject& object, const Json& params) {
        if (auto* open = object.AddComponent<UIOpen>()) {
            open->openPage = Text(params, "openPage");
            open->openPopup = Text(params, "openPopup");
        }
    });
}
