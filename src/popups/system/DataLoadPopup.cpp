/*
 * Drives the save-slot window and the window that picks between two records. Both put their
 * questions through Ask, which takes the confirm and the closing as separate callbacks. Removing,
 * options and quitting switch the slot window's input off first and back on once the dialog closes
 * or fails to open, while Load leaves it off because the window is closing. Callbacks hold a Ref
 * and look the window up again when they run, since it may be gone by then. FillSlots decides
 * which record a slot gets, and RefreshState only spreads the remove mode.
 */
#include "popups/system/DataLoadPopup.h"

#include <utility>

#include "foundation/ShellServices.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "playerdata/UserData.h"
#include "popups/system/QuitQuestion.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// A two-button question; onClosed runs once it has closed, whichever way it was answered.
void Ask(const std::string& sound, const std::string& message, std::function<void()> onConfirm,
         std::function<void()> onClosed, const UIBase* layerOf = nullptr) {
    // An empty sound name opens the question silently, as DataResolvePopup does.
    if (!sound.empty()) ShellServices::Play(sound);
    // When the asking window overrides its layer, the question is put on that same layer with an
    // order 100 higher: an order of 20 gives 120. Otherwise the question keeps its own layer. The
    // values are read now, because the callback may run after the asking window is gone.
    const bool lift = layerOf != nullptr && layerOf->IsLayerOverride();
    const int layer = lift ? layerOf->LayerId() : 0;
    const int order = lift ? layerOf->LayerOrder() + 100 : 0;
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>(
        [message, onConfirm = std::move(onConfirm), onClosed = std::move(onClosed), lift, layer, order](Common2Popup* question) {
            // A question that could not be opened will never report its closing, so onClosed runs
            // here. Without this, a caller that switched its input off would stay locked.
            if (question == nullptr) {
                if (onClosed) onClosed();
                return;
            }
            if (lift) question->OverrideLayer(layer, order);
            question->Set(Localization::Get("notice"), message, onConfirm);
            if (onClosed) question->SubscribeClosed(onClosed);
        });
}

}  // namespace

void DataLoadPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    slots = LayoutRefList<DataSlotComponent>(*this, params, "slots");
    toggleRemove = LayoutRef<ToggleUIComponent>(*this, params, "toggleRemove");
    clicks_.push_back(BindButton(*this, params, "buttonRemoveMode", &DataLoadPopup::OnClockRemoveMode));
    clicks_.push_back(BindButton(*this, params, "buttonOption", &DataLoadPopup::OnClickOption));
    clicks_.push_back(BindButton(*this, params, "buttonExit", &DataLoadPopup::OnClickExit));
    // The subscriptions capture a Ref instead of the raw pointer, and each handler checks it
    // before use.
    const platform::Ref<DataLoadPopup> self = this;
    for (const auto& each : slots) {
        DataSlotComponent* slot = each.Get();
        if (slot == nullptr) continue;
        clicks_.push_back(slot->OnSelect().Subscribe([self](DataSlotComponent* chosen) {
            if (DataLoadPopup* popup = self.Get()) popup->OnSelectData(chosen);
        }));
        clicks_.push_back(slot->OnRemove().Subscribe([self](DataSlotComponent* chosen) {
            if (DataLoadPopup* popup = self.Get()) popup->OnRemoveData(chosen);
        }));
    }
}

void DataLoadPopup::OnCreate() {
    OverlayPopup::OnCreate();
    isRemoveMode = false;
    // The slots get their record before RefreshState applies the remove mode to them. Input stays
    // off from here until OnEndShow.
    FillSlots();
    RefreshState();
    SetInteractable(false);
}

void DataLoadPopup::OnEndShow() {
    OverlayPopup::OnEndShow();
    SetInteractable(true);
}

void DataLoadPopup::FillSlots() {
    // The record is asked for only when a local save exists; otherwise slot 0 gets null like the
    // others.
    const UserData* record = UserData::IsHaveLocalSave() ? UserData::Data() : nullptr;
    for (const auto& each : slots) {
        if (DataSlotComponent* slot = each.Get()) slot->Set(slot->SlotIndex() == 0 ? record : nullptr);
    }
}

void DataLoadPopup::RefreshState() {
    for (const auto& each : slots) {
        if (DataSlotComponent* slot = each.Get()) slot->SetRemoveMode(isRemoveMode);
    }
    SetToggle(toggleRemove, isRemoveMode);
}

void DataLoadPopup::OnClockRemoveMode() {
    isRemoveMode = !isRemoveMode;
    RefreshState();
}

