/*
 * Builds class descriptors from a name and keeps one program-wide table of which names are pages
 * and which are popups. Named compares exact class names, while Record fills the table that KindOf
 * reads.
 */
#include "shell/ui/UIClass.h"

#include <map>

#include "shell/ui/UIBase.h"

namespace {

// Being a function-local static, the table is constructed on first use, so Record can be called at
// any point of start-up.
std::map<std::string, UIClass::Kind, std::less<>>& Known() {
    static std::map<std::string, UIClass::Kind, std::less<>> known;
    return known;
}

}  // namespace

UIClass UIClass::Named(const std::string& className) {
    if (className.empty()) return {};
    return {className, [className](const UIBase* element) { return element != nullptr && className == element->ClassName(); }};
}

void UIClass::Record(const std::string& className, Kind kind) {
    if (!className.empty()) Known()[className] = kind;
}

std::optional<UIClass::Kind> UIClass::KindOf(const std::string& className) {
    const auto found = Known().find(className);
    if (found == Known().end()) return std::nullopt;
    return found->second;
}
