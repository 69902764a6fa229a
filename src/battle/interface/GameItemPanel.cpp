/*
 * Builds the item panel shown before landing and routes its clicks. Read adds the panel from its
 * layout and subscribes the landing and landmark buttons; Initialize then makes a record for each
 * deck slot, hands the slots raw pointers to them and subscribes to their events. A slot click
 * normally goes on to the page, while an empty extra slot opens the installed picker, whose answer
 * comes back through OnConfirmExtraItem. UseItem and RevertItem move the slots' counts as items
 * are spent or given back. The panel owns the records, so a slot must be given its new record
 * whenever the old one is freed.
 */
#include "battle/interface/GameItemPanel.h"

#include <algorithm>
#include <cctype>

#include "battle/entities/GamePlayerItemRecord.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The opener lives in a function-local static, so one opener serves every panel and it exists
// before its first use. It is empty until SetExtraPickerOpener fills it.
GameItemPanel::ExtraPickerOpener& ExtraPicker() {
    static GameItemPanel::ExtraPickerOpener opener;
    return opener;
}

// Empty text counts as blank too, since all_of is true for an empty range. The characters are
// taken as unsigned char because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The upper bound for a slot's count in RevertItem. A slot without an item gives 0, so it can
// never take a use back.
int MasterCount(const GameItemComponent& slot) { return slot.HasItem() ? slot.Info->master.Count() : 0; }

} // namespace

void GameItemPanel::SetExtraPickerOpener(ExtraPickerOpener opener) { ExtraPicker() = std::move(opener); }

// Each reference may stay unset when the layout does not give it, so the methods test a reference
// before using it. Item slots are not subscribed here but in Initialize, which can run again.
void GameItemPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<GameItemPanel>();
    if (panel == nullptr) return;
    auto* main = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "mainPanel");
    // A layout that names no main panel uses the transition component on the panel's own object.
    panel->mainPanel = main != nullptr ? main : object.GetComponent<OrvAsset::UITransitionComponent>();
    panel->imagePlayer = LayoutRef<platform::Image>(*panel, params, "imagePlayer");
    panel->landingButton = LayoutRef<ToggleUIComponent>(*panel, params, "landingButton");
    panel->landmarkButton = LayoutRef<ToggleUIComponent>(*panel, params, "landmarkButton");
    panel->toggleSetUp = LayoutRef<ToggleUIComponent>(*panel, params, "toggleSetUp");
    panel->textLandmark = LayoutRef<platform::Text>(*panel, params, "textLandmark");
    panel->extraComponent = LayoutRef<GameItemComponent>(*panel, params, "extraComponent");
    panel->components = LayoutRefList<GameItemComponent>(*panel, params, "components");
    panel->toggleItem = LayoutRef<ToggleUIComponent>(*panel, params, "toggleItem");
    const platform::Ref<GameItemPanel> self(panel);
    // The two buttons press through a button on their own objects.
    const auto press = [&](const platform::Ref<ToggleUIComponent>& toggle, void (GameItemPanel::*handler)()) {
        ToggleUIComponent* shown = toggle.Get();
        auto* control = shown != nullptr ? shown->GetGameObject().GetComponent<platform::Button>() : nullptr;
        if (control == nullptr) return;
        // The subscription is kept in the panel and the handler holds a Ref, so a click that
        // arrives once the panel is gone does nothing.
        panel->buttonSubscriptions.push_back(control->OnClick().Subscribe([self, handler] {
            if (GameItemPanel* p = self.Get()) (p->*handler)();
        }));
    };
    press(panel->landingButton, &GameItemPanel::OnClickLandingButton);
    press(panel->landmarkButton, &GameItemPanel::OnClickLandmarkButton);
}

// Gives the slot its record and ties its three events to this panel. The record stays owned by the
// caller; null makes an empty slot. The subscriptions add up in slotSubscriptions, so Initialize
// must clear that list before calling this again.
void GameItemPanel::SetUpSlot(GameItemComponent& slot, GamePlayerItemInfo* info, int slotIndex, bool isExtra) {
    slot.Set(page, info, slotIndex, isExtra);
    const platform::Ref<GameItemPanel> self(this);
    slotSubscriptions.push_back(slot.SubscribeClick([self](GameItemComponent* clicked) {
        if (GameItemPanel* p = self.Get()) p->OnClickItem(clicked);
    }));
    slotSubscriptions.push_back(slot.SubscribeInfo([self](GameItemComponent* clicked) {
        if (GameItemPanel* p = self.Get()) p->OnInfoComponent(clicked);
    }));
    slotSubscriptions.push_back(slot.SubscribeReset([self](GameItemComponent* clicked) {
        if (GameItemPanel* p = self.Get()) p->OnClickReset(clicked);
    }));
}

void GameItemPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    // A repeated set-up (a restart) subscribes afresh, never twice.
    slotSubscriptions.clear();
    // The slots may still point at the records freed here. The SetUpSlot calls below replace those
    // pointers, so nothing may read a slot's record in between.
    deckRecords.clear();
    extraRecord.reset();
    const UserData* data = UserData::Data();
    for (size_t i = 0; i < components.size(); ++i) {
        GameItemComponent* slot = components[i].Get();
        if (slot == nullptr) continue;
        const int index = static_cast<int>(i);
        std::optional<GamePlayerItemInfo> record;
        if (data != nullptr) record = MakeGamePlayerItemInfo(data->GetItemInfo(data->GameItemDeck(), index), index);
        // An entry is pushed even when the deck position has no item, so back() is this slot's own
        // record or null. Each record is allocated by itself, so growth of the vector does not
        // move it away from the slot that points to it.
        deckRecords.push_back(record ? std::make_unique<GamePlayerItemInfo>(*record) : nullptr);
        SetUpSlot(*slot, deckRecords.back().get(), index, false);
    }
    // The extra slot starts empty after every set-up. Its index -1 lies outside the deck's
    // indexes, which start at 0.
    if (GameItemComponent* extra = extraComponent.Get()) SetUpSlot(*extra, nullptr, -1, true);

    const ::MasterStage& stage = manager.MasterStage;
    const std::string landmark = stage.ByteBuffer() != nullptr ? stage.Landmark().value_or("") : std::string();
    const bool prescribed = !IsBlank(landmark);
    // A landmark given by the stage wins over the player's own skin: landmark "a" loads the skin
    // "ps_a". With neither a landmark nor user data the id is empty.
    const std::string skinId = prescribed ? "ps_" + landmark : (data != nullptr ? data->SkinId() : std::string());
    if (platform::Image* picture = imagePlayer.Get()) {
        const std::shared_ptr<const PlayerSkinDataAsset> asset = PlayerSkinDataAsset::Load(skinId);
        picture->SetSprite(asset ? asset->uiLanderSprite : nullptr);
    }
    if (ToggleUIComponent* setUp = toggleSetUp.Get()) setUp->SetIsOn(prescribed);

    // The stage type decides between the two buttons: a landmark stage turns the landing button
    // off and shows the landmark button with "0/3"; other stages do the reverse.
    const bool landmarkStage = MasterData::IsLandmarkStage(manager.StageType);
    SetLandingButton(!landmarkStage);
    if (ToggleUIComponent* landmarks = landmarkButton.Get()) landmarks->GetGameObject().SetActive(landmarkStage);
    if (landmarkStage) SetLandmarkCount(0, LANDMARK_COUNT);
    if (ToggleUIComponent* items = toggleItem.Get()) {
        items->SetIsOn(data != nullptr && data->IsUnlockedContents(UserData::ContentsType::Item));
    }
}

void GameItemPanel::OnStartLand() { Hide(); }

void GameItemPanel::SetLandmarkCount(int count, int max) {
    if (platform::Text* text = textLandmark.Get()) text->SetText(platform::Format("{0}/{1}", {count, max}));
}

void GameItemPanel::SetLandingButton(bool on) {
    if (ToggleUIComponent* button = landingButton.Get()) button->SetIsOn(on);
}

void GameItemPanel::SetLandmarkButton(bool on) {
    if (ToggleUIComponent* button = landmarkButton.Get()) button->SetIsOn(on);
}

// A missing manager counts as blocked, so a caller that got past this test may dereference
// gameManager.
bool GameItemPanel::IsBlocked() const { return gameManager == nullptr || gameManager->IsPaused || gameManager->IsFinished; }

// An extra slot that is not valid opens the picker; any other slot, including null, is passed to
// the page as the selection. Without an opener the click on the empty extra slot ends here and the
// page hears nothing.
void GameItemPanel::OnClickItem(GameItemComponent* slot) {
    if (IsBlocked() || page == nullptr) return;
    if (slot != nullptr && slot->IsExtra && !slot->IsValid()) {
        const ExtraPickerOpener& opener = ExtraPicker();
        if (!opener) return;
        const platform::Ref<GameItemPanel> self(this);
        // The battle before landing is not paused for this picker.
        opener([self](const std::string& itemId, const std::string& guid) {
            // An empty id means the picker was cancelled. The panel is looked up again because it
            // may be gone by the time the answer comes.
            if (GameItemPanel* panel = self.Get(); panel != nullptr && !itemId.empty()) {
                panel->OnConfirmExtraItem(itemId, guid);
            }
        });
        return;
    }
    page->OnSelectItem(slot);
}

