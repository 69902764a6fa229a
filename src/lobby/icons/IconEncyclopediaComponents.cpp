/*
 * Draws the icons of four kinds of master record. Refresh takes the record the icon holds, gets
 * its sprite from the concrete kind's Picture, lets DrawRecord or DrawEmpty handle the kind's own
 * parts, settles dimming and interactability, and finishes with EndRefresh. When a click opens the
 * information popup, SetInfoData hands over the same record.
 */
#include "lobby/icons/IconEncyclopediaComponents.h"

#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {
constexpr int kMonsterTeam = 2;
}  // namespace

template <class Row> void IconMasterComponent<Row>::Refresh() {
    platform::Image* picture = this->image.Get();
    if (picture != nullptr) picture->SetEnabled(picture->GetSprite() != nullptr);
    const auto& data = this->Data();
    // A record without a byte buffer counts as none, the same test DataId makes, so the icon is
    // drawn empty and cannot be pressed.
    if (data && data->ByteBuffer() != nullptr) {
        const std::string id = data->Id().value_or(std::string());
        if (picture != nullptr) picture->SetSprite(Picture(id));
        DrawRecord(*data);
        if (this->isForEncyclopedia) {
            // Without player data the icon is dimmed; a record without a planet id is looked up
            // under the empty id.
            const UserData* player = UserData::Data();
            const std::string planet = data->PlanetId().value_or(std::string());
            this->SetDimmed(player == nullptr || !player->GetPlanetInfo(planet).ul);
        }
        // With isInteractableNonDimmed set, SetDimmed decides this, and enabling here would let a
        // dimmed icon be pressed.
        if (!this->isInteractableNonDimmed) this->SetInteractable(true);
    } else {
        if (picture != nullptr) picture->SetSprite(nullptr);
        DrawEmpty();
        this->SetInteractable(false);
    }
    // Must follow SetSprite, because it enables the image by the sprite now held.
    this->EndRefresh();
    SetActiveIf(&this->GetGameObject(), true);
}

// Refresh is defined in this source alone and the header declares these instantiations extern, so
// a new kind of row needs a line in both places or it will not link.
template class IconMasterComponent<MasterMonster>;
template class IconMasterComponent<MasterFieldObject>;
template class IconMasterComponent<MasterSpecialProduct>;
template class IconMasterComponent<MasterStageProperty>;

platform::SpritePtr IconMonsterComponent::Picture(const std::string& id) const {
    return GlobalResourceManager::Instance()->LoadUnitUISprite(kMonsterTeam, id);
}

void IconMonsterComponent::DrawRecord(const MasterMonster& monster) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (platform::Image* type = iconType.Get()) {
        type->SetSprite(resources->LoadUnitTypeSprite(monster.Type()));
        // Undoes DrawEmpty, which deactivates this object when the icon had no record.
        SetActiveIf(&type->GetGameObject(), true);
    }
    SetTextIf(textLevel, platform::Format("LV.{0}", {monster.Level()}));
    const bool typed = monster.AttType() != MasterAttackType::None;
    // An attack type of None passes a null sprite, which disables the image.
    SetSpriteShown(iconAttackType, typed ? resources->LoadAttTypeSprite(monster.AttType()) : nullptr);
}

void IconMonsterComponent::DrawEmpty() {
    SetActiveIf(iconType, false);
    SetTextIf(textLevel, std::string());
    SetSpriteShown(iconAttackType, nullptr);
}

// An empty icon passes a default-constructed record, and the difficulty is Normal for every
// monster.
void IconMonsterComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(StatusProvider(), Data().value_or(MasterMonster{}), MasterDifficultyType::Normal);
}

void IconMonsterComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    iconType = LayoutRef<platform::Image>(*this, params, "iconType");
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
    iconAttackType = LayoutRef<platform::Image>(*this, params, "iconAttackType");
}

platform::SpritePtr IconFieldObjectComponent::Picture(const std::string& id) const {
    return GlobalResourceManager::Instance()->LoadFieldObjectUISprite(id);
}

void IconFieldObjectComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(StatusProvider(), Data().value_or(MasterFieldObject{}));
}

platform::SpritePtr IconSpecialProductComponent::Picture(const std::string& id) const {
    return GlobalResourceManager::Instance()->LoadSpecialProductSprite(id);
}

void IconSpecialProductComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(StatusProvider(), Data().value_or(MasterSpecialProduct{}));
}

platform::SpritePtr IconStagePropertyComponent::Picture(const std::string& id) const {
    return GlobalResourceManager::Instance()->LoadStagePropertySprite(id);
}

void IconStagePropertyComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(StatusProvider(), Data().value_or(MasterStageProperty{}));
}
