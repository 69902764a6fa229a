/*
 * Connects a battle to the popups that show its result, its information and its card and item
 * choices. RegisterPopupClasses makes the popup classes known to the object layouts, and
 * InstallBattlePopups hands the openers to the battle services, the HUD panels and the game page.
 * After that the battle reaches a popup only through those hooks. Each opener passes a filler that
 * runs with the popup, or with null where the opener checks for it, and the callers' callbacks
 * carry the answer back. The pickers collect their choice in shared state that lives until the
 * popup has closed.
 */
#include "popups/ranking/RankingPopupClasses.h"
#include "popups/BattlePopups.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/panels/PanelClasses.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "lobby/pickers/ItemPickers.h"
#include "lobby/pickers/PickerClasses.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "lobby/widgets/TimelineBar.h"
#include "platform/layout/ObjectLayout.h"
#include "popups/FusionRecipePopup.h"
#include "popups/GameMonsterCavePopup.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "popups/GuidePopup.h"
#include "popups/ImagePopup.h"
#include "popups/InformationPopup.h"
#include "popups/MedalCollectingPopup.h"
#include "popups/PurchaseQuestionPopups.h"
#include "popups/RewardAdsPopup.h"
#include "popups/RenovationInfoPopup.h"
#include "popups/OpenInformation.h"
#include "popups/StageInfoPopup.h"
#include "popups/StageRewardInfoPopup.h"
#include "popups/StageTimelinePopup.h"
#include "popups/StarCollectingPopup.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "shell/GlobalResourceManager.h"
#include "popups/system/SystemPopupClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

void InterfaceResultPopups::OpenStarCollecting(const MasterStage& stage, const Counts& counts,
                                               const Counts& prevCounts, std::function<void()> onClosed) {
    // The stage and both count sets are captured by value, so the filler does not depend on the
    // caller's references still being valid when it runs.
    OpenInformation<StarCollectingPopup>(
        [stage, counts, prevCounts](StarCollectingPopup& popup) {
            // Each new count is followed by its previous one, so new {3, 1, 0} over old {1, 1, 0}
            // is passed as 3, 1, 1, 1, 0, 0. Swapping a pair would show the gain backwards.
            popup.Set(stage, counts[0], prevCounts[0], counts[1], prevCounts[1], counts[2], prevCounts[2]);
        },
        std::move(onClosed));
}

void InterfaceResultPopups::OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals,
                                                std::function<void()> onClosed) {
    OpenInformation<MedalCollectingPopup>(
        [wildMedal, newChallengeMedals](MedalCollectingPopup& popup) { popup.Set(wildMedal, newChallengeMedals); },
        std::move(onClosed));
}

void InterfaceResultPopups::OpenResult(GameResultType result, GameManager& manager,
                                       const GameResultData& data,
                                       std::function<void(const GameSetting&)> onRegame,
                                       std::function<void()> onExit) {
    // The battle is kept as a Ref rather than a plain reference, so the filler can find out that
    // it has gone before using it.
    const platform::Ref<GameManager> battle = &manager;
    GlobalUIManager::Instance()->OpenPopup<GameResultPopup>(
        [result, battle, data, onRegame = std::move(onRegame),
         onExit = std::move(onExit)](GameResultPopup* popup) {
            GameManager* running = battle.Get();
            // Both failures end the same way: a missing popup or a battle that has gone calls
            // onExit directly, and nothing is subscribed. The player then leaves without having
            // been asked.
            if (popup == nullptr || running == nullptr) {
                GlobalLogger::LogError(LogCategory::UI,
                                       "The result popup could not be opened; the battle is left.");
                if (onExit) onExit();
                return;
            }
            popup->Set(result, *running, data);
            // The answers hold for the popup's life: released when its hide has ended.
            auto answers = std::make_shared<std::vector<platform::Subscription>>();
            // The handlers take their own copies of the callbacks, because a button can be pressed
            // long after this filler has returned and its captures are gone.
            answers->push_back(
                popup->OnRegame().Subscribe([onRegame](GameResultPopup&, const GameSetting& setting) {
                    if (onRegame) onRegame(setting);
                }));
            answers->push_back(popup->OnExit().Subscribe([onExit](GameResultPopup&) {
                if (onExit) onExit();
            }));
            // The closed handler does nothing when called; it is there for its capture. It holds
            // the last shared pointer to the subscriptions once the filler returns, and without it
            // both would be dropped before a button could be pressed.
            popup->SubscribeClosed([answers] {});
        });
}

