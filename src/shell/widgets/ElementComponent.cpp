#include "shell/widgets/ElementComponent.h"

#include <string>

#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

const char* ElementComponent::CurrencyStem(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold: return "gold";
    case MasterElementType::Exp: return "exp";
    case MasterElementType::Parts: return "parts";
    case MasterElementType::Core: return "core";
    case MasterElementType::DStone: return "dstone";
    case MasterElementType::SkillPoint: return "skill_point";
    case MasterElementType::TVMileage: return "tv_mileage";
    case MasterElementType::HyperCell: return "hyper_cell";
    case MasterElementType::ModuleCard: return "module_card";
    case MasterElementType::ItemCard: return "item_card";
    case MasterElementType::Life: return "life";
    case MasterElementType::BoosterResource: return "booster_resource";
    case MasterElementType::BoosterPower: return "booster_power";
    case MasterElementType::BoosterDrone: return "booster_drone";
    case MasterElementType::ManufacturingPoint: return "manufacturing_point";
    default: return nullptr;
    }
}

platform::SpritePtr ElementComponent::LoadIcon(const ElementInfo& element) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (resources == nullptr) return nullptr;
    if (const char* stem = CurrencyStem(element.type)) return resources->LoadSprite(std::string("icon_") + stem);
    const std::string id = element.id.value_or("");
    if (id.empty()) return nullptr;
    switch (element.type) {
    case MasterElementType::Item: return resources->LoadItemSprite(id);
    case MasterElementType::Module: return resources->LoadModuleSprite(id);
    case MasterElementType::Skill: return resources->LoadSkillSprite(id);
    case MasterElementType::SpecialProduct: return resources->LoadSpecialProductSprite(id);
    default: return nullptr;
    }
}

void ElementComponent::Set(const ElementInfo& element) {
    info_ = element;
    const platform::SpritePtr sprite = LoadIcon(element);
    if (platform::Image* shown = icon.Get()) {
        shown->SetSprite(sprite);
        shown->GetGameObject().SetActive(sprite != nullptr);
    }
    if (platform::Text* amount = textAmount.Get()) {
        const std::string count = platform::Format("x{0:N0}", {element.amount});
        const std::string id = element.id.value_or("");
        amount->SetText(sprite == nullptr && !id.empty() ? Localization::GetName(id) + " " + count : count);
    }
}

void ElementComponent::SetCheck(bool on) {
    checked_ = on;
    if (platform::GameObject* mark = check.Get()) mark->SetActive(on);
}

void ElementComponent::SetFxReward(bool on) {
    fxReward_ = on;
    if (platform::GameObject* effect = fxReward.Get()) effect->SetActive(on);
}
