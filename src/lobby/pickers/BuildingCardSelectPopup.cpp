/*
 * Fills a popup with building card icons and reports the card the player settles on. ReadLayout
 * has to run before Set, because Set creates the icons from iconPrefab under iconParent. Set gets
 * its candidates from GetDataList, sorts the icons and selects the first through OnClickIcon, the
 * same path a click takes. selectedIcon then carries the choice to OnClickConfirm, which raises
 * its event and asks for the close; cancelling does the same with its own event.
 */
#include "lobby/pickers/BuildingCardSelectPopup.h"

#include "lobby/decks/StableMergeSort.h"
#include "lobby/pickers/PickerParts.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserConfig.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The highest card level a catalogue lists as itself; above it the catalogue is the fusion buildings.
constexpr int kCatalogueMaxLevel = 3;

// Fills only the id and the level; a building without an id yields a card with an empty id.
UserData::BuildingCardInfo CatalogueCard(const MasterBuilding& building, int level) {
    UserData::BuildingCardInfo card;
    card.id = building.Id().value_or("");
    card.lv = level;
    return card;
}

}  // namespace

BuildingCardSelectPopup::BuildingCardSelectPopup() {
    keep_[0] = onConfirm_.Subscribe([](const std::string&, const std::string&) {});
    keep_[1] = onCancel_.Subscribe([] {});
}

void BuildingCardSelectPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    toggleIngame = LayoutRef<ToggleUIComponent>(*this, params, "toggleIngame");
    std::string prefab;
    ReadPickerParts(*this, params, informationPanel, prefab, iconParent);
    // An empty path keeps a default template, so FromPath is never asked for an empty one.
    iconPrefab = prefab.empty() ? OrvAsset::ObjectTemplate<IconBuildingCardComponent>()
                                : OrvAsset::ObjectTemplate<IconBuildingCardComponent>::FromPath(prefab);
    // The handlers capture a Ref and resolve it at each click, so a click that finds no popup
    // behind it does nothing.
    const platform::Ref<BuildingCardSelectPopup> self(this);
    if (auto* confirm = LayoutRef<platform::Button>(*this, params, "buttonConfirm")) {
        wiring_.push_back(confirm->OnClick().Subscribe([self] {
            if (BuildingCardSelectPopup* popup = self.Get()) popup->OnClickConfirm();
        }));
    }
    if (auto* cancel = LayoutRef<platform::Button>(*this, params, "buttonCancel")) {
        wiring_.push_back(cancel->OnClick().Subscribe([self] {
            if (BuildingCardSelectPopup* popup = self.Get()) popup->OnClickCancel();
        }));
    }
}

// The level matters for the catalogue only; owned cards are listed whatever it is. Without user
// data or a building list the result is empty.
std::vector<BuildingCardSelectPopup::Data> BuildingCardSelectPopup::GetDataList(bool showPlayerOwn,
                                                                                int level) {
    std::vector<Data> list;
    if (showPlayerOwn) {
        const UserData* data = UserData::Data();
        if (data == nullptr) return list;
        if (UserConfig::Load().buildingCardStackView) {
            // The map stores indices into this call's list, so entries left from an earlier call
            // would point at the wrong groups or past the end.
            dataMap_.clear();
            for (const UserData::BuildingCardInfo& card : data->BuildingCardInfos()) {
                const auto key = std::make_pair(card.id, card.lv);
                if (const auto found = dataMap_.find(key); found != dataMap_.end()) {
                    // Owned cards (A, 2), (B, 1), (A, 2) become two entries: A at level 2 with
                    // count 2, then B at level 1 with count 1.
                    ++list[found->second].count;
                    continue;
                }
                dataMap_.emplace(key, list.size());
                Data group{card, 1};
                // Set on the group's own copy of the card, so the player's record is left as it
                // was. A group of a single card gets it too.
                group.info.nt = true;
                list.push_back(std::move(group));
            }
        } else {
            for (const UserData::BuildingCardInfo& card : data->BuildingCardInfos())
                list.push_back({card, 0});
        }
        return list;
    }
    const auto& buildings = MasterData::BuildingList();
    if (!buildings) return list;
    for (const MasterBuilding& building : *buildings) {
        const MasterBuildingType type = building.Type();
        // Level 3 lists towers and walls as level 3 cards; level 4 lists the fusion buildings
        // instead, each as a level 1 card.
        if (level <= kCatalogueMaxLevel) {
            if (type == MasterBuildingType::Tower || type == MasterBuildingType::Wall) {
                list.push_back({CatalogueCard(building, level), 0});
            }
        } else if (type == MasterBuildingType::Fusion) {
            list.push_back({CatalogueCard(building, 1), 0});
        }
    }
    return list;
}

