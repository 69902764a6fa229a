/*
 * Lets the item composition panel and the two shop popups be tried on a player's record. Register
 * adds the component from the layout and connects its buttons. Start then makes sure there is a
 * player, gives an empty record some trial goods, and listens to the composition panel. Each
 * refresh of that panel is reported with the current counts, and its auto-select request is
 * answered here by AutoSelect.
 */
#include "gallery/PickerGalleryPanel.h"

#include <map>
#include <memory>

#include "foundation/GlobalLogger.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/pickers/ItemPickers.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// What a new player's record is given to try composing and buying with.
constexpr int kTrialCards = 30;

void GiveTrialGoods(UserData& data) {
    // Owning a single item or card of either sort is enough to leave the record alone, so a player
    // with goods gets nothing added, and a second call adds nothing after a successful first one.
    if (!data.ItemInfos().empty() || data.ItemCard() > 0 || data.ModuleCard() > 0) return;
    const std::vector<UserData::ItemInfo> normal = ShopItemsOfGrade(1);
    // Without an item to give, the cards are not given either.
    if (normal.empty()) return;
    // These are copies of one item, so they share a grade and can be chosen together.
    for (int i = 0; i < UserData::ITEM_COMPOSITION_COUNT; ++i) data.AddItem(normal.front().id);
    data.ModifyItemCard(kTrialCards);
    data.ModifyModuleCard(kTrialCards);
}

}  // namespace

void PickerGalleryPanel::Say(const std::string& what) {
    GlobalLogger::LogAlways(LogCategory::UI, "Picker gallery: " + what);
    heard_.push_back(what);
    if (platform::Text* line = status.Get()) line->SetText(what);
}

void PickerGalleryPanel::Start() {
    // The page's player: the loaded one, else a new player's record (whichever of the two starts first).
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    UserData* data = UserData::Data();
    CompositionItemPanel* panel = compositionPanel.Get();
    if (data == nullptr || panel == nullptr) return;
    GiveTrialGoods(*data);
    panel->Initialize();
    // The handlers check this reference on each call, so they do nothing once the gallery is gone.
    const platform::Ref<PickerGalleryPanel> self(this);
    subscriptions_.push_back(panel->OnAutoSelect().Subscribe([self] {
        if (PickerGalleryPanel* gallery = self.Get()) gallery->AutoSelect();
    }));
    subscriptions_.push_back(panel->OnRefresh().Subscribe([self] {
        PickerGalleryPanel* gallery = self.Get();
        const UserData* user = UserData::Data();
        if (gallery == nullptr || gallery->compositionPanel.Get() == nullptr || user == nullptr) return;
        gallery->Say(std::to_string(gallery->compositionPanel->SelectedSet.size()) + " of 3 chosen, " +
                     std::to_string(user->ItemInfos().size()) + " items owned, " +
                     std::to_string(user->ItemCard()) + " item cards");
    }));
    // Comes after the subscriptions, so that a refresh event raised here already puts the first
    // counts in the status line.
    panel->Refresh();
}

void PickerGalleryPanel::AutoSelect() {
    CompositionItemPanel* panel = compositionPanel.Get();
    const UserData* data = UserData::Data();
    if (panel == nullptr || data == nullptr) return;
    // The map is ordered by grade, so the search below starts from the lowest one.
    std::map<int, std::vector<std::string>> byGrade;
    for (const UserData::ItemInfo& item : data->ItemInfos())
        byGrade[panel->GetGrade(item.gd)].push_back(item.gd);
    // Earlier choices are dropped first so that they do not take up slots. This happens even when
    // no grade turns out to have enough items.
    panel->OnClickClear();
    for (const auto& [grade, guids] : byGrade) {
        // Grade 0 is never used, nor a grade with too few items to fill the slots. With three
        // slots, two items of grade 1 and four of grade 2, the first three of grade 2 are
        // selected.
        if (grade == 0 || static_cast<int>(guids.size()) < panel->SlotCount()) continue;
        for (int i = 0; i < panel->SlotCount(); ++i) panel->Select(guids[static_cast<size_t>(i)]);
        return;
    }
    Say("no three items of one grade to choose");
}

void PickerGalleryPanel::OnClickItemShop() {
    // The shop is set in the callback, once the popup is handed over, and not if it comes back
    // null.
    GlobalUIManager::Instance()->OpenPopup<ItemShopPopup>([](ItemShopPopup* shop) {
        if (shop != nullptr) shop->Set(1);
    });
}

void PickerGalleryPanel::OnClickModuleShop() {
    GlobalUIManager::Instance()->OpenPopup<ModuleShopPopup>([](ModuleShopPopup* shop) {
        if (shop != nullptr) shop->Set(1);
    });
}

void PickerGalleryPanel::OnClickCompose() {
    CompositionItemPanel* panel = compositionPanel.Get();
    if (panel == nullptr) return;
    platform::GameObject& object = panel->GetGameObject();
    // Each press flips the panel's own active flag, so the same button both shows and hides it.
    object.SetActive(!object.ActiveSelf());
}

void PickerGalleryPanel::Register() {
    platform::ObjectLayout::RegisterClassAfterChildren(
        "PickerGalleryPanel", [](platform::GameObject& object, const platform::ObjectLayout::Json& params) {
            auto* gallery = object.AddComponent<PickerGalleryPanel>();
            if (gallery == nullptr) return;
            gallery->compositionPanel = LayoutRef<CompositionItemPanel>(*gallery, params, "compositionPanel");
            gallery->status = LayoutRef<platform::Text>(*gallery, params, "status");
            const platform::Ref<PickerGalleryPanel> self(gallery);
            // Pairs each layout key with its method. A button absent from the layout is skipped,
            // and the others still work.
            const std::pair<const char*, void (PickerGalleryPanel::*)()> buttons[] = {
                {"buttonItemShop", &PickerGalleryPanel::OnClickItemShop},
                {"buttonModuleShop", &PickerGalleryPanel::OnClickModuleShop},
                {"buttonCompose", &PickerGalleryPanel::OnClickCompose}};
            for (const auto& [key, action] : buttons) {
                platform::Button* button = LayoutRef<platform::Button>(*gallery, params, key);
                if (button == nullptr) continue;
                // The init-capture copies the method pointer into the handler, because a
                // structured binding cannot be captured by name before C++20.
                gallery->subscriptions_.push_back(button->OnClick().Subscribe([self, action = action] {
                    if (PickerGalleryPanel* shown = self.Get()) (shown->*action)();
                }));
            }
        });
}
