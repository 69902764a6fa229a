/*
 * Fills the encyclopedia's four tabs from the master data and shows a clicked entry in its
 * information panel. Refresh leads into each tab: it builds the tab's data on the first visit,
 * shows its list, and resets marks and panels. The chapter tabs use flat lists in which each row
 * takes rowSize places, read through a PlanetScroller; the module and item tabs give their rows a
 * whole catalogue and an offset. A click fills the panel, stores the element's id in selected_ and
 * redraws the list, whose icons read selected_ through a function. CleanUp makes the next Refresh
 * build again.
 */
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "lobby/icons/IconComponentRow.h"
#include "lobby/pages/library/EncyclopediaTitleViews.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Window = LibraryEncyclopediaWindow;
using ContentsType = UserDataRecords::ContentsType;

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

template <class T> void ActivatePart(const platform::Ref<T>& part, bool active) {
    if (T* p = part.Get()) p->GetGameObject().SetActive(active);
}

// Without player data everything counts as locked.
bool Unlocked(ContentsType contents) {
    const UserData* user = UserData::Data();
    return user != nullptr && user->IsUnlockedContents(contents);
}

// Empty places up to the next row boundary.
void PadRow(Window::PlanetViewList& list, int rowSize) {
    // Guards the modulo below against a division by zero. With rowSize 4, a list of 6 entries gets
    // two null places and ends at 8; a list of 8 gets none.
    if (rowSize <= 0) return;
    while (list.size() % static_cast<size_t>(rowSize) != 0) list.emplace_back();
}

// A row of its own: the entry, then rowSize - 1 empty places.
void AddFullRow(Window::PlanetViewList& list, std::unique_ptr<Window::PlanetViewData> entry, int rowSize) {
    // The list must already end on a row boundary, as a row's kind is read from its first place.
    // With rowSize 4 the entry is followed by three null places.
    list.push_back(std::move(entry));
    for (int i = 1; i < rowSize; ++i) list.emplace_back();
}

// Wraps each record in an entry of the given class, then fills up the last row, so that whatever
// is added next starts on a row of its own.
template <class Entry, class Row> void AddRecords(Window::PlanetViewList& list, const std::vector<Row>& rows, int rowSize) {
    for (const Row& row : rows) {
        auto entry = std::make_unique<Entry>();
        entry->data = row;
        list.push_back(std::move(entry));
    }
    PadRow(list, rowSize);
}

template <class Row> void SortByIndex(std::vector<Row>& rows) {
    // Stable, so records with the same index stay in master order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Index() < b.Index(); });
}

// The catalogue's display record of a master module or item: its id only, never new.
template <class Info> Info CatalogueEntry(const std::string& id) {
    Info info;
    info.id = id;
    info.nt = true;
    return info;
}

// A display record for every master row, by grade, then by index (both read once per row).
template <class Info, class List> std::vector<Info> Catalogue(const List& rows) {
    struct Keyed {
        int grade;
        std::int32_t index;
        Info info;
    };
    std::vector<Keyed> keyed;
    // A table that is not loaded gives an empty catalogue.
    if (rows) {
        keyed.reserve(rows->size());
        for (const auto& row : *rows) {
            keyed.push_back({static_cast<int>(row.Grade()), row.Index(), CatalogueEntry<Info>(row.Id().value_or(std::string()))});
        }
    }
    // Grade decides before index: grade 1 with index 9 comes before grade 2 with index 1. Rows
    // equal in both keep their master order, as the sort is stable.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.grade != b.grade ? a.grade < b.grade : a.index < b.index;
    });
    std::vector<Info> infos;
    infos.reserve(keyed.size());
    for (Keyed& entry : keyed) infos.push_back(std::move(entry.info));
    return infos;
}

