#include "popups/BattlePopups.h"

#include <memory>
#include <vector>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

void InterfaceResultPopups::OpenStarCollecting(const MasterStage&, const Counts&, const Counts&,
                                               std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

void InterfaceResultPopups::OpenMedalCollecting(bool, std::int32_t, std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

void InterfaceResultPopups::OpenResult(GameResultType result, GameManager& manager,
                                       const GameResultData& data,
                                       std::function<void(const GameSetting&)> onRegame,
                                       std::function<void()> onExit) {
    const platform::Ref<GameManager> battle = &manager;
    GlobalUIManager::Instance()->OpenPopup<GameResultPopup>(
        [result, battle, data, onRegame = std::move(onRegame),
         onExit = std::move(onExit)](GameResultPopup* popup) {
            GameManager* running = battle.Get();
            if (popup == nullptr || running == nullptr) {
                GlobalLogger::LogError(LogCategory::UI,
                                       "The result popup could not be opened; the battle is left.");
                if (onExit) onExit();
                return;
            }
            popup->Set(result, *running, data);
            // The answers hold for the popup's life: released when its hide has ended.
            auto answers = std::make_shared<std::vector<platform::Subscription>>();
            answers->push_back(
                popup->OnRegame().Subscribe([onRegame](GameResultPopup&, const GameSetting& setting) {
                    if (onRegame) onRegame(setting);
                }));
            answers->push_back(popup->OnExit().Subscribe([onExit](GameResultPopup&) {
                if (onExit) onExit();
            }));
            popup->SubscribeClosed([answers] {});
        });
}

namespace {

void AddClasses() {
    UiLayouts::RegisterElement<GameOptionPopup>();
    UiLayouts::RegisterElement<GameResultPopup>();
}

}  // namespace

void RegisterPopupClasses() {
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}

void InstallBattlePopups() { BattleServices::SetResultPopups(std::make_unique<InterfaceResultPopups>()); }
