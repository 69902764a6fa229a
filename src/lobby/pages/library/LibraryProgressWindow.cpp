/*
 * Fills the library's progress tab with totals over planets, modules and items, and with a
 * recycled list that has one row per listed planet. Refresh does the work: on its first run, or
 * after CleanUp, it sets up the list callbacks, then it recounts the totals and rebuilds datas_
 * for the current tab. The list's filler hands an entry of datas_ to a LibraryPlanetView, which
 * looks up the master data and the player's record by planet id and redraws itself. The chapter
 * buttons change tab_ and run Refresh again.
 */
#include "lobby/pages/library/LibraryProgressWindow.h"

#include <string_view>

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/LocalizationRef.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The localization key of a planet's name is this and the planet's id.
constexpr std::string_view kPlanetNamePrefix = "name_planet_";

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetProgress(const platform::Ref<ProgressComponent>& gauge, int value, int max) {
    if (ProgressComponent* g = gauge.Get()) g->Set(value, max);
}

// A missing gauge counts as not full, so a caller that accepts its absence has to test for null
// itself, as RefreshCellView does for the landing gauge.
bool AtMax(const platform::Ref<ProgressComponent>& gauge) {
    const ProgressComponent* g = gauge.Get();
    return g != nullptr && g->IsMax();
}

// Open and reachable planets are the ones the library counts and lists.
bool Listed(const MasterPlanet& planet) { return planet.IsOpen() && MasterData::IsUnlockAble(planet); }

platform::SpritePtr PlanetSprite(const std::string& id) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    return resources != nullptr ? resources->LoadPlanetSprite(id) : nullptr;
}

} // namespace

// The row keeps its own copy of the entry, so it can redraw after the window has cleared and
// rebuilt datas_.
void LibraryPlanetView::SetData(const LibraryPlanetViewData& data) {
    data_ = data;
    RefreshCellView();
}

