/*
 * Fills the rows of the operation stage popup and its stronghold-defense block. Set gives a row
 * its level, user records and playable mark; the popup then drives the row through SetIsSelected,
 * which like SetIsBest keeps the stored flag and its toggle in step. Initialize decides whether
 * the defense block is shown and writes the start resource texts, and OnClickResource opens and
 * closes the detail panels. Widget references that resolve to nothing are skipped.
 */
#include "lobby/pages/expedition/OperationStageComponent.h"

#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->SetText(value);
}

// The localized text goes through the coloring before the arguments are filled in, so the coloring
// works on the placeholders and not on the numbers.
std::string Colored(const char* key, std::initializer_list<platform::FormatArg> args) {
    return platform::Format(Common::GetColoredParameterText(Localization::Get(key)), args);
}

} // namespace

void OperationStageComponent::Set(GameSetting::Operation master, std::int32_t level, const UserDataRecords::PlanetInfo& planetInfo,
                                  const UserDataRecords::OperationInfo& operationInfo) {
    master_ = std::move(master);
    level_ = level;
    operationInfo_ = operationInfo;
    planetInfo_ = planetInfo;
    // The battle overwrites the cleared level with each successful run, so the mark follows the last one.
    SetIsBest(operationInfo.cl == level);
    isPlayable_ = planetInfo.ul;
    SetToggle(togglePlayable, isPlayable_);
    if (LocalizationText* text = textLevel.Get()) {
        // Captures the number alone, not the row, so the text can build the level name again
        // without it.
        text->SetLocalizeFunction([level] { return Localization::GetDifficultyLevelName(level); });
    }
}

void OperationStageComponent::SetIsBest(bool value) {
    isBest_ = value;
    SetToggle(toggleBest, value);
}

void OperationStageComponent::SetIsSelected(bool value) {
    isSelected_ = value;
    SetToggle(toggleSelect, value);
}

void StrongholdDefensePanel::Initialize(MasterOperationContentsType operationType) {
    // Closed before the mode is checked, so no detail panel stays open from an earlier operation,
    // even when the block is then hidden.
    for (const auto& panel : detailPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->HideImmediately();
    }
    const bool shown = operationType == MasterOperationContentsType::StrongholdDefense;
    GetGameObject().SetActive(shown);
    if (!shown) return;
    const GameManager::StrongholdDefenseModeStartResourceData resource = GameManager::GetStrongholdDefenseStartResource();
    const MasterStrongholdDefenseModeSetting& setting = MasterData::StrongholdDefenseModeSetting();
    // A null buffer means there is no settings row; the two settings figures then read 0, while
    // the resource figures are still shown.
    const bool hasSetting = setting.ByteBuffer() != nullptr;
    SetText(textResource, std::to_string(resource.Total()));
    SetText(textResourceDetail1, Colored("operation_basic_resource_p1", {resource.basic}));
    SetText(textResourceDetail2, Colored("operation_resource_increase_p2",
                                         {hasSetting ? setting.StartResourceTime() : 0, resource.timeAdd}));
    SetText(textResourceDetail3, Colored("operation_resource_tech_p2",
                                         {hasSetting ? setting.StartResourceTech() : 0, resource.techAdd}));
}

void StrongholdDefensePanel::OnClickResource() {
    for (const auto& panel : detailPanels) {
        if (OrvAsset::UITransitionComponent* p = panel.Get()) p->Toggle();
    }
}
