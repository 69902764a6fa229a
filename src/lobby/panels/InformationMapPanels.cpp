/*
 * Shows field objects, special products and stage properties, which share one template for the
 * button and the record lookup. ReadMasterLayout wires the button to the panel's click event. Each
 * Refresh takes its row from Current, not from the stored record, and shows the not-found state
 * when that row is empty. A found row supplies the id for picture and name and then goes to the
 * rows panel.
 */
#include "lobby/panels/InformationMapPanels.h"

#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"

namespace {

// One overload per row type lets the template below reach the right master table from Row alone.
MasterFieldObject Lookup(const MasterFieldObject& row) { return MasterData::GetFieldObject(row.Id()); }
MasterSpecialProduct Lookup(const MasterSpecialProduct& row) { return MasterData::GetSpecialProduct(row.Id()); }
MasterStageProperty Lookup(const MasterStageProperty& row) { return MasterData::GetStageProperty(row.Id()); }

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class Load> platform::SpritePtr LoadWith(Load&& load) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    return resources != nullptr ? load(*resources) : nullptr;
}

}  // namespace

template <class Row> void InformationMasterPanel<Row>::ReadMasterLayout(const nlohmann::ordered_json& params) {
    this->ReadBaseLayout(params);
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        // The handler keeps a Ref and resolves it on each click, so a click that comes after the
        // panel is gone does nothing.
        platform::Ref<InformationMasterPanel> self(this);
        click_ = button->OnClick().Subscribe([self] {
            if (InformationMasterPanel* panel = self.Get()) panel->OnClickButton();
        });
    }
}

template <class Row> Row InformationMasterPanel<Row>::Current() const {
    const Row& shown = this->Data();
    // The buffer is tested first because Lookup reads the id out of the record it is given.
    return shown.ByteBuffer() != nullptr ? Lookup(shown) : Row();
}

// The template's bodies stand in this source file and not in the header, so other sources can link
// only to the row types instantiated here. A further row type needs its own Lookup overload and
// its own line.
template class InformationMasterPanel<MasterFieldObject>;
template class InformationMasterPanel<MasterSpecialProduct>;
template class InformationMasterPanel<MasterStageProperty>;

void InformationFieldObjectPanel::ReadLayout(const nlohmann::ordered_json& params) {
    ReadMasterLayout(params);
    badgeDevice = LayoutObject(*this, params, "badgeDevice");
    badgeMission = LayoutObject(*this, params, "badgeMission");
    badgeFieldEffect = LayoutObject(*this, params, "badgeFieldEffect");
}

void InformationFieldObjectPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterFieldObject master = Current();
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        // The badges are this class's own parts, so they are turned off here; the previous
        // object's badge would otherwise stay on.
        Show(badgeDevice, false);
        Show(badgeMission, false);
        Show(badgeFieldEffect, false);
        return;
    }
    // A record has one type, so at most one badge is on, and a type other than these three turns
    // them all off.
    Show(badgeDevice, master.Type() == MasterFieldObjectType::Device);
    Show(badgeMission, master.Type() == MasterFieldObjectType::Mission);
    Show(badgeFieldEffect, master.Type() == MasterFieldObjectType::FieldEffect);
    const std::string id = master.Id().value_or(std::string());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadFieldObjectUISprite(id); }), id);
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Set(master);
}

void InformationSpecialProductPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterSpecialProduct master = Current();
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadSpecialProductSprite(id); }), id);
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Set(master);
}

void InformationStagePropertyPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterStageProperty master = Current();
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadStagePropertySprite(id); }), id);
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Set(master);
}
