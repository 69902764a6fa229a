/*
 * Opens the quit question and ties its confirm to Main::Quit and its closing to the caller's
 * callback.
 */
#include "popups/system/QuitQuestion.h"

#include <utility>

#include "foundation/ShellServices.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

void SystemPopups::AskToQuit(std::function<void()> onClosed) {
    ShellServices::Play("ui/sfx_notice");
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([onClosed = std::move(onClosed)](Common2Popup* question) {
        if (question == nullptr) {
            // A dialog that failed to open never closes, so the caller is told here; DataLoadPopup
            // waits for this to take input again.
            if (onClosed) onClosed();
            return;
        }
        question->Set(Localization::Get("notice"), Localization::Get("quit_question"), [] { Main::Quit(); });
        if (onClosed) question->SubscribeClosed(onClosed);
    });
}
