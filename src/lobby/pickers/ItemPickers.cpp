/*
 * Wires the item and module pickers and shops to their layouts, lists their goods and turns
 * purchase codes into a result or a notice. Each ReadLayout runs the base's reading first, then
 * resolves the popup's parts and hooks its buttons, with the subscriptions collected in the
 * popup's wiring list. A shop's Buy sends the player's result code through Outcome to Bought,
 * which either saves and returns the element or picks a message.
 */
#include "lobby/pickers/ItemPickers.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Connects the button found under key to a member function of the popup; without such a button the
// action stays unhooked and the popup still loads. The handler holds a Ref and asks it for the
// popup at each click, so a click that finds no popup does nothing. The subscription is moved into
// keep, so the popup owns its hooks.
template <class Popup>
void Hook(Popup& popup, const nlohmann::ordered_json& params, const char* key,
          std::vector<platform::Subscription>& keep, void (Popup::*action)()) {
    platform::Button* button = LayoutRef<platform::Button>(popup, params, key);
    if (button == nullptr) return;
    const platform::Ref<Popup> self(&popup);
    keep.push_back(button->OnClick().Subscribe([self, action] {
        if (Popup* shown = self.Get()) (shown->*action)();
    }));
}

// ReadPickerParts is not a template and cannot name the popup's icon type, so it hands back a
// plain path, and the typed icon template is built from it here.
template <class Popup> void ReadParts(Popup& popup, const nlohmann::ordered_json& params) {
    std::string prefab;
    ReadPickerParts(popup, params, popup.informationPanel, prefab, popup.iconParent);
    // No path gives a template with an empty Maker, which also replaces whatever template was set
    // before.
    popup.iconPrefab = prefab.empty() ? typename decltype(popup.iconPrefab)::Maker{}
                                      : decltype(popup.iconPrefab)::FromPath(prefab);
}

template <class Popup>
void ReadSelect(Popup& popup, const nlohmann::ordered_json& params,
                std::vector<platform::Subscription>& keep) {
    ReadParts(popup, params);
    popup.textTitle = LayoutRef<platform::Text>(popup, params, "textTitle");
    Hook<Popup>(popup, params, "buttonConfirm", keep, &Popup::OnClickConfirm);
    Hook<Popup>(popup, params, "buttonCancel", keep, &Popup::OnClickCancel);
}

// Reads the parts shared with the pickers, then the price, the five tabs with their lock marks,
// and the two buttons. Tabs and marks that the layout lacks leave null refs, which the shop's
// methods test for before use.
template <class Popup>
void ReadShop(Popup& popup, const nlohmann::ordered_json& params, std::vector<platform::Subscription>& keep) {
    ReadParts(popup, params);
    popup.textPrice = LayoutRef<platform::Text>(popup, params, "textPrice");
    for (int g = 1; g <= Popup::GRADE_COUNT; ++g) {
        // Names count from 1 and the arrays from 0: for g = 3, "toggleGrade3" goes to
        // toggleGrades[2] and "toggleGradeLock3" to toggleGradeLocks[2].
        const std::string tab = "toggleGrade" + std::to_string(g);
        popup.toggleGrades[static_cast<size_t>(g - 1)] =
            LayoutRef<ToggleUIComponent>(popup, params, tab.c_str());
        // Grade 1 has no lock mark, so index 0 of toggleGradeLocks is left alone.
        if (g >= 2) {
            const std::string lock = "toggleGradeLock" + std::to_string(g);
            popup.toggleGradeLocks[static_cast<size_t>(g - 1)] =
                LayoutRef<ToggleUIComponent>(popup, params, lock.c_str());
        }
        // A tab's press: its own button.
        if (platform::GameObject* object = LayoutObject(popup, params, tab.c_str())) {
            if (platform::Button* button = object->GetComponent<platform::Button>()) {
                const platform::Ref<Popup> self(&popup);
                // Hook takes actions without arguments, so the tabs subscribe here by hand. g is
                // captured by value, which gives each tab its own grade after the loop has moved
                // on.
                keep.push_back(button->OnClick().Subscribe([self, g] {
                    if (Popup* shown = self.Get()) shown->OnClickTab(g);
                }));
            }
        }
    }
    Hook<Popup>(popup, params, "buttonBuy", keep, &Popup::OnClickBuy);
    Hook<Popup>(popup, params, "buttonClose", keep, &Popup::OnClickClose);
}

// The message of a refused purchase: the item shop's keys first, the module shop's second.
struct BuyNotice {
    // The two text keys come first, then the codes that select them. Both Outcome methods fill
    // this by position, so a change in the field order must be made there as well.
    const char* notEnough;
    // This text takes one parameter, the inventory capacity.
    const char* full;
    ResultCode notEnoughCode;
    ResultCode fullCode;
    ResultCode notFoundCode;
};

