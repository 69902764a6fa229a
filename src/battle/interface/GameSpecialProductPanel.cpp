/*
 * Runs the hand-out of special products during a battle and answers the buttons that stand for
 * them. Initialize works out how many will arrive, picks the first one and binds a button to each
 * product of the planet; Process then compares the stage time with nextGetTime, gives the product,
 * picks the next and moves the gauge. The player's records hold the real counts: Process copies
 * them into the buttons, while a sale changes the player and lets the next Process show it.
 * Process and Show both do nothing while nextProduct is empty, so Initialize has to run first.
 * Callbacks reach the panel through a Ref and do nothing once it is gone.
 */
#include "battle/interface/GameSpecialProductPanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "battle/interface/HudPopups.h"
#include "battle/manager/GameManager.h"
#include "foundation/ShellServices.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/Button.h"
#include "playerdata/ElementInfoPopup.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UIClass.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// A layout may leave a toggle out; an unset one is skipped, so callers need no check of their own.
void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

// Describes one piece of a product for the information popup. The amount is fixed at 1 and does
// not follow the number the player owns.
ElementInfo ProductElement(const std::string& id) {
    ElementInfo element;
    element.type = MasterElementType::SpecialProduct;
    element.id = id;
    element.amount = 1;
    return element;
}

} // namespace

// The division drops the remainder and the last full interval is left out. With a limit of 300 and
// an interval of 60 the result is 300 / 60 - 1 = 4, so products come at 60, 120, 180 and 240, and
// none at 300. A limit below the interval gives -1, which the callers treat like 0 because they
// only test for more than 0 or compare with getCount.
int GameSpecialProductPanel::TotalCount(int timeLimit, int interval) {
    return interval > 0 ? timeLimit / interval - 1 : 0;
}

// Measures the part of the current interval that has passed. With an interval of 60 and the next
// product due at 120, stage time 60 gives 0, 90 gives 0.5 and 120 gives 1. The result is not
// limited here, so a stage time beyond nextGetTime gives more than 1.
float GameSpecialProductPanel::GaugeFill(float nextGetTime, float stageTime, int interval) {
    if (interval <= 0) return 0.0f;
    return 1.0f - (nextGetTime - stageTime) / static_cast<float>(interval);
}

void GameSpecialProductPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameInterfaceClasses::ReadPanel<GameSpecialProductPanel>(object, params);
    if (auto* panel = object.GetComponent<GameSpecialProductPanel>()) panel->ReadLayout(params);
}

void GameSpecialProductPanel::ReadLayout(const nlohmann::ordered_json& params) {
    toggleNext = LayoutRef<ToggleUIComponent>(*this, params, "toggleNext");
    gaugeNextProduct = LayoutRef<platform::Image>(*this, params, "gaugeNextProduct");
    imageNext = LayoutRefList<platform::Image>(*this, params, "imageNext");
    componentTemplate.Read(*this, params, "componentTemplate");
    // The button is optional. Its subscription is kept in a member of its own, apart from the list
    // that Initialize clears, so it stays connected from one battle to the next.
    if (auto* next = LayoutRef<platform::Button>(*this, params, "buttonNextInfo")) {
        const platform::Ref<GameSpecialProductPanel> self(this);
        nextInfoClick = next->OnClick().Subscribe([self] {
            if (GameSpecialProductPanel* panel = self.Get()) panel->OnClickNextInfo();
        });
    }
}

bool GameSpecialProductPanel::IsEndless() const {
    return gameManager != nullptr && gameManager->GameMode == MasterGameModeType::Endless;
}

// A null manager counts as halted, so a caller that gets false may use gameManager without a
// further check.
bool GameSpecialProductPanel::IsHalted() const {
    return gameManager == nullptr || gameManager->IsPaused || gameManager->IsFinished;
}

int GameSpecialProductPanel::Interval() const { return MasterData::GamePlayerSetting().SpecialProductGetTime(); }

