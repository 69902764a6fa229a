#include "shell/widgets/ElementPanel.h"

#include <stdexcept>
#include <string>

#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/ElementComponent.h"

void ElementPanel::Set(const std::vector<ElementInfo>& elements) {
    if (!list_) {
        const nlohmann::ordered_json node = elementTemplate;
        list_ = std::make_unique<FlexibleList<ElementComponent>>(
            OrvAsset::ObjectTemplate<ElementComponent>([node](platform::Transform* parent) -> ElementComponent* {
                if (node.is_null()) return nullptr;
                try {
                    platform::GameObject* made = platform::ObjectLayout::Build(node, parent);
                    ElementComponent* element = made != nullptr ? made->GetComponent<ElementComponent>() : nullptr;
                    if (element == nullptr && made != nullptr) platform::Object::Destroy(made);
                    return element;
                } catch (const std::runtime_error& error) {
                    GlobalLogger::LogError(LogCategory::UI, std::string("ElementPanel: ") + error.what());
                    return nullptr;
                }
            }),
            &GetTransform(), 0);
    }
    shown_ = 0;
    list_->Set(elements, [this](ElementComponent& element, const ElementInfo& info) {
        element.Set(info);
        element.GetGameObject().SetActive(true);
        ++shown_;
    });
}

void ElementPanel::ForEach(const std::function<void(ElementComponent&)>& action) const {
    if (!list_ || !action) return;
    const auto& made = list_->List();
    for (int i = 0; i < shown_ && i < static_cast<int>(made.size()); ++i) {
        if (ElementComponent* element = made[static_cast<size_t>(i)].Get()) action(*element);
    }
}
