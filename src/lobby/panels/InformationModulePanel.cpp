/*
 * Shows one module and, in a building's slot, the buttons that fit its mode. SetBuilding picks the
 * module in slot "index", sets Mode and passes the record to Set; Refresh then reads Mode,
 * AppliedBuilding and the record to fill the parts. Both Mode and AppliedBuilding must therefore
 * be right before a Refresh. Button clicks go through one table of handlers to the panel's events.
 */
#include "lobby/panels/InformationModulePanel.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconEntityComponent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void InformationModulePanel::ReadLayout(const nlohmann::ordered_json& params) {
    ReadBaseLayout(params);
    index = params.value("index", 0);
    selectFrame = LayoutObject(*this, params, "selectFrame");
    frameGrade = LayoutRef<platform::Image>(*this, params, "frameGrade");
    textGrade = LayoutRef<LocalizationText>(*this, params, "textGrade");
    buttonPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "buttonPanel");
    iconLimited = LayoutObject(*this, params, "iconLimited");
    rootUnset = LayoutObject(*this, params, "rootUnset");
    rootSetOrCancel = LayoutObject(*this, params, "rootSetOrCancel");
    // Dropping the old subscriptions first keeps a repeated ReadLayout from raising an event twice
    // for one click.
    clicks_.clear();
    platform::Ref<InformationModulePanel> self(this);
    // Pairs each layout key with the member function its button calls; a key without a button is
    // skipped, so a plain information panel needs none of them.
    const std::pair<const char*, void (InformationModulePanel::*)()> buttons[] = {
        {"button", &InformationModulePanel::OnClickButton},
        {"setButton", &InformationModulePanel::OnClickSet},
        {"unsetButton", &InformationModulePanel::OnClickUnset},
        {"cancelButton", &InformationModulePanel::OnClickCancel}};
    for (const auto& [key, handler] : buttons) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, key);
        if (button == nullptr) continue;
        // The init-capture copies the member pointer, because a structured binding cannot be
        // captured by name before C++20.
        clicks_.push_back(button->OnClick().Subscribe([self, handler = handler] {
            if (InformationModulePanel* panel = self.Get()) (panel->*handler)();
        }));
    }
}

void InformationModulePanel::SetIsSelected(bool value) {
    isSelected_ = value;
    Show(selectFrame, value);
}

void InformationModulePanel::Initialize(int startIndex) {
    InformationEntityPanel::Initialize(startIndex);
    SetIsSelected(false);
    if (OrvAsset::UITransitionComponent* buttons = buttonPanel.Get()) buttons->HideImmediately();
    Refresh();
}

void InformationModulePanel::SetBuilding(const IconEntityComponent<UserDataRecords::BuildingInfo>* icon) {
    SetBuilding(icon != nullptr ? icon->Data() : std::nullopt);
}

// No building and an empty slot take the same path: an empty record in Empty mode. Mode is written
// before Set because Refresh chooses the button group by it.
void InformationModulePanel::SetBuilding(const std::optional<UserDataRecords::BuildingInfo>& building) {
    const UserData* user = UserData::Data();
    if (building && !building->GetModule(index).empty()) {
        Mode = ModeType::Unset;
        const UserDataRecords::ModuleInfo module =
            user != nullptr ? user->GetModuleInfo(building->GetModule(index)) : UserDataRecords::ModuleInfo();
        Set(StatusProvider(), module, 1, MasterDifficultyType::Normal);
    } else {
        Mode = ModeType::Empty;
        Set(StatusProvider(), UserDataRecords::ModuleInfo(), 1, MasterDifficultyType::Normal);
    }
}

void InformationModulePanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterModule master = MasterData::GetModule(Data().id);
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        if (platform::Image* frame = frameGrade.Get()) frame->SetSprite(nullptr);
        if (LocalizationText* grade = textGrade.Get()) {
            // The localize function is removed before the text is emptied, so it cannot put the
            // old grade name back.
            grade->SetLocalizeFunction(nullptr);
            grade->SetText(std::string());
        }
        Show(iconLimited, false);
        // A record without a master row loses its mode: Unset chosen by SetBuilding becomes Empty
        // here. Mode has to be set again before the next module if its buttons are to show.
        Mode = ModeType::Empty;
        Show(rootUnset, false);
        Show(rootSetOrCancel, false);
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    ShowFound(resources != nullptr ? resources->LoadModuleSprite(id) : nullptr, id);
    if (platform::Image* frame = frameGrade.Get()) {
        frame->SetSprite(resources != nullptr ? resources->LoadGradeFrameSprite(master.Grade()) : nullptr);
    }
    if (LocalizationText* grade = textGrade.Get()) grade->SetKey(Localization::GetGradeNameKey(master.Grade()));
    Show(iconLimited, master.SellType() == MasterSellType::None);
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Set(master, AppliedBuilding);
    // At most one of the two groups is on; Empty and Info leave both off.
    Show(rootUnset, Mode == ModeType::Unset);
    Show(rootSetOrCancel, Mode == ModeType::SetOrCancel);
}