// The rows of a table that pass the filter, by their planet id, each planet's in master order.
template <class Row, class List, class Filter>
std::unordered_map<std::string, std::vector<Row>> ByPlanet(const List& rows, Filter filter) {
    std::unordered_map<std::string, std::vector<Row>> byPlanet;
    if (!rows) return byPlanet;
    for (const Row& row : *rows) {
        // Passing nullptr means no filter. The test is made at compile time, because a call on a
        // nullptr would not compile even if it were never reached.
        if constexpr (!std::is_null_pointer_v<Filter>) {
            if (!filter(row)) continue;
        }
        byPlanet[row.PlanetId().value_or(std::string())].push_back(row);
    }
    return byPlanet;
}

// Null for an empty place as well as for an entry of another class, since dynamic_cast passes null
// through.
template <class Row> const Row* RecordOf(const Window::PlanetViewData* entry) { return dynamic_cast<const Row*>(entry); }

} // namespace

// The kind follows from the entry's class and is not stored with it. An empty place gives None,
// and so does an entry of a class not tested here, so a new entry class needs a test of its own to
// be shown.
Window::RowKind Window::KindOf(const PlanetViewData* entry) {
    if (entry == nullptr) return RowKind::None;
    if (dynamic_cast<const PlanetTitleViewData*>(entry)) return RowKind::Title;
    if (dynamic_cast<const PlanetSubTitleViewData*>(entry)) return RowKind::SubTitle;
    if (dynamic_cast<const PlanetMonsterViewData*>(entry)) return RowKind::Monster;
    if (dynamic_cast<const PlanetFieldObjectViewData*>(entry)) return RowKind::FieldObject;
    if (dynamic_cast<const PlanetSpecialProductViewData*>(entry)) return RowKind::SpecialProduct;
    if (dynamic_cast<const PlanetStagePropertyViewData*>(entry)) return RowKind::StageProperty;
    return RowKind::None;
}

// Chapter lists ----------------------------------------------------------------------------------

int Window::PlanetScroller::Count() const {
    const int rowSize = window_.rowSize;
    if (rowSize <= 0) return 0;
    // Rounds up, so that a last row that is not full still counts: 9 places with rowSize 4 give (9
    // + 3) / 4 = 3 rows.
    return (static_cast<int>(datas_.size()) + rowSize - 1) / rowSize;
}

Window::RowKind Window::PlanetScroller::Kind(int row) const {
    // The first place of a row decides for the whole row: row 2 with rowSize 4 is judged by place
    // 8. A negative row becomes a huge number in the cast, so the sign is tested on the original
    // value.
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(std::max(0, window_.rowSize));
    return row >= 0 && first < datas_.size() ? KindOf(datas_[first].get()) : RowKind::None;
}

float Window::PlanetScroller::Height(int row) const {
    const RowKind kind = Kind(row);
    // Rows without a kind take no space. The other heights come from the window's table, which
    // must have been measured before the list asks.
    return kind == RowKind::None ? 0.0f : window_.rowHeights_[static_cast<size_t>(kind)];
}

// Connects the list to this scroller. The callbacks hold a bare pointer to it, so the list must
// not call them once the scroller has been destroyed.
void Window::PlanetScroller::Attach(platform::RecyclingList& list) {
    list.SetCellKinds([this](int row) { return static_cast<int>(Kind(row)); });
    list.SetCellLengths([this](int row) { return Height(row); });
    // The number given to each maker is the number that the kinds callback returns for a row,
    // which is how a row finds the maker of its cell.
    for (int kind = 0; kind < kRowKinds; ++kind) {
        list.SetCellMaker(kind, [this, kind](platform::Transform* parent) { return Make(static_cast<RowKind>(kind), parent); });
    }
    list.SetCellFiller([this](platform::RecyclingCell& cell, int row) { Fill(cell, row); });
}

