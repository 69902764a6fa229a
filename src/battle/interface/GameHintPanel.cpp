/*
 * Shows an icon for each field device whose guide is unread and drives the beginner-guide button.
 * Read wires the layout, Initialize rebuilds the icons from the manager's magic map, and a click
 * passes through OnClickHintIcon to the page's stage-information popup, whose close callback ends
 * in OnHintRead. The two ends share the check kept in UserData: OnHintRead writes it and
 * Initialize skips devices that have it. Callbacks hold Refs and test them when they run, because
 * the panel or the icon may be gone by then.
 */
#include "battle/interface/GameHintPanel.h"

#include <string>

#include "battle/entities/IGameMagic.h"
#include "battle/interface/GameElementIcon.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameEffector.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/Image.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Writer and reader of the check must both build the key here, or a guide already read would show
// up again: id "mine" becomes "guide_mine".
std::string GuideId(const std::string& id) { return "guide_" + id; }

} // namespace

void GameHintPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameInterfaceClasses::ReadPanel<GameHintPanel>(object, params);
    // ReadPanel has just added the component, so this fetches it back; null means that adding it
    // failed and there is nothing to wire.
    auto* panel = object.GetComponent<GameHintPanel>();
    if (panel == nullptr) return;
    panel->hintIconTemplate.Read(*panel, params, "hintIconTemplate");
    panel->toggleBeginnerGuide = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBeginnerGuide");
    if (auto* guide = LayoutRef<platform::Button>(*panel, params, "buttonBeginnerGuide")) {
        const platform::Ref<GameHintPanel> self(panel);
        panel->subscriptions.push_back(guide->OnClick().Subscribe([self] {
            if (GameHintPanel* shown = self.Get()) shown->OnClickBeginnerGuide();
        }));
    }
}

void GameHintPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (ToggleUIComponent* toggle = toggleBeginnerGuide.Get()) toggle->SetIsOn(manager.IsBeginnerGuideAvailable);
    // Clears the icons of an earlier Initialize, so that a second call does not show each device
    // twice.
    CleanUp();
    if (!hintIconTemplate) return;
    const UserData* user = UserData::Data();
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    const platform::Ref<GameHintPanel> self(this);
    for (const std::string& id : manager.GetMagicMap()) {
        const MasterFieldObject device = MasterData::GetFieldObject(id);
        // The map's ids may have no field-object record or name something other than a device. The
        // record is tested first, so Type() is read only when there is one.
        if (device.ByteBuffer() == nullptr || device.Type() != MasterFieldObjectType::Device) continue;
        // Without user data nothing counts as read, and each device gets its icon.
        if (user != nullptr && user->CheckElement(GuideId(id))) continue;
        GameHintIcon* icon = hintIconTemplate.Make();
        if (icon == nullptr) continue;
        icon->ElementType = MasterElementType::None;
        // The record's own id is preferred and the map's id fills in when it has none. The sprite,
        // the popup and the read check all use this value later.
        icon->Id = device.Id().value_or(id);
        if (platform::Image* picture = icon->image.Get()) {
            picture->SetSprite(resources != nullptr ? resources->LoadFieldObjectUISprite(icon->Id) : nullptr);
        }
        icon->hintSubscription = icon->SubscribeClick([self](GameElementIcon* clicked) {
            if (GameHintPanel* panel = self.Get()) panel->OnClickHintIcon(clicked);
        });
        // The last device of the set shows first.
        icon->GetTransform().SetAsFirstSibling();
        icon->GetGameObject().SetActive(true);
        hintIcons.emplace_back(icon);
    }
}

void GameHintPanel::OnGameStart() { Show(); }

void GameHintPanel::CleanUp() {
    for (const auto& icon : hintIcons) {
        // An icon destroyed elsewhere leaves an empty Ref here and is skipped.
        if (GameHintIcon* made = icon.Get()) platform::Object::Destroy(&made->GetGameObject());
    }
    hintIcons.clear();
}

void GameHintPanel::OnClickHintIcon(GameElementIcon* icon) {
    // The click event carries the base icon type; anything but a hint icon is ignored.
    auto* hint = dynamic_cast<GameHintIcon*>(icon);
    if (hint == nullptr || page == nullptr || gameManager == nullptr) return;
    if (gameManager->IsPaused || gameManager->IsFinished) return;
    const platform::Ref<GameHintPanel> self(this);
    const platform::Ref<GameHintIcon> shown(hint);
    // The guide counts as read when the popup closes, not when it opens, so the check is written
    // from this callback.
    page->OpenStageInfoPopup(hint->ElementType, hint->Id, [self, shown] {
        GameHintPanel* panel = self.Get();
        GameHintIcon* read = shown.Get();
        if (panel != nullptr && read != nullptr) panel->OnHintRead(*read);
    });
}

void GameHintPanel::OnHintRead(GameHintIcon& icon) {
    // The check is written only if it is not there yet, so reading the same guide again does not
    // write it twice.
    if (UserData* user = UserData::Data(); user != nullptr && !user->CheckElement(GuideId(icon.Id)))
        user->WriteElementCheck(GuideId(icon.Id));
    // The icon is just hidden here; it stays in hintIcons until CleanUp destroys it.
    icon.GetGameObject().SetActive(false);
    if (gameManager == nullptr) return;
    GameManager::RefList<IGameMagic> magics;
    gameManager->FindMagics(icon.Id, magics);
    // When the lookup by id finds nothing, the id may still be the itemId of magics on the map, so
    // all of them are searched for it. Several can match, and each match is marked below.
    if (magics.empty()) {
        GameManager::RefList<IGameMagic> all;
        gameManager->FindAllMagics(all);
        for (const auto& magic : all) {
            if (const IGameMagic* found = magic.Get(); found != nullptr && found->itemId == icon.Id)
                magics.push_back(magic);
        }
    }
    auto* effector = dynamic_cast<GameEffector*>(gameManager->Effector());
    if (effector == nullptr) return;
    for (const auto& magic : magics) {
        if (const IGameMagic* found = magic.Get()) effector->ShowInteractableTarget(found->gridPoint);
    }
}

void GameHintPanel::OnClickBeginnerGuide() {
    if (gameManager == nullptr) return;
    if (GameUIManager* ui = gameManager->UIManager()) ui->SetBeginnerGuide(!ui->IsBeginnerGuideOn());
    // The check is written on each click, whether the guide was switched on or off.
    if (UserData* user = UserData::Data()) user->WriteElementCheck(gameManager->GetBeginnerGuideElementId());
}
