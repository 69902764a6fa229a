#include "foundation/LayoutClasses.h"

#include "foundation/UITransitionComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"

namespace OrvAsset {

namespace {

void AddClasses() {
    platform::ObjectLayout::RegisterClass("UITransition", [](platform::GameObject& object,
                                                             const platform::ObjectLayout::Json& params) {
        if (auto* element = object.AddComponent<UITransitionComponent>()) {
            element->inactiveAfterHide = params.value("inactiveAfterHide", true);
            element->blockWhileTransitioning = params.value("blockWhileTransitioning", false);
        }
    });
}

}  // namespace

void LayoutClasses::Register() {
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}

}  // namespace OrvAsset