platform::RecyclingCell* Window::PlanetScroller::Make(RowKind kind, platform::Transform* parent) {
    switch (kind) {
    case RowKind::Title: return window_.titleViewPrefab.Instantiate(parent);
    case RowKind::SubTitle: return window_.subTitleViewPrefab.Instantiate(parent);
    case RowKind::None: return nullptr;
    default: break;
    }
    // The four icon kinds share one row class and differ only in the template. The last branch
    // takes any kind not named before it, so a new icon kind has to be added here or it would get
    // the stage property's template.
    const OrvAsset::ObjectTemplate<IconComponentRow>* prefab = kind == RowKind::Monster       ? &window_.monsterRowPrefab
                                                               : kind == RowKind::FieldObject ? &window_.fieldObjectRowPrefab
                                                               : kind == RowKind::SpecialProduct ? &window_.specialObjectRowPrefab
                                                                                                  : &window_.stagePropertyRowPrefab;
    IconComponentRow* row = prefab->Instantiate(parent);
    if (row != nullptr) window_.HookRow(*row);
    return row;
}

void Window::PlanetScroller::Fill(platform::RecyclingCell& cell, int row) {
    const int rowSize = window_.rowSize;
    if (rowSize <= 0) return;
    // Row 3 with rowSize 4 starts at place 12.
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(rowSize);
    if (first >= datas_.size()) return;
    const PlanetViewData* head = datas_[first].get();
    // The cell's class tells which drawing applies. Heading rows need only the first place, since
    // the rest of their row is padding.
    if (auto* title = dynamic_cast<EncyclopediaPlanetTitleView*>(&cell)) {
        title->SetData(head);
        return;
    }
    if (auto* heading = dynamic_cast<EncyclopediaPlanetSubTitleView*>(&cell)) {
        heading->SetData(head);
        return;
    }
    auto* icons = dynamic_cast<IconComponentRow*>(&cell);
    if (icons == nullptr) return;
    const size_t end = std::min(datas_.size(), first + static_cast<size_t>(rowSize));
    // Gathers this row's records in a member vector that is emptied and filled again on each call.
    // The tag is a null pointer that is never read; its type alone names the entry class to look
    // for. Padding and records without a buffer are skipped, so a last row with 2 entries out of 4
    // places hands over 2 records.
    const auto collect = [&](auto& records, auto tag) {
        using Entry = std::remove_pointer_t<decltype(tag)>;
        records.clear();
        for (size_t i = first; i < end; ++i) {
            const Entry* entry = RecordOf<Entry>(datas_[i].get());
            if (entry != nullptr && entry->data.ByteBuffer() != nullptr) records.push_back(entry->data);
        }
    };
    // A function rather than the value, so that an icon asking later gets the selection of that
    // moment.
    const IconComponentRow::SelectedFunction selected = [this] { return window_.selected_; };
    switch (Kind(row)) {
    case RowKind::Monster:
        collect(monsterDatas_, static_cast<PlanetMonsterViewData*>(nullptr));
        // The offset is 0 because the vector holds this row's records alone, unlike the
        // catalogues, where the whole list is passed.
        icons->SetData(monsterDatas_, 0, selected);
        break;
    case RowKind::FieldObject:
        collect(fieldObjectDatas_, static_cast<PlanetFieldObjectViewData*>(nullptr));
        icons->SetData(fieldObjectDatas_, 0, selected);
        break;
    case RowKind::SpecialProduct:
        collect(specialProductDatas_, static_cast<PlanetSpecialProductViewData*>(nullptr));
        icons->SetData(specialProductDatas_, 0, selected);
        break;
    case RowKind::StageProperty:
        collect(stagePropertyDatas_, static_cast<PlanetStagePropertyViewData*>(nullptr));
        icons->SetData(stagePropertyDatas_, 0, selected);
        break;
    default: break;
    }
}

// The window -------------------------------------------------------------------------------------

