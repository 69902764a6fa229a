/*
 * Declares the leaderboard popup for a single stage, along with the tab panels and list rows it is
 * built from. The popup keeps the stage and the selected tab, and its board list holds the rows as
 * StageRankingViewData. Each row view owns a copy of its data, which doubles as the status
 * provider behind the deck icons. TotalRankingPopup opens this popup and calls Set with a game
 * mode and a stage straight after creation.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "masterdata/MasterStageTables.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "popups/ranking/RankingBoardList.h"
#include "popups/ranking/RecyclingRankingScroll.h"
#include "popups/ranking/StageRankingViewData.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

// Only Refs to the icon components appear in this header, so forward declarations are enough here;
// code that uses their members must include their headers.
class IconBuildingComponent;
class IconSkillComponent;
class IconItemComponent;

// The three boards a stage has, one per tab.
enum class RankingTabType : std::int32_t { Standard = 0, Challenge = 1, Endless = 2 };
// A tab stands for a pair of game mode and difficulty. GameModeOf and DifficultyOf are used
// together to build a search, while TabOf goes back from the mode alone, so a difficulty plays no
// part in choosing the tab.
MasterGameModeType GameModeOf(RankingTabType tab);
MasterDifficultyType DifficultyOf(RankingTabType tab);
RankingTabType TabOf(MasterGameModeType mode);

// A tab's panel: whether the stage has that board, whether it is shown, and the player's own best.
class StageRankingPanel : public platform::Component {
public:
    // Identifies the board this panel stands for. A panel whose layout sets no other value counts
    // as Standard.
    RankingTabType tab = RankingTabType::Standard;
    platform::Ref<ToggleUIComponent> toggleEnabled;
    platform::Ref<ToggleUIComponent> toggleSelected;
    platform::Ref<platform::Text> textScore;
    std::vector<platform::Ref<ToggleUIComponent>> toggleChallengeModes;
    std::vector<platform::Ref<platform::Image>> imageChallengeModes;

    void Set(const MasterStage& stage);
    bool IsEnabled() const;
    bool IsSelected() const;
    void SetSelected(bool value);
};

// One row of the stage list: an entry with its deck, or a loading placeholder.
class StageRankingView : public platform::RecyclingCell {
public:
    platform::Ref<ToggleUIComponent> toggleLoadingIndicator;
    platform::Ref<platform::Image> background;
    // The fourth number is opacity: an ordinary row gets a faint 0.06 white tint, while the
    // player's own row and friends' rows use 0.45 and 0.4 to stand out.
    platform::Color colorCell{1, 1, 1, 0.06f}, colorMe{0.2f, 0.45f, 0.75f, 0.45f}, colorFriends{0.3f, 0.6f, 0.35f, 0.4f};
    platform::Ref<platform::Image> imageRank;
    platform::SpritePtr spriteRank1, spriteRank2, spriteRank3;
    platform::Color colorRank10{1, 0.8f, 0.25f, 1}, colorRank100{0.7f, 0.85f, 1, 1}, colorRankEtc{1, 1, 1, 1};
    platform::Ref<platform::Text> textRank;
    platform::Ref<platform::Image> avatar;
    platform::SpritePtr defaultAvatar;
    platform::Ref<ToggleUIComponent> toggleAvatarLoading;
    platform::Ref<platform::Text> textUserName;
    platform::Ref<platform::Text> textUserLevel;
    platform::Ref<platform::Image> imageLevelFrame;
    platform::SpritePtr spriteLevelFrameDefault, spriteLevelFrameGold;
    platform::Ref<platform::Text> textScore;
    platform::Ref<ToggleUIComponent> toggleChallengeMode;
    std::vector<platform::Ref<platform::Image>> imageChallengeModes;
    // These icon vectors are sized at run time, whereas a decoded deck has fixed room for 12
    // buildings, 3 skills and 3 items. The provider answers an index beyond those with an empty
    // record.
    std::vector<platform::Ref<IconBuildingComponent>> buildings;
    std::vector<platform::Ref<IconSkillComponent>> skills;
    std::vector<platform::Ref<IconItemComponent>> items;
    // One text for each tech group that StageRankingViewData::Deck counts separately.
    platform::Ref<platform::Text> textTechAttack, textTechDefense, textTechBuild, textTechSupport;

    void SetData(const StageRankingViewData& data);
    void RefreshCellView() override;
    void OnClickTech();
    // Returns a reference into the row, not a copy, so a caller must not keep it longer than the
    // row itself.
    const StageRankingViewData& Data() const { return data_; }

    std::vector<platform::Subscription> clicks;

private:
    // The icons ask it for the row's deck, so it lives as long as the row.
    StageRankingViewData data_;
    bool isAvatarWait_ = false;
};

// The leaderboard of one stage: a tab per board, the rows around the player, the top or the friends,
// loading further pages at either end.
class StageRankingPopup : public OverlayPopup {
public:
    // The constant serves both static use and the virtual ClassName, so the two cannot drift
    // apart.
    static constexpr const char* kClassName = "StageRankingPopup";
    const char* ClassName() const override { return kClassName; }
    using List = RankingBoardList<StageRankingSearchData, StageRankingData, StageRankingViewData>;

    platform::Ref<platform::Text> textStage, textRank, textTotal;
    platform::Ref<ToggleUIComponent> togglePrevious, toggleNext, toggleTopRank, toggleFriendsRank, toggleLoading,
        toggleEmpty;
    std::vector<platform::Ref<StageRankingPanel>> rankingPanels;
    // Must stay declared above scroll_, whose initialiser takes it: members are constructed in
    // declaration order, so swapping them would pass a Ref that does not exist yet.
    platform::Ref<platform::RecyclingList> scroller;
    float viewSize = 50.0f;
    OrvAsset::ObjectTemplate<StageRankingView> viewPrefab;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(MasterDifficultyType difficulty, MasterGameModeType gameMode, const MasterStage& stage);
    void Set(const MasterStage& stage);
    void Refresh();

    // The three tab handlers differ only in the tab they pass on to SelectTab.
    void OnClickStandard() { SelectTab(RankingTabType::Standard); }
    void OnClickChallenge() { SelectTab(RankingTabType::Challenge); }
    void OnClickEndless() { SelectTab(RankingTabType::Endless); }
    void OnClickChangeTab();
    void OnClickTopRanking();
    void OnClickFriendsRanking();
    void OnClickPrevious();
    void OnClickNext();
    void OnClickTotalRanking();
    void OnClickClose() { RequestClose(); }

    RankingTabType Tab() const { return tab_; }
    // Refers to the popup's own stage, so what the caller sees changes if the popup is set to
    // another one.
    const MasterStage& Stage() const { return master_; }
    StageRankingSearchData SearchData() const;
    const List& Board() const { return list_; }

protected:
    void Awake() override;
    void Update() override;
    bool OnBackKey() override;

private:
    void SelectTab(RankingTabType tab);
    void ShowLabels();
    RankingViewType View() const;

    // Matches the default of StageRankingPanel::tab, so an unconfigured panel and a new popup
    // agree on Standard.
    RankingTabType tab_ = RankingTabType::Standard;
    bool isInitialized_ = false;
    // Default-constructed until a stage is assigned, and Stage() hands it out in that state too.
    MasterStage master_;
    List list_;
    // The list's scroll view, over `scroller`.
    RecyclingRankingScroll scroll_{scroller};
    std::vector<platform::Subscription> clicks_;
};
