#pragma once

#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UIComponent.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/widgets/MedalIndicator.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"

namespace platform {
class Image;
class Text;
}
class ProgressComponent;
class ToggleUIComponent;

struct LibraryPlanetViewData {
    std::string planetId;
};

// One planet row of the progress list: picture, name, the star, clear, landing, wild and medal gauges,
// the medal marks and the trophy; "???" on a black picture while the planet is locked.
class LibraryPlanetView : public platform::RecyclingCell {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> textName;
    platform::Ref<ToggleUIComponent> toggleUnlocked;
    platform::Ref<platform::Image> iconTrophy;
    platform::Ref<ProgressComponent> progressStar;
    platform::Ref<ProgressComponent> progressStandardClear;
    platform::Ref<ProgressComponent> progressLandingMission;
    platform::Ref<ProgressComponent> progressWildClear;
    platform::Ref<ProgressComponent> progressMedal;
    platform::Ref<MedalIndicator> silverMedal;
    platform::Ref<MedalIndicator> goldMedal;
    platform::Ref<MedalIndicator> platinumMedal;
    platform::Ref<MedalIndicator> diamondMedal;
    platform::Ref<ToggleUIComponent> toggleFullCompleted;

    const LibraryPlanetViewData& Data() const { return data_; }
    void SetData(const LibraryPlanetViewData& data);
    void RefreshCellView() override;

private:
    LibraryPlanetViewData data_;
    std::string nameKey_;
};

// The library's progress tab: trophy totals over the open planets, the share of modules and items seen,
// and the rows of the main or the sub planets.
class LibraryProgressWindow : public OrvAsset::UITransitionComponent {
public:
    enum class TabType : int { MainChapter = 0, SubChapter = 1 };

    platform::Ref<ProgressComponent> progressBronzeTrophy;
    platform::Ref<ProgressComponent> progressSilverTrophy;
    platform::Ref<ProgressComponent> progressGoldTrophy;
    platform::Ref<ProgressComponent> progressPlatinumTrophy;
    platform::Ref<ProgressComponent> progressDiamondTrophy;
    platform::Ref<ProgressComponent> progressModule;
    platform::Ref<ProgressComponent> progressItem;
    platform::Ref<ToggleUIComponent> toggleMainChapter;
    platform::Ref<ToggleUIComponent> toggleSubChapter;
    platform::Ref<platform::RecyclingList> scroller;
    float viewSize = 200.0f;
    OrvAsset::ObjectTemplate<LibraryPlanetView> planetViewPrefab;

    TabType Tab() const { return tab_; }
    void SetTab(TabType tab) { tab_ = tab; }
    const std::vector<LibraryPlanetViewData>& Datas() const { return datas_; }

    void Initialize();
    void Refresh();
    void OnClickMainChapter();
    void OnClickSubChapter();
    void OnClickChangeChapter();
    void OnClickStatistics();
    void CleanUp() { isInitialized_ = false; }

private:
    TabType tab_ = TabType::MainChapter;
    bool isInitialized_ = false;
    std::vector<LibraryPlanetViewData> datas_;
};