void Window::HookRow(IconComponentRow& row) {
    // A row is made once and kept by its list, so one subscription per row and kind is enough.
    const platform::Ref<Window> self = this;
    // All the icon kinds are hooked whatever the row will show, because the same row class also
    // serves the module and item lists. The handlers go through a Ref, so a click after the window
    // is gone does nothing.
    rowClicks_.push_back(row.OnClickMonster().Subscribe([self](IconMonsterComponent* icon) {
        if (Window* window = self.Get()) window->OnClickMonster(icon);
    }));
    rowClicks_.push_back(row.OnClickFieldObject().Subscribe([self](IconFieldObjectComponent* icon) {
        if (Window* window = self.Get()) window->OnClickFieldObject(icon);
    }));
    rowClicks_.push_back(row.OnClickSpecialProduct().Subscribe([self](IconSpecialProductComponent* icon) {
        if (Window* window = self.Get()) window->OnClickSpecialProduct(icon);
    }));
    rowClicks_.push_back(row.OnClickStageProperty().Subscribe([self](IconStagePropertyComponent* icon) {
        if (Window* window = self.Get()) window->OnClickStageProperty(icon);
    }));
    rowClicks_.push_back(row.OnClickModule().Subscribe([self](IconModuleComponent* icon) {
        if (Window* window = self.Get()) window->OnClickModule(icon);
    }));
    rowClicks_.push_back(row.OnClickItem().Subscribe([self](IconItemComponent* icon) {
        if (Window* window = self.Get()) window->OnClickItem(icon);
    }));
}

// Makes one instance under the window, reads its rect and destroys it immediately, so that no
// spare row stays behind in the window. A template that cannot be made measures 0, and its rows
// then take no space.
template <class T> float Window::MeasureHeight(const OrvAsset::ObjectTemplate<T>& prefab) {
    T* made = prefab.Instantiate(&GetTransform());
    if (made == nullptr) return 0.0f;
    const float height = platform::RectTransform::Of(made->GetGameObject()).GetRect().height;
    platform::Object::DestroyImmediate(&made->GetGameObject());
    return height;
}

