/*
 * Binds a row's icons, marks the selected one and passes their clicks on by kind. ReadLayout has
 * to supply the icon arrays before SetData fills and hooks them, as the hooks are made during
 * filling. SetData also keeps the selection function, which RefreshCellView asks for the wanted
 * id. SelectButton goes through the icons' own click method.
 */
#include "lobby/icons/IconComponentRow.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/LayoutRefs.h"

IconComponentRow::IconComponentRow() {
    // Each event holds one empty handler from the start, so raising it never meets an empty list.
    empty_.push_back(onClickBuilding_.Subscribe([](IconBuildingComponent*) {}));
    empty_.push_back(onClickSkill_.Subscribe([](IconSkillComponent*) {}));
    empty_.push_back(onClickModule_.Subscribe([](IconModuleComponent*) {}));
    empty_.push_back(onClickItem_.Subscribe([](IconItemComponent*) {}));
    empty_.push_back(onClickMonster_.Subscribe([](IconMonsterComponent*) {}));
    empty_.push_back(onClickFieldObject_.Subscribe([](IconFieldObjectComponent*) {}));
    empty_.push_back(onClickSpecialProduct_.Subscribe([](IconSpecialProductComponent*) {}));
    empty_.push_back(onClickStageProperty_.Subscribe([](IconStagePropertyComponent*) {}));
}

// Clears any offset, rotation or scale that the row's transform carries.
void IconComponentRow::Awake() {
    platform::Transform& t = GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalRotationZ(0.0f);
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The key is a position in relayOwners_, which grows in step with relays_, so one index serves
// both: the third new icon gets 2. Adding an entry can move the relays, so a reference to one may
// be taken only after this returns.
size_t IconComponentRow::RelayKey(const platform::Component& icon) {
    const auto found = std::find(relayOwners_.begin(), relayOwners_.end(), &icon);
    if (found != relayOwners_.end()) return size_t(found - relayOwners_.begin());
    relayOwners_.push_back(&icon);
    relays_.emplace_back();
    return relays_.size() - 1;
}

platform::RectTransform* IconComponentRow::rectTransform() {
    // Looked up on first use and kept, then looked up again if the reference has become empty.
    if (!rect_) rect_ = &platform::RectTransform::Of(GetGameObject());
    return rect_.Get();
}

namespace {

template <class Icon>
void MarkSelected(const std::vector<platform::Ref<Icon>>& icons, const IconComponentRow::SelectedFunction& selected) {
    // Leaves before the selection function is called, so kinds the row does not hold cost no
    // query.
    if (icons.empty()) return;
    // Kept in a local because the view below points into its text throughout the loop.
    const std::optional<std::string> id = selected ? selected() : std::nullopt;
    // Two absent ids count as the same: no selection matches an icon without an element.
    const std::string_view wanted = id ? std::string_view(*id) : std::string_view();
    for (const auto& ref : icons) {
        if (Icon* icon = ref.Get()) icon->SetSelected(icon->IsElementId(wanted));
    }
}

template <class Icon> void Press(const std::vector<platform::Ref<Icon>>& icons, int index) {
    // With four icons, index 4 or -1 presses nothing.
    if (icons.empty() || index < 0 || index >= static_cast<int>(icons.size())) return;
    if (Icon* icon = icons[size_t(index)].Get()) icon->OnClickButton(false);
}

}  // namespace

// Until SetData has supplied a selection function, icons are compared with the empty id.
void IconComponentRow::RefreshCellView() {
    platform::RecyclingCell::RefreshCellView();
    MarkSelected(buildingComponents, funcSelected_);
    MarkSelected(skillComponents, funcSelected_);
    MarkSelected(moduleComponents, funcSelected_);
    MarkSelected(itemComponents, funcSelected_);
    MarkSelected(monsterComponents, funcSelected_);
    MarkSelected(fieldObjectComponents, funcSelected_);
    MarkSelected(specialProductComponents, funcSelected_);
    MarkSelected(stagePropertyComponents, funcSelected_);
}

void IconComponentRow::SelectButton(int index) {
    Press(buildingComponents, index);
    Press(skillComponents, index);
    Press(moduleComponents, index);
    Press(itemComponents, index);
    Press(monsterComponents, index);
    Press(fieldObjectComponents, index);
    Press(specialProductComponents, index);
    Press(stagePropertyComponents, index);
}

// Binds references only; clicks are not relayed until SetData has filled the icons.
void IconComponentRow::ReadLayout(const nlohmann::ordered_json& params) {
    buildingComponents = LayoutRefList<IconBuildingComponent>(*this, params, "buildingComponents");
    skillComponents = LayoutRefList<IconSkillComponent>(*this, params, "skillComponents");
    moduleComponents = LayoutRefList<IconModuleComponent>(*this, params, "moduleComponents");
    itemComponents = LayoutRefList<IconItemComponent>(*this, params, "itemComponents");
    monsterComponents = LayoutRefList<IconMonsterComponent>(*this, params, "monsterComponents");
    fieldObjectComponents = LayoutRefList<IconFieldObjectComponent>(*this, params, "fieldObjectComponents");
    specialProductComponents = LayoutRefList<IconSpecialProductComponent>(*this, params, "specialProductComponents");
    stagePropertyComponents = LayoutRefList<IconStagePropertyComponent>(*this, params, "stagePropertyComponents");
}
