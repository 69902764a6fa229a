#include "shell/widgets/StatusComponent.h"

#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/text/Localization.h"

void StatusComponent::Clear() {
    property_.clear();
    if (platform::Text* name = textName.Get()) name->SetText(std::string());
    if (platform::Text* value = textValue.Get()) value->SetText(std::string());
}

void StatusComponent::SetEffect(int value, const std::string& property, bool positiveIsGood) {
    Show(property, platform::Format(value > 0 ? "+{0:N0}" : "{0:N0}", {value}), (value > 0) == positiveIsGood);
}

void StatusComponent::SetEffect(float value, const std::string& property) {
    Show(property, platform::Format(value > 0.0f ? "+{0:0.#}" : "{0:0.#}", {value}), true);
}

void StatusComponent::Show(const std::string& property, const std::string& value, bool good) {
    property_ = property;
    good_ = good;
    if (platform::Text* name = textName.Get()) name->SetText(Localization::Get("status_" + property));
    if (platform::Text* shown = textValue.Get()) {
        shown->SetText(value);
        shown->SetColor(good ? goodColor : badColor);
    }
    GetGameObject().SetActive(true);
}
