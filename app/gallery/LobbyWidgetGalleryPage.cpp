/*
 * Runs the lobby widgets over a scratch player record and reports what each press did. OnOpen
 * installs the record, then initializes each widget, subscribes to its events and shows its first
 * state. A press on the ladder or the renovation panel calls UserData, reports the result code and
 * then calls the Show methods, which read the record again, so the panels follow the record and
 * not the press. The minimap switch changes only the page's own difficulty.
 */
#include "gallery/LobbyWidgetGalleryPage.h"

#include "battle/manager/BattleServices.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "lobby/widgets/StageMinimap.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Enough of everything to enhance and renovate a few times; the second tower is fully enhanced.
constexpr const char* kScratchPlayer = R"({"level": 10, "gold": 2000000, "parts": 200000, "core": 5000,
    "dStone": 50000, "buildingInfos": [{"id": "bd_basic_cannon", "ul": true, "eh": 2},
                                       {"id": "bd_dual_turret", "ul": true, "eh": 5}]})";

const char* DifficultyName(int difficulty) {
    // Any value other than 1 and 3 reads as Normal.
    return difficulty == 1 ? "Easy" : difficulty == 3 ? "Hard" : "Normal";
}

}  // namespace

void LobbyWidgetGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
    challengePanel = LayoutRef<ChallengeModePanel>(*this, params, "challengePanel");
    minimap = LayoutRef<StageMinimap>(*this, params, "minimap");
    minimapSwitch = LayoutRef<platform::Button>(*this, params, "minimapSwitch");
    enhancePanel = LayoutRef<EnhancePanel>(*this, params, "enhancePanel");
    renovationPanel = LayoutRef<RenovationPanel>(*this, params, "renovationPanel");
}

void LobbyWidgetGalleryPage::Say(const std::string& what) {
    GlobalLogger::LogAlways(LogCategory::UI, "Lobby widget gallery: " + what);
    heard_.push_back(what);
    if (platform::Text* line = status.Get()) line->SetText(what);
}

void LobbyWidgetGalleryPage::OnOpen() {
    UIPage::OnOpen();
    if (built_) return;
    // A second run would replace the record, losing what was bought, and would subscribe every
    // handler again.
    built_ = true;
    // The gallery's own record, so buying levels here never touches a real save.
    UserData::SetData(UserData::FromJsonText(kScratchPlayer));
    // The handlers hold this reference instead of a bare pointer and check it on each call, so an
    // event that comes after the page is gone does nothing.
    platform::Ref<LobbyWidgetGalleryPage> self(this);

    if (ChallengeModePanel* picker = challengePanel.Get()) {
        picker->Initialize();
        // If the stage is not found, the picker is set with an empty one.
        picker->Set(MasterData::FindStage(std::string("n01"), 1, false).value_or(MasterStage{}));
        for (const auto& icon : picker->Icons()) {
            if (!icon) continue;
            subscriptions_.push_back(icon->OnClick().Subscribe([self](IconChallengeModeComponent*) {
                LobbyWidgetGalleryPage* page = self.Get();
                if (page == nullptr || !page->challengePanel) return;
                page->Say("challenge modes chosen: " + std::to_string(page->challengePanel->OrganizedList().size()));
            }));
        }
    }

    const std::string path = BattleServices::StagePrefabPath("n01", 1, false);
    if (platform::GameObject* made = platform::Templates::Instantiate(path, &GetTransform())) {
        // The stage is needed only for the minimap to read, so it is switched off as soon as it is
        // made.
        made->SetActive(false);
        stage_ = made->GetComponent<GameStage>();
    }
    if (platform::Button* button = minimapSwitch.Get()) {
        subscriptions_.push_back(button->OnClick().Subscribe([self] {
            LobbyWidgetGalleryPage* page = self.Get();
            if (page == nullptr) return;
            // Steps through 1 to 3 and round again: from the initial 2 to 3, then 1, then 2.
            page->difficulty_ = page->difficulty_ % 3 + 1;
            page->ShowStage();
        }));
    }
    ShowStage();

    if (EnhancePanel* ladder = enhancePanel.Get()) {
        ladder->Initialize();
        subscriptions_.push_back(ladder->OnClick().Subscribe([self](EnhanceComponent* row) {
            LobbyWidgetGalleryPage* page = self.Get();
            if (page == nullptr || row == nullptr) return;
            // Only a row in the Unlocked state goes on to the purchase; a press on any other is
            // just reported.
            if (row->State != EnhanceComponent::StateType::Unlocked) {
                page->Say("that level is not the next one");
                return;
            }
            const ResultCode result = UserData::Data()->EnhanceBuilding(row->DataId);
            page->Say("enhance: result " + std::to_string(static_cast<int>(result)));
            // Both panels show the same player's record, so the renovation panel is redrawn along
            // with the ladder, even though it shows another building.
            page->ShowLadder();
            page->ShowRenovation();
        }));
    }
    ShowLadder();

    if (RenovationPanel* panel = renovationPanel.Get()) {
        panel->Initialize();
        subscriptions_.push_back(panel->OnSlot().Subscribe([self](RenovationSlotComponent* slot) {
            LobbyWidgetGalleryPage* page = self.Get();
            if (page == nullptr || slot == nullptr) return;
            UserData* player = UserData::Data();
            const UserData::BuildingInfo info = player->GetBuildingInfo(RENOVATION_BUILDING);
            // One press has two meanings, depending on the slot. With rs at 1, slot 2 is sent to
            // be unlocked, while slots 0 and 1 are sent to be selected.
            ResultCode result = slot->SlotIndex > info.rs
                                    ? player->UnlockBuildingRenovationSlot(RENOVATION_BUILDING, slot->SlotIndex)
                                    : player->SetBuildingRenovation(RENOVATION_BUILDING, slot->SlotIndex);
            // Slot indexes start at 0, and the message counts from 1.
            page->Say("slot " + std::to_string(slot->SlotIndex + 1) + ": result " + std::to_string(static_cast<int>(result)));
            page->ShowRenovation();
        }));
        subscriptions_.push_back(panel->OnRenovate().Subscribe([self](RenovationComponent* row, bool useDStone) {
            LobbyWidgetGalleryPage* page = self.Get();
            if (page == nullptr || row == nullptr) return;
            UserData* player = UserData::Data();
            // The slot is read from the record at the time of the press, so it is the one selected
            // last.
            const ResultCode result =
                player->RenovateBuilding(RENOVATION_BUILDING, player->GetBuildingInfo(RENOVATION_BUILDING).ra, useDStone);
            page->Say(std::string("renovate with ") + (useDStone ? "d-stones" : "parts") + ": result " +
                      std::to_string(static_cast<int>(result)));
            page->ShowRenovation();
            // Played after the panel has been set again, and only on success; a refusal shows just
            // its result code.
            if (result == ResultCode::Success) row->PlayFx();
        }));
        subscriptions_.push_back(panel->OnReset().Subscribe([self] {
            LobbyWidgetGalleryPage* page = self.Get();
            if (page == nullptr) return;
            UserData* player = UserData::Data();
            const ResultCode result =
                player->ResetBuildingRenovation(RENOVATION_BUILDING, player->GetBuildingInfo(RENOVATION_BUILDING).ra);
            page->Say("reset: result " + std::to_string(static_cast<int>(result)));
            page->ShowRenovation();
        }));
    }
    ShowRenovation();
    Say("lobby widgets ready");
}

