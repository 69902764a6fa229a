/*
 * Drives the ring of build buttons that opens on an empty selected grid point. ReadLayout makes
 * the buttons, Initialize gives each one its slot's building and its handlers, and Process then
 * decides each frame whether the ring should be open and refreshes prices, counts and dimming. A
 * click goes to the player's Build, and an information gesture opens a popup through OpenPaused.
 * The order of buildButtons is shared state: a button's position is the slot number that Build
 * receives.
 */
#include "battle/interface/GameBuildPanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"

void GameBuildPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    // Point::max stands for no point, so the first real selection counts as a change in Process.
    selectedPoint = OrvAsset::Point::max;
    // A second set-up replaces the handlers instead of adding to them.
    buttonSubscriptions.clear();
    for (std::size_t i = 0; i < buildButtons.size(); ++i) {
        GameBuildComponent* button = buildButtons[i].Get();
        // A missing button is skipped but still uses up its index, so the remaining buttons keep
        // their slot numbers.
        if (button == nullptr) continue;
        const int slot = static_cast<int>(i);
        const GamePlayerBuildingInfo info = player != nullptr ? player->GetBuildingInfo(slot, 1) : GamePlayerBuildingInfo{};
        button->Set(page, info, {}, slot);
        buttonSubscriptions.push_back(button->SubscribeClick([this](GameBuildComponent* b) { OnClickBuild(b); }));
        buttonSubscriptions.push_back(button->SubscribeInfo([this](GameBuildComponent* b) { OnClickInfo(b); }));
    }
}

bool GameBuildPanel::IsTransitioning() const {
    const GameControlPanel* ring = controlPanel.Get();
    return ring != nullptr && ring->IsTransitioning();
}

void GameBuildPanel::Process(float) {
    GameControlPanel* ring = controlPanel.Get();
    if (ring == nullptr || page == nullptr || gameManager == nullptr) return;
    // All of these must hold on every frame. Selecting an entity, changing the command or
    // finishing the battle closes the ring without any call from elsewhere.
    const bool wanted = !gameManager->IsFinished && page->Command() == GamePage::CommandType::BuildOrSignal &&
                        page->IsSelected && page->SelectedEntity.Get() == nullptr &&
                        page->SelectedPoint != OrvAsset::Point::max;
    if (!wanted) {
        // The IsHiding test keeps a hide already under way from being started again each frame.
        if (ring->IsShown() && !ring->IsHiding()) ring->Hide();
        return;
    }
    if (page->SelectedPoint != selectedPoint) {
        // Closed at once, so that it opens again at the new point.
        selectedPoint = page->SelectedPoint;
        ring->HideImmediately();
    }
    if (!ring->IsShown()) {
        ring->Refresh();
        ring->Show();
    }
    if (player != nullptr) {
        for (const platform::Ref<GameBuildComponent>& item : buildButtons) {
            GameBuildComponent* button = item.Get();
            if (button == nullptr) continue;
            const int price = player->GetBuildPrice(button->Info);
            const int count = player->GetBuildingCount(button->Info);
            // With a price of 100, a Resource of 99.5 dims the button. Refresh changes only its
            // look, so a click still arrives and OnClickBuild can answer with the price alert.
            const bool active = button->IsValid() && player->Resource >= static_cast<float>(price);
            button->Refresh(active, price, count);
        }
    }
    MoveToGridPoint(selectedPoint);
}

void GameBuildPanel::OnClickBuild(GameBuildComponent* button) {
    if (button == nullptr || player == nullptr || page == nullptr || gameManager == nullptr) return;
    if (gameManager->IsPaused || gameManager->IsFinished) return;
    // Build reports the price through this variable. Starting at 0 means that a refusal which
    // leaves it unset raises no price alert while Resource is not negative.
    int price = 0;
    if (player->Build(button->SlotIndex, page->SelectedPoint, price) != nullptr) {
        page->CancelEntitySelection();
        ShellServices::Play("ui/sfx_cmd_drone");
    } else if (player->Resource < static_cast<float>(price)) {
        button->PlayPriceAlert();
        ShellServices::Play("ui/sfx_need_resource");
    }
    // Refused on a blocked or taken point: nothing to say.
}

void GameBuildPanel::OnClickInfo(GameBuildComponent* button) {
    if (button == nullptr || !button->IsValid() || player == nullptr || gameManager == nullptr) return;
    if (gameManager->IsPaused || gameManager->IsFinished) return;
    // Fetched again at the click, so the popup gets the enhancement and modules the player holds
    // now rather than those copied into the button by Set.
    const GamePlayerBuildingInfo record = player->GetBuildingInfo(button->Info.id, button->Level);
    UserDataRecords::BuildingInfo saved;
    saved.id = record.id;
    saved.eh = record.enhance;
    saved.m1 = record.module1;
    saved.m2 = record.module2;
    const IGameStatusProvider* status = &player->StatusProvider();
    const int level = record.level;
    // The record's values are captured by copy but the status provider by address, so the provider
    // must still exist when the callback runs.
    GameInfoPopups::OpenPaused(*gameManager, [status, saved, level](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenBuildingInformation(status, saved, level,
                                                      std::move(onClosed));
    });
}

void GameBuildPanel::ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<GameBuildPanel>();
    if (panel == nullptr) return;
    // The ring's transition is made here from "ring" when its object has none, so the battle scene names no
    // interface class the battle alone does not know.
    if (platform::GameObject* ringObject = LayoutObject(*panel, params, "controlPanel")) {
        if (ringObject->GetComponent<GameControlPanel>() == nullptr) {
            GameControlPanel::ReadLayout(*ringObject, params.value("ring", nlohmann::ordered_json::object()));
        }
        panel->controlPanel = ringObject->GetComponent<GameControlPanel>();
    }
    // Both fields point at the same ring; if the layout names no ring object both stay empty, and
    // Process returns at its first check.
    panel->mainPanel = panel->controlPanel.Get();
    const std::string path = params.value("buttonTemplate", std::string());
    const int count = params.value("buttonCount", 0);
    if (path.empty() || count <= 0) return;
    platform::GameObject* parentObject = LayoutObject(*panel, params, "buttonParent");
    // Without an authored parent the buttons are placed directly under the panel.
    platform::Transform* parent = parentObject != nullptr ? &parentObject->GetTransform() : &panel->GetTransform();
    const GlobalResourceManager::Template made =
        GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(path);
    if (!made) return;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* copy = made.Instantiate(parent);
        GameBuildComponent* button = copy != nullptr ? copy->GetComponent<GameBuildComponent>() : nullptr;
        // Every copy comes from the same template, so the first one without a button component
        // ends the loop instead of repeating the error. The useless copy is destroyed first.
        if (button == nullptr) {
            if (copy != nullptr) platform::Object::Destroy(copy);
            GlobalLogger::LogError(LogCategory::UI, "GameBuildPanel: \"" + path + "\" makes no build button.");
            return;
        }
        copy->SetName("BuildButton" + std::to_string(i));
        // Appended in creation order, which Initialize turns into slots: BuildButton0 builds slot
        // 0, BuildButton1 slot 1.
        panel->buildButtons.emplace_back(button);
    }
}