namespace {

// The card slot's picker over the player's own cards; the choice (none when cancelled) is answered once
// the picker has closed, or at once when it cannot open.
void OpenBattleCardPicker(std::function<void(const std::string&, const std::string&)> onChosen) {
    // Starts as two empty strings, which is also the answer for a cancelled picker. The confirm
    // handler writes it and the closed handler reads it, so both must share the same pair.
    auto chosen = std::make_shared<std::pair<std::string, std::string>>();
    auto answer = std::make_shared<std::function<void(const std::string&, const std::string&)>>(std::move(onChosen));
    GlobalUIManager::Instance()->OpenPopup<BuildingCardSelectPopup>([chosen, answer](BuildingCardSelectPopup* popup) {
        if (popup == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, "BuildingCardSelectPopup could not be opened.");
            // No closed handler exists on this path, so the answer has to be given here or the
            // card slot would wait for good. The test matters because calling an empty
            // std::function throws.
            if (*answer) (*answer)("", "");
            return;
        }
        popup->Set(true, true, 1);
        // Confirming only records the choice, and a later confirm would replace an earlier one.
        // Confirming "b1" with "g7" stores {"b1", "g7"}, which is handed on at closing; closing
        // without a confirm hands on two empty strings.
        auto heard = std::make_shared<platform::Subscription>(popup->OnConfirm().Subscribe(
            [chosen](const std::string& buildingId, const std::string& guid) { *chosen = {buildingId, guid}; }));
        // Besides giving the answer, this handler owns the confirm subscription through its
        // capture, so confirms are heard for as long as the popup keeps the handler.
        popup->SubscribeClosed([chosen, answer, heard] {
            if (*answer) (*answer)(chosen->first, chosen->second);
        });
    });
}

// The item panel's extra slot: owned items outside the item deck; the choice is answered once the picker
// has closed (none when cancelled), at once when it cannot open.
void OpenBattleExtraItemPicker(std::function<void(const std::string&, const std::string&)> onChosen) {
    auto chosen = std::make_shared<std::pair<std::string, std::string>>();
    auto answer = std::make_shared<std::function<void(const std::string&, const std::string&)>>(std::move(onChosen));
    // Works as the card picker does: confirm fills the shared pair, closing answers with it, and a
    // null popup answers at once with two empty strings.
    GlobalUIManager::Instance()->OpenPopup<ExtraItemSelectPopup>([chosen, answer](ExtraItemSelectPopup* popup) {
        if (popup == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, "ExtraItemSelectPopup could not be opened.");
            if (*answer) (*answer)("", "");
            return;
        }
        popup->Set(0);
        // The event's first argument is not needed, so it is left unnamed. The item id goes first
        // in the pair and the guid second, the order in which onChosen receives them.
        auto heard = std::make_shared<platform::Subscription>(popup->OnConfirm().Subscribe(
            [chosen](auto*, const std::string& itemId, const std::string& guid) { *chosen = {itemId, guid}; }));
        popup->SubscribeClosed([chosen, answer, heard] {
            if (*answer) (*answer)(chosen->first, chosen->second);
        });
    });
}

// Handed to ObjectLayout as a defaults function by RegisterPopupClasses rather than called
// directly. It can run again after a reset, so whatever is added here must bear being repeated, as
// setting the openers below does.
void AddClasses() {
    UiLayouts::RegisterElement<GameOptionPopup>();
    UiLayouts::RegisterElement<GameResultPopup>();
    UiLayouts::RegisterElement<InformationPopup>();
    UiLayouts::RegisterElement<BuyMessagePopup>();
    UiLayouts::RegisterElement<SalePopup>();
    UiLayouts::RegisterElement<RewardAdsPopup>();
    UiLayouts::RegisterElement<ImagePopup>();
    // The library's story art opens in the image popup.
    LibraryStoryWindow::SetOpeners({[](const std::string& artId) {
                                        // The art id is copied into the filler, and the image is
                                        // loaded only once both the popup and the resource manager
                                        // are there. The two other openers are left empty.
                                        GlobalUIManager::Instance()->OpenPopup<ImagePopup>([artId](ImagePopup* popup) {
                                            GlobalResourceManager* resources = GlobalResourceManager::Instance();
                                            if (popup != nullptr && resources != nullptr) popup->Set(resources->LoadArtImage(artId));
                                        });
                                    },
                                    {},
                                    {}});
    UiLayouts::RegisterElement<RenovationInfoPopup>();
    UiLayouts::RegisterElement<FusionRecipePopup>();
    UiLayouts::RegisterElement<FusionRecipeFullPopup>();
    UiLayouts::RegisterElement<GameMonsterCavePopup>();
    UiLayouts::RegisterElement<StageInfoPopup>();
    UiLayouts::RegisterElement<GuidePopup>();
    UiLayouts::RegisterElement<StarCollectingPopup>();
    UiLayouts::RegisterElement<MedalCollectingPopup>();
    UiLayouts::RegisterElement<StageRewardInfoPopup>();
    UiLayouts::RegisterElement<StageTimelinePopup>();
    RankingPopupClasses::Register();
    GuidePopup::RegisterClasses();
    GameStageRewardPanel::RegisterClasses();
    GameStatisticsPanel::RegisterClasses();
    // These three are registered under a literal name with their own Read function, so a layout
    // must use exactly these strings.
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineBar", &TimelineBar::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineDot", &TimelineDot::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineIcon", &TimelineIcon::Read);
    PanelClasses::Register();
    IconClasses::Register();
    LobbyWidgetClasses::Register();
}

}  // namespace

