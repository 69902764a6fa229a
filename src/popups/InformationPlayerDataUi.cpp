/*
 * Connects requests for details, raised by player data code and lobby panels, to the popups that
 * answer them. Each route gives OpenInformation a popup class, a lambda that fills the popup and a
 * callback for its closing. Install puts these routes in place through static setters, so it has
 * to run before the first request that should reach them.
 */
#include "popups/InformationPlayerDataUi.h"

#include "battle/stage/GameStage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "playerdata/UserData.h"
#include "popups/FusionRecipePopup.h"
#include "popups/GuidePopup.h"
#include "popups/InformationPopup.h"
#include "popups/OpenInformation.h"
#include "popups/RenovationInfoPopup.h"
#include "popups/StageInfoPopup.h"
#include "popups/StageRewardInfoPopup.h"
#include "popups/StageTimelinePopup.h"

namespace {

// Called inside the filling lambdas, so the player is looked up when the popup is filled and not
// when the request is made.
const IGameStatusProvider* Player() { return UserData::Data(); }

}  // namespace

// The unnamed flag is the header's upgradePreview; it has no effect here, and a preview opens the
// same panel as a plain request.
bool InformationPlayerDataUi::OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool,
                                                      std::function<void()> onClosed) {
    // The record is captured by value, so the lambda does not depend on the caller's reference
    // staying alive.
    OpenInformation<InformationPopup>([info](InformationPopup& popup) { popup.Set(Player(), info, 1); },
                                      std::move(onClosed));
    // The result is a constant in all of these methods; it does not tell whether a popup appeared.
    return true;
}

bool InformationPlayerDataUi::OpenModuleInformation(const UserDataRecords::ModuleInfo& info,
                                                    std::function<void()> onClosed) {
    // The type of the record alone picks the overload of Set, here and in the methods below.
    OpenInformation<InformationPopup>([info](InformationPopup& popup) { popup.Set(Player(), info); },
                                      std::move(onClosed));
    return true;
}

bool InformationPlayerDataUi::OpenItemInformation(const UserDataRecords::ItemInfo& info,
                                                  std::function<void()> onClosed) {
    OpenInformation<InformationPopup>([info](InformationPopup& popup) { popup.Set(Player(), info); },
                                      std::move(onClosed));
    return true;
}

bool InformationPlayerDataUi::OpenSkillInformation(const UserDataRecords::SkillInfo& info,
                                                   std::function<void()> onClosed) {
    OpenInformation<InformationPopup>([info](InformationPopup& popup) { popup.Set(Player(), info); },
                                      std::move(onClosed));
    return true;
}

bool InformationPlayerDataUi::OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                                          std::function<void()> onClosed) {
    OpenInformation<InformationPopup>([info](InformationPopup& popup) { popup.Set(Player(), info); },
                                      std::move(onClosed));
    return true;
}

bool InformationPlayerDataUi::OpenMonsterInformation(const MasterMonster& monster, MasterDifficultyType difficulty,
                                                     std::function<void()> onClosed) {
    // The difficulty travels beside the monster because Set takes it as a separate argument.
    OpenInformation<InformationPopup>(
        [monster, difficulty](InformationPopup& popup) { popup.Set(Player(), monster, difficulty); },
        std::move(onClosed));
    return true;
}

bool InformationPlayerDataUi::OpenSpecialProductInformation(const MasterSpecialProduct& product,
                                                            std::function<void()> onClosed) {
    OpenInformation<InformationPopup>([product](InformationPopup& popup) { popup.Set(Player(), product); },
                                      std::move(onClosed));
    return true;
}

void InformationPlayerDataUi::Install() {
    // Ownership of the new object passes to PlayerDataServices.
    PlayerDataServices::SetUi(std::make_unique<InformationPlayerDataUi>());
    InformationBuildingPanel::SetFusionRecipeOpener([](const IGameStatusProvider* status, const std::string& id) {
        // The id is copied, but the provider is captured as a bare pointer and must live until the
        // popup has been filled. The empty braces mean that nothing runs on closing.
        OpenInformation<FusionRecipePopup>([status, id](FusionRecipePopup& popup) { popup.Set(status, id); }, {});
    });
    LobbyWidgetServices::SetRenovationInfoOpener([](MasterElementType type, const std::string& id) {
        OpenInformation<RenovationInfoPopup>([type, id](RenovationInfoPopup& popup) { popup.Set(type, id); }, {});
    });
    LobbyWidgetServices::SetGuideOpener([](const std::string& pageId, bool showCategory) {
        // The page id may carry a tab, as in "building:2", since Set parses it as an address.
        // Filling the popup before it begins to show keeps it from loading its default page.
        OpenInformation<GuidePopup>([pageId, showCategory](GuidePopup& popup) { popup.Set(pageId, showCategory); }, {});
    });
    // The three openers are told apart by position alone: stage information, timeline, then stage
    // information on the stage property. Their signatures are identical, so swapping two would
    // still compile.
    StageSelectionPage::SetStagePopupOpeners(
        [](GameStage* stage, MasterDifficultyType difficulty) {
            // The stage is held by pointer here and in the next two openers, so it must outlive
            // the filling of the popup.
            OpenInformation<StageInfoPopup>([stage, difficulty](StageInfoPopup& popup) { popup.Set(stage, difficulty); },
                                            {});
        },
        [](GameStage* stage, MasterDifficultyType difficulty) {
            OpenInformation<StageTimelinePopup>(
                [stage, difficulty](StageTimelinePopup& popup) { popup.Set(stage, difficulty); }, {});
        },
        [](GameStage* stage, MasterDifficultyType difficulty) {
            OpenInformation<StageInfoPopup>(
                [stage, difficulty](StageInfoPopup& popup) {
                    // Set goes first, so the selection acts on a popup that already has its stage.
                    popup.Set(stage, difficulty);
                    popup.SelectStageProperty();
                },
                {});
        });
    StageSelectionPage::SetStageRewardOpener([](const MasterStage& stage) {
        // Unlike the openers above, this one copies the stage record into the lambda.
        OpenInformation<StageRewardInfoPopup>([stage](StageRewardInfoPopup& popup) { popup.Set(stage); }, {});
    });
    FusionRecipePanel::SetFullListOpener([](const IGameStatusProvider* status) {
        // The full list needs no recipe id, only the provider, which is again captured as a
        // pointer.
        OpenInformation<FusionRecipeFullPopup>([status](FusionRecipeFullPopup& popup) { popup.Set(status); }, {});
    });
}
