#include "foundation/LayoutClasses.h"

#include <memory>
#include <string>

#include "foundation/ImageNumberText.h"
#include "foundation/UITransitionComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"

namespace OrvAsset {

namespace {

using Json = platform::ObjectLayout::Json;

void AddSpriteNumberText(platform::GameObject& object, const Json& params) {
    auto* number = object.AddComponent<SpriteNumberText>();
    if (number == nullptr) return;
    platform::SpriteRenderer* digit = nullptr;
    if (const auto path = params.find("template"); path != params.end() && path->is_string()) {
        if (platform::Transform* found = object.GetTransform().Find(path->get<std::string>())) {
            digit = found->GetGameObject().GetComponent<platform::SpriteRenderer>();
        }
    }
    if (const auto rgba = params.find("color"); digit != nullptr && rgba != params.end() && rgba->is_array() &&
                                                rgba->size() >= 3) {
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < 4 && i < rgba->size(); ++i) c[i] = (*rgba)[i].is_number() ? (*rgba)[i].get<float>() : 1.0f;
        digit->SetColor({c[0], c[1], c[2], c[3]});
    }
    number->SetTemplate(digit);
    const std::string alignment = params.value("alignment", std::string("Center"));
    number->SetAlignment(alignment == "Left"    ? NumberAlignment::LEFT
                         : alignment == "Right" ? NumberAlignment::RIGHT
                                                : NumberAlignment::CENTER);
    auto asset = std::make_shared<NumberTextAsset>();
    if (const auto digits = params.find("numberSprites"); digits != params.end() && digits->is_array()) {
        for (const Json& name : *digits) {
            asset->numbers.push_back(name.is_string() ? platform::MakeSprite(name.get<std::string>()) : nullptr);
        }
    }
    if (const auto gap = params.find("numberGap"); gap != params.end() && gap->is_number()) {
        asset->numberGap = gap->get<float>();
    }
    number->SetAsset(std::move(asset));
}

void AddClasses() {
    platform::ObjectLayout::RegisterClassAfterChildren("SpriteNumberText", &AddSpriteNumberText);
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