// The item is read again from the user data by its guid and must still carry the chosen id. On a
// mismatch, or without user data, the extra slot keeps what it had.
void GameItemPanel::OnConfirmExtraItem(const std::string& itemId, const std::string& guid) {
    GameItemComponent* extra = extraComponent.Get();
    const UserData* data = UserData::Data();
    if (extra == nullptr || data == nullptr) return;
    UserData::ItemInfo saved = data->GetItemInfo(guid);
    if (saved.id != itemId) return;
    const std::optional<GamePlayerItemInfo> record = MakeGamePlayerItemInfo(saved, -1);
    // An item without its master row cannot be placed, so the slot stays empty and the item with the player.
    if (!record) return;
    // The assignment frees the former record while the slot still points at it, so Set has to
    // follow at once. The page is told last, when the slot already shows the new item.
    extraRecord = std::make_unique<GamePlayerItemInfo>(*record);
    extra->Set(extraRecord.get());
    if (page != nullptr) page->OnSelectItem(extra);
}

void GameItemPanel::OnInfoComponent(GameItemComponent* slot) {
    if (IsBlocked() || slot == nullptr || !slot->IsValid()) return;
    UserDataRecords::ItemInfo item;
    item.gd = slot->Info->guid;
    item.id = slot->Info->id;
    const IGameStatusProvider* status = UserData::Data();
    // The item is captured by value, so the popup gets the guid and id as they were at the click,
    // even if the slot changes afterwards.
    GameInfoPopups::OpenPaused(*gameManager, [status, item](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenItemInformation(status, item, std::move(onClosed));
    });
}

void GameItemPanel::OnClickReset(GameItemComponent* slot) {
    if (page != nullptr && slot != nullptr) page->OnResetItem(*slot);
}

// The marks on all slots are cleared before the page is told, so that a selection the page makes
// in answer is not wiped out again.
void GameItemPanel::OnClickLandingButton() {
    for (const auto& slot : components) {
        if (GameItemComponent* shown = slot.Get()) shown->IsSelected(false);
    }
    if (GameItemComponent* extra = extraComponent.Get()) extra->IsSelected(false);
    if (page != nullptr) page->OnClickLandingButton();
}

void GameItemPanel::OnClickLandmarkButton() {
    for (const auto& slot : components) {
        if (GameItemComponent* shown = slot.Get()) shown->IsSelected(false);
    }
    if (GameItemComponent* extra = extraComponent.Get()) extra->IsSelected(false);
    if (page != nullptr) page->OnClickLandmarkButton();
}

// Of 4 slots with a valid one given at index 2, the search starts at 3 and looks at 3, 0 and 1,
// leaving out the slot itself. For null, an empty slot or the extra slot it looks at all four from
// 0. If no slot looked at is activated, nothing is clicked.
void GameItemPanel::SelectNextItem(GameItemComponent* slot) {
    const size_t n = components.size();
    if (n == 0) return;
    size_t start = 0;
    size_t count = n;
    const auto at = std::find_if(components.begin(), components.end(),
                                 [slot](const auto& shown) { return shown.Get() == slot; });
    // The null test is needed because an unset entry in components would compare equal to a null
    // slot.
    if (slot != nullptr && at != components.end() && slot->IsValid()) {
        start = static_cast<size_t>(at - components.begin()) + 1;
        count = n - 1;
    }
    for (size_t k = 0; k < count; ++k) {
        GameItemComponent* candidate = components[(start + k) % n].Get();
        if (candidate != nullptr && candidate->IsActivated()) {
            OnClickItem(candidate);
            return;
        }
    }
}

// Slots are matched by the index stored in their record, not by their place in the list. The
// search does not stop at a match, so each slot with that index loses one use.
void GameItemPanel::UseItem(int slotIndex) {
    const auto use = [slotIndex](GameItemComponent* slot) {
        if (slot != nullptr && slot->IsValid() && slot->Info->slotIndex == slotIndex) slot->Count(slot->Count() - 1);
    };
    for (const auto& slot : components) use(slot.Get());
    use(extraComponent.Get());
}

// The extra slot is served first, then the first deck slot with room. With a master count of 2 and
// deck slots of the item at 2 and 1, the first is full and the second goes to 2. If no slot has
// room, the call changes nothing.
void GameItemPanel::RevertItem(const std::string& itemId) {
    const auto gives = [&itemId](const GameItemComponent* slot) {
        return slot != nullptr && slot->IsValid() && slot->Info->id == itemId && slot->Count() < MasterCount(*slot);
    };
    if (GameItemComponent* extra = extraComponent.Get(); gives(extra)) {
        extra->Count(extra->Count() + 1);
        return;
    }
    for (const auto& shown : components) {
        if (GameItemComponent* slot = shown.Get(); gives(slot)) {
            slot->Count(slot->Count() + 1);
            return;
        }
    }
}