void DataLoadPopup::OnSelectData(DataSlotComponent* slot) {
    if (slot == nullptr) return;
    // A filled slot loads straight away; only an empty one asks first, and declining that question
    // leaves the window as it was.
    if (!slot->IsEmpty) {
        Load(slot);
        return;
    }
    const platform::Ref<DataLoadPopup> self = this;
    const platform::Ref<DataSlotComponent> chosen = slot;
    Ask("ui/sfx_notice", Localization::Get("new_game_question"), [self, chosen] {
        if (DataLoadPopup* popup = self.Get()) popup->Load(chosen.Get());
    }, {});
}

void DataLoadPopup::Load(DataSlotComponent* slot) {
    (void)slot;  // one save record, whichever slot
    // Input is not switched back on here: the window closes right after the load, and a second
    // choice in between must not start another one.
    SetInteractable(false);
    UserData::Load();
    RequestClose();
}

void DataLoadPopup::OnRemoveData(DataSlotComponent* slot) {
    // An empty slot has nothing to delete, so it is ignored before input is switched off;
    // returning later would leave the window locked.
    if (slot == nullptr || slot->IsEmpty) return;
    SetInteractable(false);
    const platform::Ref<DataLoadPopup> self = this;
    // Slots count from 0 in code and from 1 in the text, so slot 0 is asked about as 1.
    Ask("ui/sfx_notice", Localization::Format("data_remove_question_p1", {slot->SlotIndex() + 1}),
        [self] {
            // The deletion does not depend on the window still being there; only the redraw does.
            // Remove mode is left first, so that RefreshState shows the slots in normal mode
            // again.
            UserData::Delete();
            if (DataLoadPopup* popup = self.Get()) {
                popup->isRemoveMode = false;
                popup->FillSlots();
                popup->RefreshState();
            }
        },
        [self] {
            // Runs for a confirm and for a refusal alike, so this is the one place where input
            // returns after the question.
            if (DataLoadPopup* popup = self.Get()) popup->SetInteractable(true);
        });
}

void DataLoadPopup::OnClickOption() {
    SetInteractable(false);
    const platform::Ref<DataLoadPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named("OptionPopup"), [self](UIPopup* options) {
        DataLoadPopup* popup = self.Get();
        if (popup == nullptr) return;
        // Without an options window there is no closing to wait for, so input returns at once.
        if (options == nullptr) {
            popup->SetInteractable(true);
            return;
        }
        // The window is looked up once more here, because it can go away while the options are
        // open.
        options->SubscribeClosed([self] {
            if (DataLoadPopup* again = self.Get()) again->SetInteractable(true);
        });
    });
}

void DataLoadPopup::OnClickExit() {
    SetInteractable(false);
    const platform::Ref<DataLoadPopup> self = this;
    SystemPopups::AskToQuit([self] {
        if (DataLoadPopup* popup = self.Get()) popup->SetInteractable(true);
    });
}

bool DataLoadPopup::OnBackKey() {
    // While input is off the key is reported as not handled, so it cannot open a second quit
    // question.
    if (!IsInteractable()) return false;
    OnClickExit();
    return true;
}

void DataResolvePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    firstData = LayoutRef<DataDisplayComponent>(*this, params, "firstData");
    secondData = LayoutRef<DataDisplayComponent>(*this, params, "secondData");
    const platform::Ref<DataResolvePopup> self = this;
    for (const auto& [key, isFirst] : {std::pair{"buttonFirst", true}, std::pair{"buttonSecond", false}}) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, key);
        if (button == nullptr) continue;
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        const bool first = isFirst;
        clicks_.push_back(button->OnClick().Subscribe([self, first] {
            if (DataResolvePopup* popup = self.Get()) popup->OnClickData(first);
        }));
    }
}

// The window shares ownership of both records, which keeps them alive until the player has
// confirmed. A null record leaves its side of the display untouched.
void DataResolvePopup::Set(std::shared_ptr<const UserData> first, std::shared_ptr<const UserData> second) {
    first_ = std::move(first);
    second_ = std::move(second);
    if (DataDisplayComponent* left = firstData.Get(); left != nullptr && first_ != nullptr) left->Set(*first_);
    if (DataDisplayComponent* right = secondData.Get(); right != nullptr && second_ != nullptr) right->Set(*second_);
}

void DataResolvePopup::OnClickData(bool isFirst) {
    const std::string message = Localization::Get(isFirst ? "left_data_selected" : "right_data_selected") + "\n\n" +
                                Localization::Get("data_resolve_notice");
    const platform::Ref<DataResolvePopup> self = this;
    // Nothing is chosen until the confirm; refusing leaves both records on offer. Passing this
    // window lets the question follow its layer.
    Ask("", message, [self, isFirst] {
        DataResolvePopup* popup = self.Get();
        if (popup == nullptr) return;
        // Listeners get a borrowed pointer, null if that side was set to null, and are told before
        // the close is requested, while the window still holds the record. One that needs it
        // longer must copy it.
        popup->onSelectData_.Invoke(isFirst ? popup->first_.get() : popup->second_.get());
        popup->RequestClose();
    }, {}, this);
}
