#pragma once

#include <functional>
#include <optional>
#include <string>

class UIBase;

// A page or popup class as the stack addresses it: its name (the key of the template caches and the
// template's file name) and its membership test. The typed form counts derived classes as members;
// the form by name counts the exact class only.
struct UIClass {
    std::string name;
    std::function<bool(const UIBase*)> isA;

    template <class T> static UIClass Of() {
        return {T::kClassName, [](const UIBase* element) { return dynamic_cast<const T*>(element) != nullptr; }};
    }
    static UIClass Named(const std::string& className);
    bool Empty() const { return name.empty(); }

    // The classes the program knows by name (those registered for layouts), so that a name from
    // authored data can be told to be a page, a popup or neither.
    enum class Kind { Page, Popup };
    static void Record(const std::string& className, Kind kind);
    static std::optional<Kind> KindOf(const std::string& className);
};
