#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A part of a shop layout made from a template of its own: the layout names the template under
// templateKey and the node that holds it under holderKey. A template that cannot be made logs one line
// and leaves the holder empty, so the rest of the page still works.
namespace ShopTemplateSlot {
platform::GameObject* Fill(const platform::Component& owner, const nlohmann::ordered_json& params,
                           const char* templateKey, const char* holderKey);
}