// Success gives an element of amount 1 with the bought id. Any other code gives an element without
// an id, which OnClickBuy takes as nothing bought, so no reward popup opens. A code that matches
// none of the branches is dropped without a notice.
ElementInfo Bought(ResultCode code, MasterElementType type, const std::string& id, const std::string& title,
                   const BuyNotice& notice) {
    if (code == ResultCode::Success) {
        // Only a successful purchase is saved; the refusals below leave without a save.
        UserData::SaveAsync();
        ElementInfo element;
        element.type = type;
        element.id = id;
        element.amount = 1;
        return element;
    }
    IPickerPopups& popups = PickerPopups::Get();
    // ReachTheLimitation shares the text for too few cards in both shops.
    if (code == notice.notEnoughCode || code == ResultCode::ReachTheLimitation) {
        popups.OpenNotice("ui/sfx_warning", title, Localization::Get(notice.notEnough));
    } else if (code == notice.fullCode) {
        popups.OpenNotice("ui/sfx_warning", title,
                          Localization::Format(notice.full, {UserData::INVENTORY_CAPACITY}));
    } else if (code == notice.notFoundCode || code == ResultCode::InvalidArgument ||
               code == ResultCode::DataError) {
        // The code's number is put into the text. DataError also arrives here when Buy found no
        // player data.
        popups.OpenNotice("ui/sfx_error", title,
                          Localization::Format("error_alert_p1", {static_cast<int>(code)}));
    }
    return {};
}

}  // namespace

// Scans the whole master list on each call and keeps its order. A list that is not there gives an
// empty result rather than an error.
std::vector<UserData::ItemInfo> ShopItemsOfGrade(int grade) {
    std::vector<UserData::ItemInfo> list;
    const auto& items = MasterData::ItemList();
    if (!items) return list;
    for (const MasterItem& master : *items) {
        if (master.SellType() != MasterSellType::Shop || master.Grade() != grade) continue;
        UserData::ItemInfo record;
        // A master row without an id still yields a record, with an empty id.
        record.id = master.Id().value_or("");
        record.nt = true;
        list.push_back(std::move(record));
    }
    return list;
}

std::vector<UserData::ModuleInfo> ShopModulesOfGrade(int grade) {
    std::vector<UserData::ModuleInfo> list;
    const auto& modules = MasterData::ModuleList();
    if (!modules) return list;
    for (const MasterModule& master : *modules) {
        // The cast brings the module's grade to the int the tabs count in.
        if (master.SellType() != MasterSellType::Shop || static_cast<int>(master.Grade()) != grade) continue;
        UserData::ModuleInfo record;
        record.id = master.Id().value_or("");
        record.nt = true;
        list.push_back(std::move(record));
    }
    return list;
}

void ItemSelectPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    ReadSelect(*this, params, wiring);
}

void ModuleSelectPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    ReadSelect(*this, params, wiring);
}

void ExtraItemSelectPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    ReadSelect(*this, params, wiring);
}

// The grade plays no part here, so each grade asked for gives the same list. Without player data
// the list is empty.
std::vector<UserData::ItemInfo> ExtraItemSelectPopup::GetDataList(int grade) const {
    (void)grade;
    std::vector<UserData::ItemInfo> list;
    const UserData* data = UserData::Data();
    if (data == nullptr) return list;
    // Read once before the loop, so all items are tested against the same deck.
    const int deck = data->GameItemDeck();
    for (const UserData::ItemInfo& owned : data->ItemInfos()) {
        if (data->IsItemInDeck(deck, owned.gd)) continue;
        // The notice is set on a copy, so the player's own record keeps its mark as it was.
        UserData::ItemInfo copy = owned;
        copy.nt = true;
        list.push_back(std::move(copy));
    }
    return list;
}

void ItemShopPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    ReadShop(*this, params, wiring);
}

std::string ItemShopPopup::Title() const { return Localization::Get("buy_item"); }

// Without player data no purchase is tried; DataError takes the same way through Outcome and ends
// in the error notice and an empty element.
ElementInfo ItemShopPopup::Buy(const std::string& id) {
    UserData* data = UserData::Data();
    return Outcome(data != nullptr ? data->BuyItem(id) : ResultCode::DataError, id);
}

// Works from the code alone and makes no purchase, though a Success code still saves. For example,
// NotEnoughItemCard opens "not_enough_item_card", and ExceedCapacityItem formats
// "item_inventory_is_full_p1" with INVENTORY_CAPACITY.
ElementInfo ItemShopPopup::Outcome(ResultCode code, const std::string& id) const {
    return Bought(code, MasterElementType::Item, id, Title(),
                  {"not_enough_item_card", "item_inventory_is_full_p1", ResultCode::NotEnoughItemCard,
                   ResultCode::ExceedCapacityItem, ResultCode::NotFoundItem});
}

void ModuleShopPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    ReadShop(*this, params, wiring);
}

std::string ModuleShopPopup::Title() const { return Localization::Get("buy_module"); }

// The item shop's course with BuyModule in place of BuyItem, including DataError when there is no
// player data.
ElementInfo ModuleShopPopup::Buy(const std::string& id) {
    UserData* data = UserData::Data();
    return Outcome(data != nullptr ? data->BuyModule(id) : ResultCode::DataError, id);
}

// Passes the module keys and codes to Bought. The element's type must be Module here, since the id
// alone does not tell an item from a module.
ElementInfo ModuleShopPopup::Outcome(ResultCode code, const std::string& id) const {
    return Bought(code, MasterElementType::Module, id, Title(),
                  {"not_enough_module_card", "module_inventory_is_full_p1", ResultCode::NotEnoughModuleCard,
                   ResultCode::ExceedCapacityModule, ResultCode::NotFoundModule});
}
