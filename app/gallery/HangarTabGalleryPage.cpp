/*
 * Shows the hangar's tabs on a page of their own, over a player's record stocked with goods to try
 * them with. The first OnBeginShow makes the record if there is none, stocks it, makes and
 * initializes each tab from its template and wires its button, then shows the skill tab. From then
 * on ShowTab switches between them, and shown_ holds the tab that refreshes and the back key go
 * to.
 */
#include "gallery/HangarTabGalleryPage.h"

#include <memory>

#include "lobby/pages/hangar/HangarPanel.h"
#include "lobby/pickers/ItemPickers.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Indexed by the tab's number, so the order must match the Tab values. "item" gives the layout
// keys "itemTemplate" and "itemTab".
constexpr const char* kTabKeys[] = {"skill", "item", "card"};

// What a new player's record is given to try the tabs with.
void GiveTrialGoods(UserData& data) {
    data.SetUnlockContents(UserData::ContentsType::Skill | UserData::ContentsType::Item |
                           UserData::ContentsType::Card);
    // A record that already holds items or building cards gets the unlocks but no goods, so a
    // stocked player is not topped up at each run.
    if (!data.ItemInfos().empty() || !data.BuildingCardInfos().empty()) return;
    for (int grade = 1; grade <= 2; ++grade) {
        const std::vector<UserData::ItemInfo> items = ShopItemsOfGrade(grade);
        // A grade without shop items is skipped, since front() needs a filled list.
        if (items.empty()) continue;
        for (int i = 0; i < UserData::ITEM_COMPOSITION_COUNT; ++i) data.AddItem(items.front().id);
    }
    if (const auto& buildings = MasterData::BuildingList()) {
        int made = 0;
        for (const MasterBuilding& building : *buildings) {
            // Takes the first four towers that are not deleted. Each is added twice, with 1, 2, 1,
            // 2 as the second argument over the four, which makes eight cards in all.
            if (building.Type() != MasterBuildingType::Tower || building.IsDeleted() || made >= 4) continue;
            data.AddBuildingCard(building.Id().value_or(""), 1 + made % 2);
            data.AddBuildingCard(building.Id().value_or(""), 1 + made % 2);
            ++made;
        }
    }
    data.ModifyGold(20000);
    data.ModifyCore(50);
    data.ModifyDStone(40);
    data.ModifyManufacturingPoint(100);
}

}  // namespace

void HangarTabGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    tabHolder = LayoutObject(*this, params, "tabHolder");
    for (size_t k = 0; k < TabCount; ++k) {
        const std::string key = kTabKeys[k];
        const auto found = params.find(key + "Template");
        if (found != params.end() && found->is_string()) tabTemplates[k] = found->get<std::string>();
        tabButtons[k] = LayoutRef<platform::Button>(*this, params, (key + "Tab").c_str());
    }
}

void HangarTabGalleryPage::ShowTab(Tab tab) {
    HangarPanel* next = tabs[tab].Get();
    // A tab that was not made leaves the present one on screen.
    if (next == nullptr) return;
    // Choosing the tab already shown does not hide it, but it is shown and refreshed again.
    if (HangarPanel* current = shown_.Get(); current != nullptr && current != next) current->Hide();
    shown_ = next;
    next->Show();
    next->Refresh(true);
}

void HangarTabGalleryPage::OnBeginShow() {
    UIPage::OnBeginShow();
    // Later showings refresh the current tab only; stocking the record and subscribing to the
    // buttons happen once.
    if (built_) {
        if (HangarPanel* current = shown_.Get()) current->Refresh(true);
        return;
    }
    built_ = true;
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    GiveTrialGoods(*UserData::Data());
    platform::GameObject* holder = tabHolder.Get();
    platform::Transform* parent = holder != nullptr ? &holder->GetTransform() : &GetTransform();
    const platform::Ref<HangarTabGalleryPage> self(this);
    for (size_t k = 0; k < TabCount; ++k) {
        platform::GameObject* made =
            tabTemplates[k].empty() ? nullptr : platform::Templates::Instantiate(tabTemplates[k], parent);
        HangarPanel* tab = made != nullptr ? made->GetComponent<HangarPanel>() : nullptr;
        // A tab whose template is missing or has no HangarPanel is passed over together with its
        // button, so the button does nothing.
        if (tab == nullptr) continue;
        tab->Initialize(nullptr);
        tabs[k] = tab;
        if (platform::Button* button = tabButtons[k].Get()) {
            const Tab which = static_cast<Tab>(k);
            clicks_.push_back(button->OnClick().Subscribe([self, which] {
                if (HangarTabGalleryPage* page = self.Get()) page->ShowTab(which);
            }));
        }
    }
    ShowTab(Skill);
}

bool HangarTabGalleryPage::OnBackKey() {
    HangarPanel* current = shown_.Get();
    // The shown tab decides whether the key was used; with none shown the answer is false.
    return current != nullptr && current->OnBackKey();
}
