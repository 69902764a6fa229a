/*
 * Runs the HUD slot that holds one building card. Read wires the widgets and the icon's press, and
 * a press either selects the held card on the page or opens the picker, whose answer comes back
 * through OnConfirmBuildingCard. BuildingCardInfo and BonusData are the slot's state: Clear and
 * OnConfirmBuildingCard change them, then call Refresh to redraw and tell the page what is
 * selected. A card with an empty id counts as an empty slot.
 */
#include "battle/interface/GameCardPanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// One opener shared by every panel, built on first use so it can be set at any point of start-up.
// It is empty until SetPickerOpener is called.
GameCardPanel::PickerOpener& Picker() {
    static GameCardPanel::PickerOpener opener;
    return opener;
}

}  // namespace

void GameCardPanel::SetPickerOpener(PickerOpener opener) {
    Picker() = std::move(opener);
}

// The main panel falls back to a transition on the object itself. Without a card icon there is no
// cardButton and no press handler, so the slot only shows its toggles and count.
void GameCardPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<GameCardPanel>();
    if (panel == nullptr) return;
    auto* main = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "mainPanel");
    panel->mainPanel = main != nullptr ? main : object.GetComponent<OrvAsset::UITransitionComponent>();
    panel->toggleBuildingCardEmpty = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBuildingCardEmpty");
    panel->toggleBuildingCardCanUse = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBuildingCardCanUse");
    panel->textRemainCount = LayoutRef<platform::Text>(*panel, params, "textRemainCount");
    panel->buildingCardComponent = LayoutRef<IconBuildingCardComponent>(*panel, params, "buildingCardComponent");
    if (IconBuildingCardComponent* icon = panel->buildingCardComponent.Get()) {
        platform::GameObject& slot = icon->GetGameObject();
        GameCardComponent* choice = slot.GetComponent<GameCardComponent>();
        panel->cardButton = choice != nullptr ? choice : slot.AddComponent<GameCardComponent>();
        // The handler keeps a Ref and checks it at each press, so a press that finds no panel does
        // nothing.
        platform::Ref<GameCardPanel> self(panel);
        // The slot's press; its right click is the card's information, which the icon opens itself.
        panel->subscriptions_.push_back(icon->OnClick().Subscribe([self](auto*, bool isRightClick) {
            if (GameCardPanel* p = self.Get(); p != nullptr && !isRightClick) p->OnClickBuildingCard();
        }));
    }
}

// No player reads as zero cards, which turns the can-use toggle off and blocks the tap.
int GameCardPanel::RemainCount() const {
    return player != nullptr ? player->BuildingCardRemainCount : 0;
}

void GameCardPanel::Initialize(GameManager& manager, IGamePage* gamePage) {
    GamePanel::Initialize(manager, gamePage);
    Clear();
}

// Shows the slot after landing unless something rules it out: a stage that disables automatic
// panels, a tutorial stage, or card content the user has not unlocked. IsTutorialStage is
// consulted only when the stage has master data. Without user data the panel is not shown.
void GameCardPanel::OnFinishLand() {
    if (gameManager == nullptr) return;
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    if (stage != nullptr && stage->DisablePanelAutoShow) return;
    if (gameManager->MasterStage.ByteBuffer() != nullptr && gameManager->IsTutorialStage) return;
    const UserData* data = UserData::Data();
    if (data != nullptr && data->IsUnlockedContents(UserData::ContentsType::Card)) Show();
}

// Both fields are reset before Refresh, which draws from them. The page is told last, with null
// meaning no card.
void GameCardPanel::Clear() {
    BuildingCardInfo = {};
    BonusData = {};
    Refresh();
    if (page != nullptr) page->OnSelectCard(nullptr);
}

// Redraws everything from the current fields and the player's remaining count, so call it after
// changing either. With no card and two uses left, the empty toggle is on, the can-use toggle is
// on and the text reads 2.
void GameCardPanel::Refresh() {
    if (IconBuildingCardComponent* icon = buildingCardComponent.Get()) {
        icon->SetCount(0);
        if (IsBuildingCardValid()) {
            icon->Set(BuildingCardInfo, BonusData, BuildingCardInfo.lv);
        } else {
            icon->Set(std::nullopt, 1);
        }
        // The icon is the slot's button: empty, it still takes the tap that opens the picker.
        icon->SetInteractable(true);
    }
    if (ToggleUIComponent* empty = toggleBuildingCardEmpty.Get()) empty->SetIsOn(!IsBuildingCardValid());
    if (ToggleUIComponent* canUse = toggleBuildingCardCanUse.Get()) canUse->SetIsOn(RemainCount() > 0);
    if (platform::Text* remain = textRemainCount.Get()) remain->SetText(platform::Format("{0}", {RemainCount()}));
}

// A pause blocks the tap except while the page is in its Sketch command; a finished battle or no
// remaining uses blocks it for a filled slot too. A filled slot is selected at once, and only an
// empty one goes on to the picker.
void GameCardPanel::OnClickBuildingCard() {
    if (gameManager == nullptr || page == nullptr) return;
    const bool sketching = page->Command() == GamePage::CommandType::Sketch;
    if ((gameManager->IsPaused && !sketching) || gameManager->IsFinished || RemainCount() <= 0) return;
    if (IsBuildingCardValid()) {
        page->OnSelectCard(cardButton.Get());
        return;
    }
    const PickerOpener& opener = Picker();
    if (!opener) return;
    platform::Ref<GameCardPanel> self(this);
    // The opener is captured by reference, which holds because it lives in a static. The panel is
    // captured as a Ref because the answer may arrive much later.
    GameInfoPopups::OpenPaused(*gameManager, [self, &opener](std::function<void()> onClosed) {
        opener([self, onClosed](const std::string& buildingId, const std::string& guid) {
            if (GameCardPanel* panel = self.Get(); panel != nullptr && !buildingId.empty()) {
                panel->OnConfirmBuildingCard(buildingId, guid);
            }
            // Runs after a cancel as well as a choice, since the paused popup waits for it. On a
            // choice the card is already in the slot by then.
            if (onClosed) onClosed();
        });
    });
}

// The guid finds the saved card and buildingId finds the building's data. The level comes from the
// card, while enhancement and renovation come from the user's saved building: a level 3 card takes
// the level 3 status row with that building's own upgrades.
void GameCardPanel::OnConfirmBuildingCard(const std::string& buildingId, const std::string& guid) {
    const UserData* data = UserData::Data();
    BuildingCardInfo = data != nullptr ? data->GetBuildingCardInfo(guid) : UserData::BuildingCardInfo{};
    StatusBonusData bonus;
    const MasterBuilding master = MasterData::GetBuilding(buildingId);
    const int level = BuildingCardInfo.lv;
    const UserData::BuildingInfo saved = data != nullptr ? data->GetBuildingInfo(buildingId) : UserData::BuildingInfo{};
    if (master.ByteBuffer() != nullptr) bonus.AddEnhance(master, saved.eh, level);
    // Renovation and tech bonuses are computed from the status row, so a level without one skips
    // both. The skin bonus below does not depend on it.
    if (const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(buildingId, level)) {
        const auto renovation = ActiveRenovationList(saved.rv, saved.ra);
        bonus.AddRenovation(*status, renovation ? &*renovation : nullptr);
        bonus.AddTechBuilding(data, *status);
    }
    bonus.AddSkinBonusBuilding(data);
    // Stored before Refresh, because the icon is drawn with the bonus.
    BonusData = bonus;
    Refresh();
    if (page != nullptr) page->OnSelectCard(cardButton.Get());
}
