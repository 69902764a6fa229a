/*
 * Connects the developer popup's buttons and fields to DevCommands, the save and the open pages.
 * ReadLayout finds the widgets and subscribes the clicks; OnOpen then fills the offset fields and
 * starts listening to them. A click on a command button goes through CommandOf to
 * DevCommands::Run, then to a save and a redraw. The two deletions go through a question first and
 * act only on its confirmation. Callbacks hold a Ref to the popup and look it up when called, so
 * one that comes after the popup is gone does nothing.
 */
#include "popups/dev/DevPopup.h"

#include <charconv>

#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "popups/dev/DevCommands.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/pages/ShopPage.h"

namespace {

// The whole text must be a number in range: "-3" gives -3, while "", "+5", "5 " and an overflowing
// number give 0.
std::int32_t IntOr0(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end ? value : 0;
}

// A field the layout lacks reads as empty text.
std::string FieldText(const platform::Ref<platform::InputField>& field) {
    const platform::InputField* input = field.Get();
    return input != nullptr ? input->GetText() : std::string();
}

void ShowOffset(const platform::Ref<platform::InputField>& field, std::int32_t offset) {
    if (platform::InputField* input = field.Get()) input->SetText(std::to_string(offset));
}

// The pages that show what a command may have changed, where they are open.
void RefreshOpenPages() {
    // Existing may return null, and then there is nothing to redraw. A page that isn't open is
    // skipped in the same way below.
    GlobalUIManager* ui = GlobalUIManager::Existing();
    if (ui == nullptr) return;
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnRefreshContents();
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
    if (CommandPage* command = ui->GetOpenedPage<CommandPage>()) command->Refresh();
    if (ShopPage* shop = ui->GetOpenedPage<ShopPage>()) shop->Refresh();
}

// The game service keeps no boards or statistics of a player of this build: nothing to delete there.
void DeletePlatformData() {}

// Asks, and on confirmation deletes and says so.
void AskThenDelete(const char* questionKey, const char* doneKey, std::function<void()> erase) {
    // The callback runs after this function has returned, so erase is moved into it. doneKey is
    // kept as a bare pointer and must stay valid until then; the callers pass string literals.
    Common2Popup::Open("ui/sfx_notice", Localization::Get("alert"), Localization::Get(questionKey),
                       [doneKey, erase = std::move(erase)] {
                           // The deletion comes first, so the notice appears only after erase has
                           // returned.
                           erase();
                           CommonPopup::Open("", Localization::Get("notice"), Localization::Get(doneKey));
                       });
}

}  // namespace

void DevPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    inputFieldOperation = LayoutRef<platform::InputField>(*this, params, "inputFieldOperation");
    inputFieldAttendance = LayoutRef<platform::InputField>(*this, params, "inputFieldAttendance");
    inputFieldTutorial = LayoutRef<platform::InputField>(*this, params, "inputFieldTutorial");
    // This button is looked up here so that OnOpen can hide it; its click is bound separately
    // below.
    buttonDeletePlatformData = LayoutRef<platform::Button>(*this, params, "buttonDeletePlatformData");
    clicks_.push_back(BindButton(*this, params, "buttonReset", &DevPopup::OnClickReset));
    clicks_.push_back(BindButton(*this, params, "buttonDeletePlatformData", &DevPopup::OnClickResetPlatformData));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &DevPopup::OnClickClose));

    // "commandButtons" names the groups whose buttons are commands.
    const platform::Ref<DevPopup> self = this;
    const auto groups = params.find("commandButtons");
    // Returns from the whole method, so anything that must be read without command groups belongs
    // above this line.
    if (groups == params.end() || !groups->is_array()) return;
    for (const auto& path : *groups) {
        // An entry that is not text, or a path that finds nothing, is skipped and the other groups
        // are still read.
        const platform::Transform* group = path.is_string() ? GetTransform().Find(path.get<std::string>()) : nullptr;
        if (group == nullptr) continue;
        for (platform::Button* button : group->GetGameObject().GetComponentsInChildren<platform::Button>(true)) {
            commandButtons.emplace_back(button);
            const platform::Ref<platform::Button> clicked = button;
            // The button is captured as well as the popup because the handler gets no argument
            // telling which one was clicked. The subscription goes into clicks_ with those of the
            // fixed buttons.
            clicks_.push_back(button->OnClick().Subscribe([self, clicked] {
                if (DevPopup* popup = self.Get()) popup->OnClickDev(clicked.Get());
            }));
        }
    }
}