// Builds both chapter lists in one pass, since each planet goes to one or the other. The first
// visit to either tab therefore prepares both.
void Window::InitializeChapterTabs() {
    const UserData* user = UserData::Data();
    const MasterDifficultyType difficulty = user != nullptr ? user->Difficulty() : MasterDifficultyType::Normal;
    // The monster panel starts on the page of the player's difficulty, or of Normal when there is
    // no player data.
    if (InformationMonsterPanel* panel = informationMonsterPanel.Get()) panel->Initialize(InformationMonsterPanel::GetPageIndex(difficulty));
    if (InformationFieldObjectPanel* panel = informationFieldObjectPanel.Get()) panel->Initialize(0);
    if (InformationStagePropertyPanel* panel = informationStagePropertyPanel.Get()) panel->Initialize(0);
    // Emptied first, because after CleanUp this runs again and would otherwise append the planets
    // a second time.
    mainChapterDatas_.clear();
    subChapterDatas_.clear();
    // At least 1, so that the places can be laid out. With a rowSize of zero or less the scrollers
    // still count no rows.
    const int size = std::max(1, rowSize);
    // One walk over each table, by planet, rather than one per planet.
    const auto monsters = ByPlanet<MasterMonster>(MasterData::MonsterList(), [](const MasterMonster& m) { return m.Type() != MasterUnitType::Boss; });
    // Taken whole, while the monsters above leave out the bosses.
    const auto objects = ByPlanet<MasterFieldObject>(MasterData::FieldObjectList(), nullptr);
    const auto properties = ByPlanet<MasterStageProperty>(MasterData::StagePropertyList(), nullptr);
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) {
            // A planet that is closed or cannot be unlocked gets no row at all. One that the
            // player has merely not reached stays in the list, and its title row hides the name
            // and picture.
            if (!planet.IsOpen() || !MasterData::IsUnlockAble(planet)) continue;
            // Anything that is not a main planet goes with the sub chapter.
            PlanetViewList& list = planet.ContentsType() == MasterPlayContentsType::Main ? mainChapterDatas_ : subChapterDatas_;
            const std::string id = planet.Id().value_or(std::string());
            auto title = std::make_unique<PlanetTitleViewData>();
            title->data = planet;
            AddFullRow(list, std::move(title), size);
            // Monsters follow the title directly, without a heading of their own.
            if (const auto found = monsters.find(id); found != monsters.end()) {
                // A copy, because the sort works in place and the map is const.
                std::vector<MasterMonster> sorted = found->second;
                SortByIndex(sorted);
                AddRecords<PlanetMonsterViewData>(list, sorted, size);
            }
            if (const auto found = objects.find(id); found != objects.end()) {
                std::vector<MasterFieldObject> sorted = found->second;
                SortByIndex(sorted);
                // Made only when the planet has field objects, so no heading stands over an empty
                // section.
                auto heading = std::make_unique<PlanetSubTitleViewData>();
                heading->textKey = "field_object";
                AddFullRow(list, std::move(heading), size);
                AddRecords<PlanetFieldObjectViewData>(list, sorted, size);
            }
            if (const auto found = properties.find(id); found != properties.end()) {
                auto heading = std::make_unique<PlanetSubTitleViewData>();
                heading->textKey = "stage_property";
                AddFullRow(list, std::move(heading), size);
                // Passed on unsorted: stage properties keep the master order, unlike the monsters
                // and field objects.
                AddRecords<PlanetStagePropertyViewData>(list, found->second, size);
            }
        }
    }
    if (!rowsMeasured_) {
        // The templates do not change while the program runs: measured once.
        rowsMeasured_ = true;
        // Stored under the kind's number, as Height reads it. CleanUp does not clear
        // rowsMeasured_, so a rebuild uses these heights again.
        rowHeights_[static_cast<size_t>(RowKind::Title)] = MeasureHeight(titleViewPrefab);
        rowHeights_[static_cast<size_t>(RowKind::SubTitle)] = MeasureHeight(subTitleViewPrefab);
        rowHeights_[static_cast<size_t>(RowKind::Monster)] = MeasureHeight(monsterRowPrefab);
        rowHeights_[static_cast<size_t>(RowKind::FieldObject)] = MeasureHeight(fieldObjectRowPrefab);
        rowHeights_[static_cast<size_t>(RowKind::SpecialProduct)] = MeasureHeight(specialObjectRowPrefab);
        rowHeights_[static_cast<size_t>(RowKind::StageProperty)] = MeasureHeight(stagePropertyRowPrefab);
    }
    // Made once the lists are filled and the heights known, because attaching and counting below
    // depend on both.
    mainScroller_ = std::make_unique<PlanetScroller>(*this, mainChapterDatas_);
    subScroller_ = std::make_unique<PlanetScroller>(*this, subChapterDatas_);
    if (platform::RecyclingList* list = scrollerMainChapter.Get()) {
        // The callbacks go in before the count, so that the list can already ask for kinds,
        // heights and cells when it learns of its rows.
        mainScroller_->Attach(*list);
        list->SetCount(mainScroller_->Count());
    }
    if (platform::RecyclingList* list = scrollerSubChapter.Get()) {
        subScroller_->Attach(*list);
        list->SetCount(subScroller_->Count());
    }
}

// Sets up a list whose rows are all of one kind and length, so a single maker and filler will do.
// The template and the entries are captured by reference and must be members of this window; the
// callbacks check that the window still exists before they touch either.
template <class T>
void Window::AttachCatalogue(platform::RecyclingList* list, const OrvAsset::ObjectTemplate<IconComponentRow>& prefab, const std::vector<T>& datas) {
    if (list == nullptr) return;
    const platform::Ref<Window> self = this;
    list->SetCellLength(viewSize);
    list->SetCellMaker([self, &prefab](platform::Transform* parent) -> platform::RecyclingCell* {
        Window* window = self.Get();
        IconComponentRow* row = window != nullptr ? prefab.Instantiate(parent) : nullptr;
        if (row != nullptr) window->HookRow(*row);
        return row;
    });
    list->SetCellFiller([self, &datas](platform::RecyclingCell& cell, int row) {
        Window* window = self.Get();
        auto* icons = dynamic_cast<IconComponentRow*>(&cell);
        if (window == nullptr || icons == nullptr) return;
        const platform::Ref<Window> owner = window;
        // The row gets the whole catalogue and the offset of its first entry: row 2 with rowSize 5
        // starts at entry 10.
        icons->SetData(datas, row * window->rowSize, [owner] {
            const Window* shown = owner.Get();
            return shown != nullptr ? shown->selected_ : std::nullopt;
        });
    });
}

