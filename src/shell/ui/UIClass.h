#pragma once

#include <functional>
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
};