// Sets the map twice: the first pass is for measuring its bounds, from which the cell size is
// worked out, and the second lays the cells out at that size.
void LobbyWidgetGalleryPage::ShowStage() {
    StageMinimap* map = minimap.Get();
    if (map == nullptr) return;
    const auto difficulty = static_cast<MasterDifficultyType>(difficulty_);
    map->Set(stage_.Get(), difficulty, MasterGameModeType::Standard);
    // The stage page centres its scroll view on the map; here the map is fitted into its frame.
    const platform::Rect bounds = map->Bounds();
    // Whole pixels a cell, so neighbours meet without seams.
    const float gap = std::max(1.0f, std::floor(std::min(560.0f / (bounds.width + 1.0f), 220.0f / (bounds.height + 1.0f))));
    // Bounds of 15 by 9 give min(560 / 16, 220 / 10) = min(35, 22), so a gap of 22. The lower
    // limit of 1 keeps a very large map from rounding down to no size at all.
    map->gap = {gap, gap};
    map->Set(stage_.Get(), difficulty, MasterGameModeType::Standard);
    // Moves the map by the opposite of its centre, so that the centre lands in the frame, 12
    // lower. With bounds at 0, 0, a size of 15 by 9 and a gap of 22, the position is -187, -133.
    // It uses the new gap, so it has to follow the fitting.
    if (platform::RectTransform* rect = map->GetRectTransform())
        rect->SetAnchoredPosition({-(bounds.x + 1.0f + bounds.width * 0.5f) * gap, -(bounds.y + 1.0f + bounds.height * 0.5f) * gap - 12.0f});
    Say(std::string("minimap on ") + DifficultyName(difficulty_) + ": " + std::to_string(map->Tiles().Entries().size()) +
        " cells");
}

void LobbyWidgetGalleryPage::ShowLadder() {
    if (EnhancePanel* ladder = enhancePanel.Get()) {
        // The level is read from the record on each call, which is how a purchase reaches the
        // ladder.
        const UserData::BuildingInfo info = UserData::Data()->GetBuildingInfo(LADDER_BUILDING);
        ladder->Set(MasterData::GetBuilding(LADDER_BUILDING), info.eh);
    }
}

void LobbyWidgetGalleryPage::ShowRenovation() {
    RenovationPanel* panel = renovationPanel.Get();
    if (panel == nullptr) return;
    const UserData::BuildingInfo info = UserData::Data()->GetBuildingInfo(RENOVATION_BUILDING);
    const std::vector<UserData::RenovationInfo>* rolled = nullptr;
    // The pointer stays null unless ra is a valid index into rv. It points into info, so it must
    // not be kept beyond this function.
    if (info.rv && info.ra >= 0 && info.ra < static_cast<int>(info.rv->size())) rolled = &(*info.rv)[static_cast<size_t>(info.ra)].v;
    // Passing rs + 1 agrees with the slot handler: with rs at 1 the panel is given 2, and slots 0
    // and 1 are the two that can be selected without unlocking.
    panel->Set(RENOVATION_BUILDING, MasterElementType::Building, info.eh, info.rs + 1, info.ra, rolled);
}