// Expects a popup that holds no icons yet, since new ones are appended to the list.
void BuildingCardSelectPopup::Set(bool showPlayerOwn, bool isIngame, int level) {
    if (IEntityInformationPanel<UserData::BuildingInfo>* panel = InformationPanel()) panel->Initialize(0);
    if (ToggleUIComponent* ingame = toggleIngame.Get()) ingame->SetIsOn(isIngame);
    for (const Data& candidate : GetDataList(showPlayerOwn, level)) {
        IconBuildingCardComponent* icon = iconPrefab.Instantiate(iconParent.Get());
        // A candidate whose icon can't be created is left out, so the list receives no null entry
        // here.
        if (icon == nullptr) continue;
        icon->Set(candidate.info, candidate.info.lv);
        icon->SetCount(candidate.count);
        const platform::Ref<BuildingCardSelectPopup> self(this);
        wiring_.push_back(icon->OnClick().Subscribe(
            [self](IconEntityComponent<UserData::BuildingCardInfo>* clicked, bool right) {
                if (BuildingCardSelectPopup* popup = self.Get()) {
                    // The click event is typed on the base icon. The downcast holds because the
                    // handler is attached only to icons made from iconPrefab.
                    popup->OnClickIcon(static_cast<IconBuildingCardComponent*>(clicked), right);
                }
            }));
        icon->GetGameObject().SetActive(true);
        icons.emplace_back(icon);
    }
    const UserData* data = UserData::Data();
    const EntitySortingType sorting = data != nullptr ? data->BuildingCardSorting() : EntitySortingType::None;
    std::vector<platform::Ref<IconBuildingCardComponent>> scratch;
    StableMergeSort(icons, scratch, [sorting](const auto& a, const auto& b) {
        // An empty Ref is never less than another entry, which also keeps CompareTo from being
        // called through null.
        return a.Get() != nullptr && b.Get() != nullptr && a->CompareTo(*b, sorting) < 0;
    });
    // The layout follows the sorted order.
    for (size_t i = 0; i < icons.size(); ++i) {
        if (IconBuildingCardComponent* icon = icons[i].Get())
            icon->GetTransform().SetSiblingIndex(static_cast<int>(i));
    }
    // Runs after the sort, so the first icon shown is the one selected. With no icons nothing is
    // selected, and confirming sends two empty strings.
    if (!icons.empty()) OnClickIcon(icons.front().Get(), false);
}

void BuildingCardSelectPopup::OnClickIcon(IconBuildingCardComponent* icon, bool isRightClick) {
    (void)isRightClick;
    // The old icon is unmarked before the new one is marked, so clicking the selected icon again
    // leaves it selected. A null icon just clears the selection.
    if (IconBuildingCardComponent* previous = selectedIcon.Get()) previous->SetSelected(false);
    selectedIcon = icon;
    if (icon == nullptr) return;
    icon->SetSelected(true);
    IEntityInformationPanel<UserData::BuildingInfo>* panel = InformationPanel();
    const UserData* data = UserData::Data();
    if (panel == nullptr || !icon->Data() || data == nullptr) return;
    // The building record is a local copy, so clearing these two members changes what the panel is
    // given and not the player's data. The level passed on is the card's.
    UserData::BuildingInfo building = data->GetBuildingInfo(icon->Data()->id);
    building.m1.clear();
    building.m2.clear();
    panel->Set(data, building, icon->Data()->lv, MasterDifficultyType::Normal);
}

void BuildingCardSelectPopup::OnClickConfirm() {
    // Once a close is requested, further clicks are ignored, so a double click raises the event
    // once.
    if (IsCloseRequested()) return;
    const IconBuildingCardComponent* selected = selectedIcon.Get();
    onConfirm_.Invoke(selected != nullptr ? selected->ElementId() : std::string(),
                      selected != nullptr ? selected->DataId() : std::string());
    RequestClose();
}

void BuildingCardSelectPopup::OnClickCancel() {
    if (IsCloseRequested()) return;
    onCancel_.Invoke();
    RequestClose();
}

bool BuildingCardSelectPopup::OnBackKey() {
    // While the popup is not interactable the key is reported as unhandled. Otherwise it counts as
    // handled, even if a close was already requested and the cancel does nothing.
    if (!IsInteractable()) return false;
    OnClickCancel();
    return true;
}