void InterfaceInfoPopups::OpenBuildingInformation(const IGameStatusProvider* status,
                                                  const UserDataRecords::BuildingInfo& building, int level,
                                                  std::function<void()> onClosed) {
    // Building and level are copied, but status is copied only as a pointer: the object behind it
    // must still exist when the filler runs. The same holds for the item, skill and fusion openers
    // below.
    OpenInformation<InformationPopup>(
        [status, building, level](InformationPopup& popup) { popup.Set(status, building, level); },
        std::move(onClosed));
}

void InterfaceInfoPopups::OpenItemInformation(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& item,
                                              std::function<void()> onClosed) {
    // The type of the captured record selects the Set overload, so the same popup class serves
    // buildings, items, skills and monsters.
    OpenInformation<InformationPopup>([status, item](InformationPopup& popup) { popup.Set(status, item); },
                                      std::move(onClosed));
}

void InterfaceInfoPopups::OpenSkillInformation(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& skill,
                                               std::function<void()> onClosed) {
    OpenInformation<InformationPopup>([status, skill](InformationPopup& popup) { popup.Set(status, skill); },
                                      std::move(onClosed));
}

void InterfaceInfoPopups::OpenFusionRecipe(const IGameStatusProvider* status, const std::string& buildingId,
                                           std::function<void()> onClosed) {
    // The recipe popup ignores status and builds its list from the master data and the building id
    // alone.
    OpenInformation<FusionRecipePopup>([status, buildingId](FusionRecipePopup& popup) { popup.Set(status, buildingId); },
                                       std::move(onClosed));
}

void InterfaceInfoPopups::OpenMonsterCave(const std::string& message, const std::vector<MonsterElement>& monsters,
                                          std::function<void()> onClosed) {
    OpenInformation<GameMonsterCavePopup>(
        [message, monsters](GameMonsterCavePopup& popup) { popup.Set(message, monsters); }, std::move(onClosed));
}

void InterfaceInfoPopups::OpenMonsterInformation(const std::string& monsterId, MasterDifficultyType difficulty,
                                                 std::function<void()> onClosed) {
    // This opener receives no status, so null is passed in its place, and the difficulty comes
    // from the caller instead.
    OpenInformation<InformationPopup>(
        [monsterId, difficulty](InformationPopup& popup) { popup.Set(nullptr, monsterId, difficulty); },
        std::move(onClosed));
}

void RegisterPopupClasses() {
    PickerClasses::Register();
    SystemPopupClasses::Register();
    // The static initializer runs once per process, so repeated calls add AddClasses to the
    // defaults a single time. The comma expression discards the result of AddDefaults and yields
    // true. The two Register calls above run on every call.
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}

void InstallBattlePopups() {
    RankingPopupClasses::InstallOpeners();
    // Ownership of both opener objects passes to the receivers. They hold no state of their own,
    // so one instance can serve every battle.
    BattleServices::SetResultPopups(std::make_unique<InterfaceResultPopups>());
    GameInfoPopups::Set(std::make_unique<InterfaceInfoPopups>());
    GameCardPanel::SetPickerOpener(&OpenBattleCardPicker);
    GameItemPanel::SetExtraPickerOpener(&OpenBattleExtraItemPicker);
    GamePage::setStageInfoPopup = [](UIPopup& opened, GameManager& manager, MasterElementType type, const std::string& id) {
        // The hook receives the general popup type, so the cast checks the class first; another
        // kind of popup is left untouched.
        auto* popup = dynamic_cast<StageInfoPopup*>(&opened);
        if (popup == nullptr) return;
        // The stage and difficulty are set first, since the selections below pick something within
        // that stage.
        popup->Set(manager.InformationStage(), manager.Difficulty);
        // A monster passes its id on even when it is empty, and a stage subtype ignores the id.
        // For other types, "f2" selects that field object, while an empty id leaves the popup as
        // Set made it.
        if (type == MasterElementType::Monster) {
            popup->SelectMonster(id);
        } else if (type == MasterElementType::StageSubtype) {
            popup->SelectStageProperty();
        } else if (!id.empty()) {
            popup->SelectFieldObject(id);
        }
    };
    GameStageInformationPanel::setGuidePopup = [](UIPopup& opened, GameManager& manager, const std::string& pageId) {
        auto* popup = dynamic_cast<GuidePopup*>(&opened);
        if (popup == nullptr) return;
        // An empty page id opens the guide for the battle's current stage, while an id such as
        // "p1" opens that page. The conditional serves as a statement here, choosing between two
        // Set overloads.
        pageId.empty() ? popup->Set(manager.Stage.Get(), true) : popup->Set(pageId, true);
    };
}
