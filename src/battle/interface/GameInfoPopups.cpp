/*
 * Keeps the one installed popup opener and pauses the battle around a popup. Get returns the
 * installed opener or, without one, a fallback that closes each popup at once. OpenPaused relies
 * on onClosed being called, since that callback is the only place where it resumes the battle.
 */
#include "battle/interface/GameInfoPopups.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"

namespace {

// OpenMonsterInformation is not overridden because the interface's default already closes at once.
class ClosedAtOnce final : public IGameInfoPopups {
public:
    void OpenBuildingInformation(const IGameStatusProvider* , const UserDataRecords::BuildingInfo&, int,
                                 std::function<void()> onClosed) override {
        Close(onClosed);
    }
    void OpenItemInformation(const IGameStatusProvider* , const UserDataRecords::ItemInfo&,
                             std::function<void()> onClosed) override {
        Close(onClosed);
    }
    void OpenSkillInformation(const IGameStatusProvider* , const UserDataRecords::SkillInfo&,
                              std::function<void()> onClosed) override {
        Close(onClosed);
    }
    void OpenFusionRecipe(const IGameStatusProvider* , const std::string&, std::function<void()> onClosed) override {
        Close(onClosed);
    }
    void OpenMonsterCave(const std::string&, const std::vector<MonsterElement>&,
                         std::function<void()> onClosed) override {
        Close(onClosed);
    }

private:
    static void Close(const std::function<void()>& onClosed) {
        // Calling an empty std::function throws, so a caller that passes no callback is served
        // quietly.
        if (onClosed) onClosed();
    }
};

// A function-local static is built on first use, so Set and Get work whatever the order in which
// other globals are initialized.
std::unique_ptr<IGameInfoPopups>& Installed() {
    static std::unique_ptr<IGameInfoPopups> popups;
    return popups;
}

} // namespace

IGameInfoPopups& GameInfoPopups::Get() {
    static ClosedAtOnce none;
    std::unique_ptr<IGameInfoPopups>& popups = Installed();
    return popups != nullptr ? *popups : none;
}

// Replacing the opener destroys the former one, so a reference from Get must not be kept across a
// Set or Reset.
void GameInfoPopups::Set(std::unique_ptr<IGameInfoPopups> popups) { Installed() = std::move(popups); }

void GameInfoPopups::OpenPaused(GameManager& manager,
                                const std::function<void(std::function<void()> onClosed)>& open) {
    // Pausing has to come before open: the popup may close within that call, as the fallback does,
    // and a pause made afterwards would not be lifted.
    manager.Pause();
    if (GameUIManager* ui = manager.UIManager()) ui->SetSkillAnimationPause(true);
    const platform::Ref<GameManager> battle(&manager);
    open([battle] {
        GameManager* shown = battle.Get();
        // A battle that is gone or has finished while the popup was up is left as it is, with
        // neither the resume nor the skill animation's release.
        if (shown == nullptr || shown->IsFinished) return;
        shown->Resume();
        if (GameUIManager* ui = shown->UIManager()) ui->SetSkillAnimationPause(false);
    });
}
