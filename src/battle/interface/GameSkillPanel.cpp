/*
 * Connects the skill slots to the player, the page and the information popup. Initialize fills the
 * slots and subscribes to their events, Process then copies power and cool-down state into them,
 * and OnClickSkill decides from that copied state whether a click selects the skill or plays an
 * alert. The manager, page and player come from the base class and are checked for null where they
 * are used.
 */
#include "battle/interface/GameSkillPanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "foundation/ShellServices.h"
#include "playerdata/UserData.h"

void GameSkillPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    // Dropping the earlier subscriptions first keeps a repeated Initialize from handling one click
    // twice.
    subscriptions.clear();
    const platform::Ref<GameSkillPanel> self(this);
    for (size_t i = 0; i < components.size(); ++i) {
        GameSkillComponent* button = components[i].Get();
        // An empty entry is skipped without shifting the others: if entry 1 is empty, entry 2
        // still gets the player's skill 2.
        if (button == nullptr) continue;
        const int slot = static_cast<int>(i);
        button->Set(page, player != nullptr ? player->GetSkillInfo(slot) : nullptr, slot);
        subscriptions.push_back(button->SubscribeClick([self](GameSkillComponent* clicked) {
            if (GameSkillPanel* panel = self.Get()) panel->OnClickSkill(clicked);
        }));
        subscriptions.push_back(button->SubscribeInfo([self](GameSkillComponent* clicked) {
            if (GameSkillPanel* panel = self.Get()) panel->OnInfoComponent(clicked);
        }));
    }
}

void GameSkillPanel::OnFinishLand() {
    if (gameManager == nullptr) return;
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    if (stage != nullptr && stage->DisablePanelAutoShow) return;
    if (gameManager->MasterStage.ByteBuffer() != nullptr && gameManager->IsTutorialStage) return;
    const UserData* data = UserData::Data();
    const bool unlocked = data != nullptr && data->IsUnlockedContents(UserData::ContentsType::Skill);
    // A test battle gets past the unlock check only; the stage's own switch and the tutorial stage
    // have already returned above.
    if (gameManager->IsTest() || unlocked) Show();
}

void GameSkillPanel::Process(float deltaTime) {
    (void)deltaTime;
    if (player == nullptr) return;
    for (const auto& component : components) {
        GameSkillComponent* button = component.Get();
        if (button == nullptr || !button->HasSkill()) continue;
        // Exactly enough power counts as enough: a cost of 30 is dimmed at 29.5 and lit at 30.
        // Slots without a skill were skipped, since the record is read here.
        button->IsActivated(player->Power >= static_cast<float>(button->Info->Power()));
        button->RemainTime(button->Info->remainTime);
    }
}

bool GameSkillPanel::IsHalted() const {
    return gameManager == nullptr || gameManager->IsPaused || gameManager->IsFinished;
}

void GameSkillPanel::OnClickSkill(GameSkillComponent* button) {
    // A halted battle is treated like a click on nothing, so the page's choice is cleared rather
    // than left standing.
    if (IsHalted()) button = nullptr;
    if (page == nullptr) return;
    if (button == nullptr || !button->HasSkill()) {
        page->OnSelectSkill(nullptr);
        return;
    }
    // Selection needs both power and a finished cool-down. With 2 seconds left the time alert
    // plays whether or not the power suffices; with 0 left and too little power, the price alert
    // plays.
    const bool ready = !(button->RemainTime() > 0.0f);
    if (button->IsActivated() && ready) {
        page->OnSelectSkill(button);
    } else if (!button->IsActivated() && ready) {
        button->PlayPriceAlert();
        ShellServices::Play("ui/sfx_need_resource");
    } else {
        // Cooling counts first: more power would not help yet.
        button->PlayTimeAlert();
        ShellServices::Play("ui/sfx_need_time");
    }
}

void GameSkillPanel::OnInfoComponent(GameSkillComponent* button) {
    if (IsHalted() || button == nullptr || !button->HasSkill() || player == nullptr) return;
    UserDataRecords::SkillInfo saved;
    saved.id = button->Info->id;
    // Looked up by id, not by slot; without a record the field keeps its default.
    if (const GamePlayerSkillInfo* record = player->GetSkillInfo(saved.id)) saved.eh = record->enhance;
    saved.nt = true;
    const IGameStatusProvider* status = &player->StatusProvider();
    // The callback takes its own copy of saved, so it does not depend on this function's locals.
    // status is only a pointer into the player, who must still exist when the callback runs.
    GameInfoPopups::OpenPaused(*gameManager, [status, saved](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenSkillInformation(status, saved, std::move(onClosed));
    });
}
