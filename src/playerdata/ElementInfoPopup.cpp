/*
 * Opens the information popup that suits an element's type and sees to it that the caller's
 * callback also runs when nothing opens. Types with a description text get a plain message popup.
 * The others are handed by id to a popup of their own, and an unsupported type reports false.
 * OpenInformationPopup answers that false by running the callback itself.
 */
#include "playerdata/ElementInfoPopup.h"

#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

#include <optional>
#include <string_view>

namespace {

// No value sends Open on to its switch over the types with their own popup. The returned views
// point at string literals, so they stay valid after the call.
std::optional<std::string_view> DescriptionKey(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold: return "desc_element_gold";
    case MasterElementType::Exp: return "desc_element_exp";
    case MasterElementType::Parts: return "desc_element_parts";
    case MasterElementType::Core: return "desc_element_core";
    case MasterElementType::DStone: return "desc_element_dstone";
    case MasterElementType::SkillPoint: return "desc_element_skillpoint";
    case MasterElementType::ModuleCard: return "desc_element_modulecard";
    case MasterElementType::ItemCard: return "desc_element_itemcard";
    case MasterElementType::HyperCell: return "desc_element_hypercell";
    case MasterElementType::Life: return "desc_element_life";
    case MasterElementType::BoosterResource: return "desc_element_boosterresource";
    case MasterElementType::BoosterPower: return "desc_element_boosterpower";
    case MasterElementType::BoosterDrone: return "desc_element_boosterdrone";
    case MasterElementType::ManufacturingPoint: return "desc_element_manufacturing_point";
    default: return std::nullopt;
    }
}

bool Open(const ElementInfo& element, const std::function<void()>& onClosed) {
    IPlayerDataUi& ui = PlayerDataServices::Ui();
    if (const auto key = DescriptionKey(element.type))
        return ui.OpenMessagePopup(LocalizedText("information"), LocalizedText(*key), onClosed);

    // A missing id becomes the empty string for the records built below, while the monster and
    // special product lookups receive the optional itself.
    const std::string id = element.id.value_or(std::string());
    switch (element.type) {
    case MasterElementType::Building: {
        UserData::BuildingInfo info;
        info.id = id;
        info.nt = true;
        return ui.OpenBuildingInformation(info, true, onClosed);
    }
    case MasterElementType::Module: {
        UserData::ModuleInfo info;
        info.id = id;
        info.nt = true;
        return ui.OpenModuleInformation(info, onClosed);
    }
    case MasterElementType::Item: {
        UserData::ItemInfo info;
        info.id = id;
        info.nt = true;
        return ui.OpenItemInformation(info, onClosed);
    }
    case MasterElementType::Skill: {
        UserData::SkillInfo info;
        info.id = id;
        info.nt = true;
        return ui.OpenSkillInformation(info, onClosed);
    }
    case MasterElementType::BuildingCard: {
        UserData::BuildingCardInfo info;
        info.id = id;
        // Of the records built here, only this one takes the element's level.
        info.lv = element.level;
        info.nt = true;
        return ui.OpenBuildingCardInformation(info, onClosed);
    }
    // The difficulty is fixed at Normal, as the element is not asked for one.
    case MasterElementType::Monster:
        return ui.OpenMonsterInformation(MasterData::GetMonster(element.id), MasterDifficultyType::Normal,
                                         onClosed);
    case MasterElementType::SpecialProduct:
        return ui.OpenSpecialProductInformation(MasterData::GetSpecialProduct(element.id), onClosed);
    case MasterElementType::PlayerSkin: return ui.OpenPlayerSkinInformation(id, onClosed);
    // Reported as not opened, so the caller's callback runs at once.
    default: return false;
    }
}

} // namespace

// Open gets the callback by reference and it is not moved away, because it may still be needed
// afterwards. This counts on a popup that returns false not having called it already, or it would
// run twice. An empty callback is skipped, since calling an empty std::function throws.
void OpenInformationPopup(const ElementInfo& element, std::function<void()> onClosed) {
    // A popup that could not open still ends its caller's wait.
    if (!Open(element, onClosed) && onClosed) onClosed();
}