void DevPopup::OnOpen() {
    OverlayPopup::OnOpen();
    if (platform::Button* button = buttonDeletePlatformData.Get()) {
        // Set on each opening, since the login state may have changed since the last one.
        button->GetGameObject().SetActive(GlobalPlatformManager::Instance().IsLogined());
    }
    const platform::Ref<DevPopup> self = this;
    // The old subscriptions are dropped before the texts are written, so that filling the fields
    // does not run the change handlers; the new ones are made only afterwards.
    operationChanged_ = {};
    attendanceChanged_ = {};
    ShowOffset(inputFieldOperation, OPERATION_DAY_OFFSET);
    ShowOffset(inputFieldAttendance, ATTENDANCE_DAY_OFFSET);
    if (platform::InputField* input = inputFieldOperation.Get()) {
        operationChanged_ = input->OnValueChanged().Subscribe([self](const std::string& text) {
            if (DevPopup* popup = self.Get()) popup->OnOperationDayChange(text);
        });
    }
    if (platform::InputField* input = inputFieldAttendance.Get()) {
        attendanceChanged_ = input->OnValueChanged().Subscribe([self](const std::string& text) {
            if (DevPopup* popup = self.Get()) popup->OnAttendanceDayChange(text);
        });
    }
}

std::string DevPopup::CommandOf(const platform::Button& button) {
    const platform::GameObject& object = button.GetGameObject();
    // An input field's own text component may also be found among the button's texts. The fields
    // are collected first so that typed text isn't mistaken for the label.
    const std::vector<platform::InputField*> fields = object.GetComponentsInChildren<platform::InputField>(true);
    for (const platform::Text* label : object.GetComponentsInChildren<platform::Text>(true)) {
        bool isFieldText = false;
        for (const platform::InputField* field : fields) isFieldText = isFieldText || field->textComponent.Get() == label;
        if (!isFieldText) {
            if (!label->GetText().empty()) return label->GetText();
            // Only the first text outside a field counts as the label. If it is empty, the search
            // ends and the field's text is used: an empty label over a field holding "gold1K"
            // gives "gold1K".
            break;
        }
    }
    return fields.empty() ? std::string() : fields.front()->GetText();
}

void DevPopup::OnClickDev(platform::Button* button) {
    if (button == nullptr) return;
    const std::string command = CommandOf(*button);
    if (command.empty()) return;
    // The result of Run is not used: a text that matches no command is still followed by the save
    // and the redraw.
    if (UserData* user = UserData::Data()) DevCommands::Run(*user, command, FieldText(inputFieldTutorial));
    UserData::SaveAsync();
    RefreshOpenPages();
}

void DevPopup::OnClickReset() {
    AskThenDelete("dev_reset_question", "dev_reset_done", [] {
        UserData::Delete();
        // Load must follow Delete: it then finds no save and gives the game a new record in place
        // of the one in memory.
        UserData::Load();
        DeletePlatformData();
    });
}

void DevPopup::OnClickResetPlatformData() {
    AskThenDelete("dev_platform_reset_question", "dev_platform_reset_done",
                  [] { DeletePlatformData(); });
}

// Runs on each change of the text, so a half-typed "-" stores 0 until a digit follows. The offset
// is static and outlives the popup, and OnOpen shows it again.
void DevPopup::OnOperationDayChange(const std::string& text) { OPERATION_DAY_OFFSET = IntOr0(text); }
void DevPopup::OnAttendanceDayChange(const std::string& text) { ATTENDANCE_DAY_OFFSET = IntOr0(text); }

bool DevPopup::OnBackKey() {
    // While the popup can't be used, the key is reported as not handled and nothing closes.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