void Window::InitializeModuleTab() {
    if (InformationModulePanel* panel = informationModulePanel.Get()) panel->Initialize(0);
    // Assigned to the same member on a rebuild, as the list's filler refers to that vector.
    moduleDatas_ = Catalogue<UserDataRecords::ModuleInfo>(MasterData::ModuleList());
    AttachCatalogue(scrollerModule.Get(), moduleRowPrefab, moduleDatas_);
}

void Window::InitializeItemTab() {
    if (InformationItemPanel* panel = informationItemPanel.Get()) panel->Initialize(0);
    // Every master item is listed, seen or not; Refresh counts the seen ones.
    itemDatas_ = Catalogue<UserDataRecords::ItemInfo>(MasterData::ItemList());
    AttachCatalogue(scrollerItem.Get(), itemRowPrefab, itemDatas_);
}

// Shows the given list and hides the others. Null matches none of them, so a tab whose list is
// missing shows no list rather than the previous tab's.
void Window::ShowLists(const platform::RecyclingList* shown) {
    for (const auto* ref : {&scrollerMainChapter, &scrollerSubChapter, &scrollerModule, &scrollerItem}) {
        if (platform::RecyclingList* list = ref->Get()) list->GetGameObject().SetActive(list == shown);
    }
}

// Shows one of the four planet panels, or none for null. The module and item panels are not
// handled here, as Refresh switches those with the tab.
void Window::ShowPlanetPanel(const platform::Component* shown) {
    const auto show = [shown](platform::Component* panel) {
        if (panel != nullptr) panel->GetGameObject().SetActive(panel == shown);
    };
    show(informationMonsterPanel.Get());
    show(informationFieldObjectPanel.Get());
    show(informationSpecialProductPanel.Get());
    show(informationStagePropertyPanel.Get());
}

void Window::SetTabMarks(TabType tab) {
    SetToggle(toggleMainChapterTab, tab == TabType::MainChapter);
    SetToggle(toggleSubChapterTab, tab == TabType::SubChapter);
    SetToggle(toggleModuleTab, tab == TabType::Module);
    SetToggle(toggleItemTab, tab == TabType::Item);
}

void Window::SelectFirstIconRow(platform::RecyclingList* list) {
    if (list == nullptr) return;
    // The shown cells are the ones in view; the first icon row among them by index.
    IconComponentRow* first = nullptr;
    for (const auto& cell : list->Cells()) {
        auto* row = dynamic_cast<IconComponentRow*>(cell.Get());
        // Heading rows fail the cast and are passed over, as are cells that are inactive or have
        // no row.
        if (row == nullptr || row->DataIndex() < 0 || !row->GetGameObject().ActiveSelf()) continue;
        // The order of the cells is not relied on: for rows 5, 3 and 4 the search ends with row 3.
        if (first == nullptr || row->DataIndex() < first->DataIndex()) first = row;
    }
    if (first != nullptr) first->SelectButton(0);
}

