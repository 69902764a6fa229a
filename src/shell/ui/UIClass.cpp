#include "shell/ui/UIClass.h"

#include "shell/ui/UIBase.h"

UIClass UIClass::Named(const std::string& className) {
    if (className.empty()) return {};
    return {className, [className](const UIBase* element) { return element != nullptr && className == element->ClassName(); }};
}