// Can run again for a new battle: the buttons are made once and bound anew, while subscriptions,
// counters and the next product are replaced. The base call comes first because IsEndless and the
// binding below read the inherited gameManager, page and player.
void GameSpecialProductPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (platform::Image* gauge = gaugeNextProduct.Get()) gauge->SetFillAmount(0.0f);
    // Drops the click handlers of the battle before; without this a reused button would call the
    // panel once for each Initialize it went through.
    subscriptions.clear();
    if (IsEndless()) {
        // An endless battle hands out nothing. With both counters at 0 the test getCount <
        // totalCount in Process cannot pass.
        totalCount = 0;
        getCount = 0;
        nextGetTime = 0.0f;
        if (components) components->SetActive(false);
        SetToggle(toggleNext, false);
        return;
    }
    const int interval = Interval();
    const IGameStage* stage = manager.Stage.Get();
    totalCount = TotalCount(stage != nullptr ? stage->timeLimit : 0, interval);
    getCount = 0;
    nextGetTime = static_cast<float>(interval);
    SetNextProduct();
    if (!components && componentTemplate) {
        components = std::make_unique<FlexibleList<GameSpecialProductComponent>>(componentTemplate.Maker(),
                                                                                  componentTemplate.Parent(), 1);
    }
    if (components) {
        // Unbinds the buttons kept from an earlier battle. One that finds no product this time
        // then has a null Info, which Process and the click handlers test for, and does not point
        // to an old record.
        for (const auto& made : components->List()) {
            if (GameSpecialProductComponent* button = made.Get()) button->Set(page, nullptr);
        }
        components->Begin();
        const platform::Ref<GameSpecialProductPanel> self(this);
        if (const auto& products = MasterData::SpecialProductList()) {
            for (const MasterSpecialProduct& product : *products) {
                if (product.PlanetId().value_or("") != manager.PlanetId) continue;
                GameSpecialProductComponent* button = components->GetNext();
                if (button == nullptr) break;
                const std::string id = product.Id().value_or("");
                // A product the player has no record of still gets a button, but with a null Info:
                // clicking it only clears the selection, and information and sale are ignored.
                button->Set(page, player != nullptr ? player->GetSpecialProductInfo(id) : nullptr);
                subscriptions.push_back(button->SubscribeClick([self](GameSpecialProductComponent* clicked) {
                    if (GameSpecialProductPanel* panel = self.Get()) panel->OnClickComponent(clicked);
                }));
                subscriptions.push_back(button->SubscribeInfo([self](GameSpecialProductComponent* clicked) {
                    if (GameSpecialProductPanel* panel = self.Get()) panel->OnInfoComponent(clicked);
                }));
                subscriptions.push_back(button->SubscribeSell([self](GameSpecialProductComponent* clicked) {
                    if (GameSpecialProductPanel* panel = self.Get()) panel->OnSellComponent(clicked);
                }));
                button->GetGameObject().SetActive(true);
            }
        }
        components->End();
    }
    SetToggle(toggleNext, totalCount > 0);
}

void GameSpecialProductPanel::Show() {
    if (IsEndless() || gameManager == nullptr) return;
    // The tutorial flag counts only when the manager also holds a master stage record.
    const bool tutorial = gameManager->MasterStage.ByteBuffer() != nullptr && gameManager->IsTutorialStage;
    if (!tutorial && !nextProduct.empty()) GamePanel::Show();
}

// Picks the product ahead of time, so the picture shown during the wait is the one Process gives
// at its end. When the player has nothing to pick, nextProduct becomes empty and the pictures get
// a null sprite, which removes the previous one.
void GameSpecialProductPanel::SetNextProduct() {
    const GamePlayer::SpecialProductInfo* info = player != nullptr ? player->GetRandomSpecialProduct() : nullptr;
    nextProduct = info != nullptr ? info->id : std::string();
    platform::SpritePtr sprite;
    if (!nextProduct.empty()) {
        if (GlobalResourceManager* resources = GlobalResourceManager::Instance())
            sprite = resources->LoadSpecialProductSprite(nextProduct);
    }
    for (const auto& image : imageNext) {
        if (platform::Image* shown = image.Get()) shown->SetSprite(sprite);
    }
}