// Brings the whole window in line with tab_. Calling it again on the same tab does not build the
// data a second time, but it does close the planet panels and select the first visible icon again.
void Window::Refresh() {
    if (!isInitialized_) {
        isInitialized_ = true;
        // The first call, and the first after CleanUp, opens the main chapter; later calls keep
        // the current tab.
        tab_ = TabType::MainChapter;
    }
    switch (tab_) {
    case TabType::MainChapter:
    case TabType::SubChapter: {
        if (!isInitializedChapterTab_) {
            isInitializedChapterTab_ = true;
            InitializeChapterTabs();
        }
        const bool main = tab_ == TabType::MainChapter;
        platform::RecyclingList* list = (main ? scrollerMainChapter : scrollerSubChapter).Get();
        const PlanetScroller* scroller = (main ? mainScroller_ : subScroller_).get();
        ShowLists(list);
        if (list != nullptr && scroller != nullptr) list->SetCount(scroller->Count());
        SetTabMarks(tab_);
        // The chapters have no progress count, so one left by the module or item tab is cleared.
        if (platform::Text* text = textProgress.Get()) text->SetText(std::string());
        SetToggle(toggleCollection, false);
        ShowPlanetPanel(nullptr);
        ActivatePart(informationModulePanel, false);
        ActivatePart(informationItemPanel, false);
        // The sub chapter stays covered until the player travels there.
        const bool covered = !main && !Unlocked(ContentsType::DimensionTravel);
        SetToggle(toggleEmpty, covered);
        // Comes after the panels are hidden, since hiding them later would also close a panel that
        // the selection opens. A covered list gets no selection.
        if (!covered) SelectFirstIconRow(list);
        break;
    }
    case TabType::Module:
    case TabType::Item: {
        const bool modules = tab_ == TabType::Module;
        // Each catalogue waits for its own first visit, while the two chapters are built together.
        if (modules && !isInitializedModuleTab_) {
            isInitializedModuleTab_ = true;
            InitializeModuleTab();
        }
        if (!modules && !isInitializedItemTab_) {
            isInitializedItemTab_ = true;
            InitializeItemTab();
        }
        platform::RecyclingList* list = (modules ? scrollerModule : scrollerItem).Get();
        ShowLists(list);
        const int entries = static_cast<int>(modules ? moduleDatas_.size() : itemDatas_.size());
        // Rounds up like the chapter lists: 11 entries with rowSize 5 make (11 + 4) / 5 = 3 rows.
        // The test keeps a rowSize of zero from dividing.
        if (list != nullptr) list->SetCount(rowSize > 0 ? (entries + rowSize - 1) / rowSize : 0);
        SetToggle(toggleEmpty, false);
        SetTabMarks(tab_);
        const UserData* user = UserData::Data();
        // Counted again on each refresh, because the seen marks belong to the player's data and
        // can change between visits. Without player data the count stays 0.
        int seen = 0;
        if (modules) {
            for (const auto& entry : moduleDatas_) seen += user != nullptr && user->IsSeenModule(entry.id) ? 1 : 0;
        } else {
            for (const auto& entry : itemDatas_) seen += user != nullptr && user->IsSeenItem(entry.id) ? 1 : 0;
        }
        SetProgress(seen, entries);
        SetToggle(toggleCollection, true);
        ShowPlanetPanel(nullptr);
        ActivatePart(informationModulePanel, modules);
        ActivatePart(informationItemPanel, !modules);
        SelectFirstIconRow(list);
        break;
    }
    }
    // Placed after the switch, so the lock marks are brought up to date whichever tab is open.
    SetToggle(toggleModuleLock, !Unlocked(ContentsType::Module));
    SetToggle(toggleItemLock, !Unlocked(ContentsType::Item));
}

void Window::OnClickMainChapter() {
    tab_ = TabType::MainChapter;
    Refresh();
}

void Window::OnClickSubChapter() {
    // There is no unlock check here: the tab opens in any case, and Refresh covers it while it is
    // locked.
    tab_ = TabType::SubChapter;
    Refresh();
}

void Window::OnClickModule() {
    const UserData* user = UserData::Data();
    // Checked before tab_ changes, so a refused click leaves the current tab and its list in
    // place.
    if (user == nullptr || !user->CheckUnlockContents(ContentsType::Module)) return;
    tab_ = TabType::Module;
    Refresh();
}

void Window::OnClickItem() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !user->CheckUnlockContents(ContentsType::Item)) return;
    tab_ = TabType::Item;
    Refresh();
}

