#include "shell/widgets/ElementPanel.h"

#include <stdexcept>
#include <string>

#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/ElementComponent.h"

void ElementPanel::OnEnable() {
    OrvAsset::UIComponent::OnEnable();
    // A layout gives the element node after the panel is added; it initializes the panel itself then.
    if (!elementTemplate.is_null()) LateInitialize();
}

void ElementPanel::LateInitialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    if (elementTemplate.is_null()) {
        // Authored without an element: nothing to make, now or later.
        list_ = std::make_unique<FlexibleList<ElementComponent>>(OrvAsset::ObjectTemplate<ElementComponent>(),
                                                                 nullptr, 0);
        return;
    }
    // The node is read when a copy is made: a layout sets it after the panel first became active.
    OrvAsset::ObjectTemplate<ElementComponent> maker([this](
                                                         platform::Transform* parent) -> ElementComponent* {
        const nlohmann::ordered_json& node = elementTemplate;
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
    });
    // A copy stays hidden until a fill shows it.
    list_ = std::make_unique<FlexibleList<ElementComponent>>(
        std::move(maker), &GetTransform(), 1,
        [](ElementComponent& element) { element.GetGameObject().SetActive(false); });
}

void ElementPanel::Show(const ElementInfo& info) {
    ElementComponent* element = list_->GetNext();
    if (element == nullptr) return;
    element->Set(info);
    element->GetGameObject().SetActive(true);
    ++shown_;
}

void ElementPanel::Set(const ElementInfo& info) {
    LateInitialize();
    list_->Begin();
    shown_ = 0;
    Show(info);
    list_->End();
}

void ElementPanel::Set(const std::vector<ElementInfo>& infos) { SetSequence(infos); }

void ElementPanel::Set(const std::vector<ElementInfo>* infos) {
    if (infos != nullptr) {
        SetSequence(*infos);
        return;
    }
    LateInitialize();
    list_->Begin();
    shown_ = 0;
    list_->End();
}

void ElementPanel::ForEach(const std::function<void(ElementComponent&)>& action) const {
    if (!list_ || !action) return;
    const auto& made = list_->List();
    for (int i = 0; i < shown_ && i < static_cast<int>(made.size()); ++i) {
        if (ElementComponent* element = made[static_cast<size_t>(i)].Get()) action(*element);
    }
}
