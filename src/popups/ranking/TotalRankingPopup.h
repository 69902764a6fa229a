#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "masterdata/MasterStageTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "popups/ranking/RankingBoardList.h"
#include "popups/ranking/RecyclingRankingScroll.h"
#include "popups/ranking/StageRankingPopup.h"
#include "popups/ranking/StageRankingViewData.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

// A tab's panel of the total boards: the player's own total score on that board.
class TotalRankingPanel : public platform::Component {
public:
    RankingTabType tab = RankingTabType::Standard;
    platform::Ref<ToggleUIComponent> toggleEnabled;
    platform::Ref<ToggleUIComponent> toggleSelected;
    platform::Ref<platform::Text> textScore;

    void Set();
    void SetSelected(bool value);
};

// One row of a total board: rank, name, level, score and the player's progress totals.
class TotalRankingView : public platform::RecyclingCell {
public:
    platform::Ref<ToggleUIComponent> toggleLoadingIndicator;
    platform::Ref<platform::Image> background;
    platform::Color colorCell{1, 1, 1, 0.06f}, colorMe{0.2f, 0.45f, 0.75f, 0.45f}, colorFriends{0.3f, 0.6f, 0.35f, 0.4f};
    platform::Ref<platform::Image> imageRank;
    platform::SpritePtr spriteRank1, spriteRank2, spriteRank3;
    platform::Color colorRank10{1, 0.8f, 0.25f, 1}, colorRank100{0.7f, 0.85f, 1, 1}, colorRankEtc{1, 1, 1, 1};
    platform::Ref<platform::Text> textRank;
    platform::Ref<platform::Image> avatar;
    platform::SpritePtr defaultAvatar;
    platform::Ref<platform::Text> textUserName, textUserLevel;
    platform::Ref<platform::Image> imageLevelFrame;
    platform::SpritePtr spriteLevelFrameDefault, spriteLevelFrameGold;
    platform::Ref<platform::Text> textScore, textStar, textMedal, textTrophyBronze, textTrophySilver, textTrophyGold,
        textTrophyPlatinum, textTrophyDiamond;

    void SetData(const TotalRankingViewData& data) { data_ = data; }
    void RefreshCellView() override;

private:
    TotalRankingViewData data_;
};

// The total boards, one per game mode, with the same views and paging as a stage's; a button goes to
// the stage board of a remembered stage.
class TotalRankingPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "TotalRankingPopup";
    const char* ClassName() const override { return kClassName; }
    using List = RankingBoardList<TotalRankingSearchData, TotalRankingData, TotalRankingViewData>;

    platform::Ref<platform::Text> textRank, textTotal;
    platform::Ref<ToggleUIComponent> toggleTopRank, toggleFriendsRank, toggleLoading, toggleEmpty;
    std::vector<platform::Ref<TotalRankingPanel>> rankingPanels;
    platform::Ref<platform::RecyclingList> scroller;
    float viewSize = 50.0f;
    OrvAsset::ObjectTemplate<TotalRankingView> viewPrefab;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Without a stage, the player's current one (planet "n01" main stage 3 when there is none).
    void Set(MasterDifficultyType difficulty, MasterGameModeType gameMode, const MasterStage& stage);
    void Refresh();

    void OnClickStandard() { SelectTab(RankingTabType::Standard); }
    void OnClickChallenge() { SelectTab(RankingTabType::Challenge); }
    void OnClickEndless() { SelectTab(RankingTabType::Endless); }
    void OnClickChangeTab();
    void OnClickTopRanking();
    void OnClickFriendsRanking();
    void OnClickStageRanking();
    void OnClickClose() { RequestClose(); }

    RankingTabType Tab() const { return tab_; }
    const MasterStage& StageToOpen() const { return prevStageRankingMaster_; }
    const List& Board() const { return list_; }

protected:
    void Update() override;
    bool OnBackKey() override;

private:
    void SelectTab(RankingTabType tab);
    RankingViewType View() const;

    RankingTabType tab_ = RankingTabType::Standard;
    bool isInitialized_ = false;
    MasterStage prevStageRankingMaster_;
    List list_;
    // The list's scroll view, over `scroller`.
    RecyclingRankingScroll scroll_{scroller};
    std::vector<platform::Subscription> clicks_;
};

// On the phone stores: one button per total board, each opening the game service's own screen.
class MobileRankingPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "MobileRankingPopup";
    const char* ClassName() const override { return kClassName; }

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickStandard();
    void OnClickChallenge();
    void OnClickEndless();
    void OnClickClose() { RequestClose(); }

protected:
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