// Steps through the tabs by calling the tab buttons' own handlers, so the unlock checks for
// modules and items apply here too.
void Window::OnClickChangeTab() {
    switch (tab_) {
    case TabType::MainChapter: OnClickSubChapter(); break;
    case TabType::SubChapter: OnClickModule(); break;
    case TabType::Module: OnClickItem(); break;
    case TabType::Item: OnClickMainChapter(); break;
    }
}

void Window::OnClickMonster(IconMonsterComponent* icon) {
    InformationMonsterPanel* panel = informationMonsterPanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    // The panel's current upgrade and difficulty are passed back to it, so that they carry over
    // from one monster to the next.
    panel->Set(nullptr, *icon->Data(), panel->Upgrade(), panel->Difficulty());
    ShowPlanetPanel(panel);
    OnSelectComponent(icon);
}

void Window::OnClickFieldObject(IconFieldObjectComponent* icon) {
    InformationFieldObjectPanel* panel = informationFieldObjectPanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    // Fixed values here, where the monster panel keeps its own.
    panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowPlanetPanel(panel);
    OnSelectComponent(icon);
}

void Window::OnClickSpecialProduct(IconSpecialProductComponent* icon) {
    InformationSpecialProductPanel* panel = informationSpecialProductPanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowPlanetPanel(panel);
    OnSelectComponent(icon);
}

void Window::OnClickStageProperty(IconStagePropertyComponent* icon) {
    InformationStagePropertyPanel* panel = informationStagePropertyPanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowPlanetPanel(panel);
    OnSelectComponent(icon);
}

// Does not call ShowPlanetPanel, because Refresh has already activated the module panel for as
// long as this tab is open.
void Window::OnClickModule(IconModuleComponent* icon) {
    InformationModulePanel* panel = informationModulePanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    OnSelectComponent(icon);
}

void Window::OnClickItem(IconItemComponent* icon) {
    InformationItemPanel* panel = informationItemPanel.Get();
    if (icon == nullptr || !icon->Data() || panel == nullptr) return;
    panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    OnSelectComponent(icon);
}

void Window::OnSelectComponent(const IconEntityBase* icon) {
    // Set before the redraw, in which the icons read it. A null icon keeps the old selection, and
    // the list is still redrawn.
    if (icon != nullptr) selected_ = icon->ElementId();
    RedrawCurrentList();
}

// Redraws the current tab's list alone; the other three are hidden.
void Window::RedrawCurrentList() {
    platform::RecyclingList* list = nullptr;
    switch (tab_) {
    case TabType::MainChapter: list = scrollerMainChapter.Get(); break;
    case TabType::SubChapter: list = scrollerSubChapter.Get(); break;
    case TabType::Module: list = scrollerModule.Get(); break;
    case TabType::Item: list = scrollerItem.Get(); break;
    }
    if (list != nullptr) list->RefreshAll();
}

// Takes over the player's present difficulty in the monster panel. OnClickMonster reads the
// difficulty back from the panel, so the next monster clicked uses it too.
void Window::RefreshDifficulty() {
    InformationMonsterPanel* panel = informationMonsterPanel.Get();
    const UserData* user = UserData::Data();
    if (panel == nullptr || user == nullptr) return;
    panel->SetDifficulty(user->Difficulty());
    panel->MoveToDifficulty(user->Difficulty());
}

void Window::SetProgress(int count, int max) {
    // For example, 3 seen out of 120 gives "3/120".
    if (platform::Text* text = textProgress.Get()) text->SetText(platform::Format("{0}/{1}", count, max));
}

// Clears the flags only. The lists and their data stay until the next Refresh, which returns to
// the main chapter and builds each tab again when it is first visited.
void Window::CleanUp() {
    isInitialized_ = false;
    isInitializedChapterTab_ = false;
    isInitializedModuleTab_ = false;
    isInitializedItemTab_ = false;
}

void Window::OnDisable() {
    OrvAsset::UITransitionComponent::OnDisable();
    // Forgotten when the window is disabled, so no icon is still marked from the last time when it
    // opens again.
    selected_.reset();
}