// Gives at most one product per call. If stage time jumps over several intervals, the missed ones
// follow one by one in the next calls.
void GameSpecialProductPanel::Process(float deltaTime) {
    (void)deltaTime;
    if (nextProduct.empty() || gameManager == nullptr) return;
    const int interval = Interval();
    const float time = gameManager->StageTime;
    if (getCount < totalCount && time >= nextGetTime) {
        const int before = getCount;
        getCount = before + 1;
        // The next time is a multiple of the interval and not the current time plus the interval,
        // so late frames do not add up. With an interval of 60, the first product (before = 0)
        // sets it to 120 and the second (before = 1) to 180.
        nextGetTime = static_cast<float>(interval) * static_cast<float>(before + 2);
        if (player != nullptr) player->AddSpecialProduct(nextProduct);
        ShellServices::Play("ui/sfx_sp_get");
        // After the last product nextProduct keeps its value on purpose of the test at the top:
        // were it emptied, Process would return early and the counts on the buttons would stop
        // following the player.
        if (getCount < totalCount) {
            SetNextProduct();
        } else {
            SetToggle(toggleNext, false);
        }
    }
    if (platform::Image* gauge = gaugeNextProduct.Get()) gauge->SetFillAmount(GaugeFill(nextGetTime, time, interval));
    if (!components) return;
    // Counts are pulled from the player's records on each pass, so gains, uses and sales need not
    // notify the buttons.
    for (const auto& made : components->List()) {
        GameSpecialProductComponent* button = made.Get();
        if (button != nullptr && button->Info != nullptr) button->Count(button->Info->count);
    }
}

// Entries are passed on without a filter, so a caller has to expect null among them.
std::vector<GameSpecialProductComponent*> GameSpecialProductPanel::Components() const {
    std::vector<GameSpecialProductComponent*> list;
    if (!components) return list;
    for (const auto& made : components->List()) list.push_back(made.Get());
    return list;
}

// A click that cannot choose anything, such as one during a pause, clears the page's selection. A
// click on a product with a count of 0 plays the alert and leaves the selection as it was.
void GameSpecialProductPanel::OnClickComponent(GameSpecialProductComponent* button) {
    if (page == nullptr) return;
    if (IsHalted() || button == nullptr || button->Info == nullptr) {
        page->OnSelectSpecialProduct(nullptr);
        return;
    }
    if (button->Count() < 1) {
        button->PlayCountAlert();
        return;
    }
    page->OnSelectSpecialProduct(button);
}

void GameSpecialProductPanel::OnInfoComponent(GameSpecialProductComponent* button) {
    if (IsHalted() || button == nullptr || button->Info == nullptr) return;
    const ElementInfo element = ProductElement(button->Info->id);
    // The element is captured by value, so the popup does not depend on the button or its Info.
    GameInfoPopups::OpenPaused(*gameManager, [element](std::function<void()> onClosed) {
        OpenInformationPopup(element, std::move(onClosed));
    });
}

void GameSpecialProductPanel::OnClickNextInfo() {
    if (nextProduct.empty() || gameManager == nullptr) return;
    const ElementInfo element = ProductElement(nextProduct);
    GameInfoPopups::OpenPaused(*gameManager, [element](std::function<void()> onClosed) {
        OpenInformationPopup(element, std::move(onClosed));
    });
}

// Asks before selling, and changes the player only in the answer. The product is remembered by id,
// not by button, because a button can be bound to another product.
void GameSpecialProductPanel::OnSellComponent(GameSpecialProductComponent* button) {
    if (IsHalted() || button == nullptr || button->Info == nullptr || button->Info->count < 1) return;
    const int power = MasterData::GamePlayerSetting().SpecialProductSellPower();
    const std::string id = button->Info->id;
    const platform::Ref<GameSpecialProductPanel> self(this);
    // The amount is read once and used for both the question and the payment, so the player
    // receives the number shown.
    const std::string message = platform::Format(Localization::Get("special_product_sell_question_p1"), {power});
    OpenPausedPopup(*gameManager, UIClass::Of<Common2Popup>(), [self, id, power, message](UIPopup& popup) {
        auto* question = dynamic_cast<Common2Popup*>(&popup);
        if (question == nullptr) return;
        question->Set(Localization::Get("notice"), message, [self, id, power] {
            GameSpecialProductPanel* panel = self.Get();
            if (panel == nullptr || panel->player == nullptr) return;
            // The count checked before the question may have changed by the time of the answer, so
            // power is paid only if a product could really be taken.
            if (!panel->player->UseSpecialProduct(id)) return;
            panel->player->ModifyPower(static_cast<float>(power));
            const GamePlayer::SpecialProductInfo* left = panel->player->GetSpecialProductInfo(id);
            // Selling the last piece clears the page's selection, which could otherwise still
            // point to a product with none left. With two owned, one remains and the selection
            // stays.
            if ((left == nullptr || left->count < 1) && panel->page != nullptr) panel->page->OnSelectSpecialProduct(nullptr);
        });
    });
}