void LibraryPlanetView::RefreshCellView() {
    const std::string& id = data_.planetId;
    const platform::SpritePtr sprite = PlanetSprite(id);
    if (platform::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
        picture->SetEnabled(sprite != nullptr);
    }
    const MasterPlanet master = MasterData::GetPlanet(id);
    const UserData* user = UserData::Data();
    const UserData::PlanetInfo info = user != nullptr ? user->GetPlanetInfo(id) : UserData::PlanetInfo{};
    if (info.ul && master.ByteBuffer()) {
        const int landings = master.TotalLandingMissionCount();
        if (ProgressComponent* landing = progressLandingMission.Get()) {
            landing->Set(info.lm, landings);
            // The gauge is hidden for a planet with no landing missions, where it would run to a
            // maximum of 0.
            landing->GetGameObject().SetActive(landings > 0);
        }
        // Undoes the black tint that a locked planet may have left on this recycled picture.
        if (platform::Image* picture = image.Get()) picture->SetColor(platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
        // Read in place, its key composed in kept room: a recycled row taking another planet allocates nothing.
        if (platform::Text* name = textName.Get()) {
            nameKey_.assign(kPlanetNamePrefix).append(id);
            name->SetText(LocalizationRef::Get(nameKey_));
        }
        SetProgress(progressStar, info.TotalStarCount(), master.TotalStarCount());
        // With 12 stages of which 2 are tutorials the gauge runs to 10, and a record of 7 clears
        // reads 5.
        const int stages = master.TotalStageCount() - master.TutorialStageCount();
        // The tutorial stages are not counted; a record behind them still reads 0.
        SetProgress(progressStandardClear, std::max(0, info.nc - master.TutorialStageCount()), stages);
        SetProgress(progressWildClear, info.hc, stages);
        const int diamond = master.DiamondTrophy();
        // The diamond threshold is the full length of the medal gauge, and the four marks below
        // are placed against that same maximum.
        SetProgress(progressMedal, info.mc, diamond);
        if (MedalIndicator* mark = silverMedal.Get()) mark->SetCount(master.SilverTrophy(), diamond);
        if (MedalIndicator* mark = goldMedal.Get()) mark->SetCount(master.GoldTrophy(), diamond);
        if (MedalIndicator* mark = platinumMedal.Get()) mark->SetCount(master.PlatinumTrophy(), diamond);
        if (MedalIndicator* mark = diamondMedal.Get()) mark->SetCount(diamond, diamond);
        const auto trophy = static_cast<TrophyType>(info.GetTrophy(master));
        if (platform::Image* icon = iconTrophy.Get()) {
            const bool shown = trophy != TrophyType::None;
            GlobalResourceManager* resources = GlobalResourceManager::Instance();
            if (shown && resources != nullptr) icon->SetSprite(resources->LoadTrophySprite(trophy));
            icon->GetGameObject().SetActive(shown);
        }
        SetToggle(toggleUnlocked, true);
    } else {
        // The gauges are not touched here and still hold the previous planet's values; the
        // completion test below relies on the unlocked toggle to ignore them.
        if (platform::Image* picture = image.Get()) picture->SetColor(platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
        if (platform::Text* name = textName.Get()) name->SetText("???");
        SetToggle(toggleUnlocked, false);
    }
    const ToggleUIComponent* unlocked = toggleUnlocked.Get();
    // A row without a landing gauge can still count as complete, while a missing gauge of the
    // other four keeps the mark off.
    const bool landingDone = progressLandingMission.Get() == nullptr || AtMax(progressLandingMission);
    SetToggle(toggleFullCompleted, unlocked != nullptr && unlocked->IsOn() && AtMax(progressStar) &&
                                       AtMax(progressStandardClear) && landingDone && AtMax(progressWildClear) &&
                                       AtMax(progressMedal));
    GetGameObject().SetActive(true);
}

// Runs from Refresh, once until CleanUp clears the flag. It puts the tab back to the main chapter,
// so a SetTab made before that Refresh does not survive it.
void LibraryProgressWindow::Initialize() {
    tab_ = TabType::MainChapter;
    platform::RecyclingList* list = scroller.Get();
    if (list == nullptr) return;
    // The callbacks hold a Ref and look the window up at each call, so they can return early when
    // it is gone.
    const platform::Ref<LibraryProgressWindow> self = this;
    list->SetCellLength(viewSize);
    list->SetCellMaker([self](platform::Transform* parent) -> platform::RecyclingCell* {
        LibraryProgressWindow* window = self.Get();
        return window != nullptr ? window->planetViewPrefab.Instantiate(parent) : nullptr;
    });
    list->SetCellFiller([self](platform::RecyclingCell& cell, int index) {
        LibraryProgressWindow* window = self.Get();
        auto* view = dynamic_cast<LibraryPlanetView*>(&cell);
        // An index outside the current datas_ leaves the cell as it was.
        if (window == nullptr || view == nullptr || index < 0 || static_cast<std::size_t>(index) >= window->datas_.size()) return;
        view->SetData(window->datas_[static_cast<std::size_t>(index)]);
    });
}

void LibraryProgressWindow::Refresh() {
    if (!isInitialized_) {
        isInitialized_ = true;
        Initialize();
    }
    const UserData* user = UserData::Data();
    int planets = 0, bronze = 0, silver = 0, gold = 0, platinum = 0, diamond = 0;
    const auto& masters = MasterData::PlanetList();
    if (masters) {
        for (const MasterPlanet& planet : *masters) {
            if (!Listed(planet)) continue;
            ++planets;
            // A planet without stages still raises the maximum but earns no trophy; its zero
            // stages would otherwise pass the stage half of the bronze test.
            if (planet.TotalStageCount() <= 0) continue;
            const UserData::PlanetInfo info =
                user != nullptr ? user->GetPlanetInfo(planet.Id().value_or(std::string())) : UserData::PlanetInfo{};
            // The tests are separate, not a chain, so a higher trophy also counts in the lower
            // ones: with thresholds of 10, 20, 30 and 40, an mc of 25 adds to silver and gold.
            // Bronze stands apart and needs all stages, tutorials included, and all landing
            // missions.
            if (info.mc >= planet.DiamondTrophy()) ++diamond;
            if (info.mc >= planet.PlatinumTrophy()) ++platinum;
            if (info.mc >= planet.GoldTrophy()) ++gold;
            if (info.mc >= planet.SilverTrophy()) ++silver;
            if (info.nc >= planet.TotalStageCount() && info.lm >= planet.TotalLandingMissionCount()) ++bronze;
        }
    }
    SetProgress(progressBronzeTrophy, bronze, planets);
    SetProgress(progressSilverTrophy, silver, planets);
    SetProgress(progressGoldTrophy, gold, planets);
    SetProgress(progressPlatinumTrophy, platinum, planets);
    SetProgress(progressDiamondTrophy, diamond, planets);
    int modules = 0, seenModules = 0, items = 0, seenItems = 0;
    if (const auto& list = MasterData::ModuleList()) {
        for (const MasterModule& module : *list) {
            ++modules;
            if (user != nullptr && user->IsSeenModule(module.Id().value_or(std::string()))) ++seenModules;
        }
    }
    if (const auto& list = MasterData::ItemList()) {
        for (const MasterItem& item : *list) {
            ++items;
            if (user != nullptr && user->IsSeenItem(item.Id().value_or(std::string()))) ++seenItems;
        }
    }
    SetProgress(progressModule, seenModules, modules);
    SetProgress(progressItem, seenItems, items);

    datas_.clear();
    if (tab_ == TabType::MainChapter || tab_ == TabType::SubChapter) {
        const bool main = tab_ == TabType::MainChapter;
        SetToggle(toggleMainChapter, main);
        SetToggle(toggleSubChapter, !main);
        const MasterPlayContentsType wanted = main ? MasterPlayContentsType::Main : MasterPlayContentsType::Sub;
        if (masters) {
            for (const MasterPlanet& planet : *masters) {
                if (Listed(planet) && planet.ContentsType() == wanted) datas_.push_back({planet.Id().value_or(std::string())});
            }
        }
    }
    if (platform::RecyclingList* list = scroller.Get()) {
        // Comes after datas_ is filled, because the filler reads datas_ by index up to this count.
        list->SetCount(static_cast<int>(datas_.size()));
    }
}

void LibraryProgressWindow::OnClickMainChapter() {
    tab_ = TabType::MainChapter;
    Refresh();
}

void LibraryProgressWindow::OnClickSubChapter() {
    tab_ = TabType::SubChapter;
    Refresh();
}

// Flips between the two chapters, and Refresh then brings the toggles and rows in line with tab_.
void LibraryProgressWindow::OnClickChangeChapter() {
    tab_ = tab_ == TabType::MainChapter ? TabType::SubChapter : TabType::MainChapter;
    Refresh();
}

void LibraryProgressWindow::OnClickStatistics() { Common::OpenUnderDev(); }
