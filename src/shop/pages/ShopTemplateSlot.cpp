/*
 * Makes a named template under a holder node of the layout and returns the new object, or null
 * when there is none.
 */
#include "shop/pages/ShopTemplateSlot.h"

#include <string>

#include "foundation/GlobalLogger.h"
#include "platform/scene/Templates.h"
#include "shell/ui/LayoutRefs.h"

platform::GameObject* ShopTemplateSlot::Fill(const platform::Component& owner, const nlohmann::ordered_json& params,
                                             const char* templateKey, const char* holderKey) {
    const auto path = params.find(templateKey);
    // A missing or non-string key means the layout has no such part, so this returns without a
    // warning; a missing holder or an unknown template does warn.
    if (path == params.end() || !path->is_string()) return nullptr;
    const std::string name = path->get<std::string>();
    platform::GameObject* holder = LayoutObject(owner, params, holderKey);
    platform::GameObject* made = nullptr;
    if (holder != nullptr && platform::Templates::Exists(name)) {
        made = platform::Templates::Instantiate(name, &holder->GetTransform());
    }
    if (made == nullptr) {
        GlobalLogger::LogWarning(LogCategory::UI, "Shop: the panel " + name + " is not available; its place stays empty.");
    }
    return made;
}
