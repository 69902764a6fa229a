/*
 * Fills the level-up popup from the layout and then from the player's record and the master data.
 * ReadLayout has to run first, since it resolves the widget refs and loads the two frame sprites
 * that Set chooses between. Set then shows the current level, the tech points and the buildings
 * and skills unlocked at that level. Both lists pass through the one member infos, which
 * ShowElements empties after each use.
 */
#include "lobby/pages/notices/LevelUpPopup.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementPanel.h"

namespace {

// Gives a null sprite when the key is absent, its path is empty or there is no resource manager,
// so a layout may leave a frame out.
platform::SpritePtr LoadFrame(const nlohmann::ordered_json& params, const char* key) {
    const std::string path = params.value(key, std::string());
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    return path.empty() || resources == nullptr ? nullptr : resources->Load<platform::SpritePtr>(path);
}

// Shows the list in the panel and empties the work list; an empty list switches the panel off.
void ShowElements(const platform::Ref<ElementPanel>& panel, std::vector<ElementInfo>& infos) {
    ElementPanel* shown = panel.Get();
    if (shown == nullptr) {
        infos.clear();
        return;
    }
    // infos is already empty here, so each way out of this function leaves it empty for the next
    // list.
    if (infos.empty()) {
        shown->GetGameObject().SetActive(false);
        return;
    }
    shown->Set(infos);
    shown->GetGameObject().SetActive(true);
    infos.clear();
}

} // namespace

void LevelUpPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    imageLevelFrame = LayoutRef<platform::Image>(*this, params, "imageLevelFrame");
    spriteLevelFrameDefault = LoadFrame(params, "spriteLevelFrameDefault");
    spriteLevelFrameGold = LoadFrame(params, "spriteLevelFrameGold");
    levelText = LayoutRef<LocalizationText>(*this, params, "levelText");
    toggleLife = LayoutRef<ToggleUIComponent>(*this, params, "toggleLife");
    lifeText = LayoutRef<platform::Text>(*this, params, "lifeText");
    toggleTechPoint = LayoutRef<ToggleUIComponent>(*this, params, "toggleTechPoint");
    techPointText = LayoutRef<platform::Text>(*this, params, "techPointText");
    newBuildingsPanel = LayoutRef<ElementPanel>(*this, params, "newBuildingsPanel");
    newSkillsPanel = LayoutRef<ElementPanel>(*this, params, "newSkillsPanel");
    clicks_.push_back(BindButton(*this, params, "buttonClose", &LevelUpPopup::OnClickClose));
}

void LevelUpPopup::Set(std::int32_t lastLevel, std::int32_t lastExp) {
    (void)lastExp;
    lastLevel_ = lastLevel;
    const UserData* user = UserData::Data();
    // Without a player record the popup falls back on the level passed in, and the checks below
    // then treat the lab and skills as closed.
    const std::int32_t level = user != nullptr ? user->Level() : lastLevel;

    if (LocalizationText* label = levelText.Get()) label->SetText(platform::Format("{0}", {level}));
    if (platform::Image* frame = imageLevelFrame.Get())
        frame->SetSprite(level >= kGoldFrameLevel ? spriteLevelFrameGold : spriteLevelFrameDefault);

    // The level's life reward is not shown.
    if (ToggleUIComponent* life = toggleLife.Get()) life->GetGameObject().SetActive(false);

    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    const bool labOpen = user != nullptr && user->IsUnlockedContents(UserData::ContentsType::Lab);
    // The limit is inclusive: with a maximum of 30, reaching level 30 still shows the points and
    // level 31 does not.
    SetToggle(toggleTechPoint, labOpen && setting.TechPointMaxLevel() >= level);
    if (platform::Text* text = techPointText.Get()) text->SetText(platform::Format("+{0}", {setting.TechPointPerLevel()}));

    infos.clear();
    if (const auto& buildings = MasterData::BuildingList()) {
        // Only rows whose unlock level equals the current level are taken, so at level 6 a
        // building that opens at 5 is not listed.
        for (const MasterBuilding& row : *buildings)
            if (!row.IsDeleted() && row.UnlockLevel() == level) infos.emplace_back(MasterElementType::Building, row.Id(), 1);
    }
    ShowElements(newBuildingsPanel, infos);

    // While skills are closed the list stays empty, and ShowElements then switches the skill panel
    // off.
    const bool skillOpen = user != nullptr && user->IsUnlockedContents(UserData::ContentsType::Skill);
    if (const auto& skills = MasterData::SkillList(); skills && skillOpen) {
        for (const MasterSkill& row : *skills)
            if (row.UnlockLevel() == level) infos.emplace_back(MasterElementType::Skill, row.Id(), 1);
    }
    ShowElements(newSkillsPanel, infos);
}

// The key is taken only while the popup is interactable; otherwise false is returned and nothing
// closes.
bool LevelUpPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
