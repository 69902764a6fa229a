/*
 * Lists sample icons of ten kinds in one recycling list. Build turns the master lists into typed
 * sections, sorts each one, cuts them into rows of five and hands the list two callbacks, one that
 * makes a cell and one that fills it. As the list asks for a row, FillRow finds its entry, and the
 * section puts its sorted records into the cell's icons. A section's index in sections_ is also
 * its index in the template table and in each row's holders and icons, so these must keep one
 * order. Sorting has to come before filling, because filling reads the sorted order.
 */
#include "gallery/IconGalleryPage.h"

#include <algorithm>
#include <numeric>

#include "foundation/GlobalLogger.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconEncyclopediaComponents.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/icons/SortButton.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// The icons start 28 below the row's top, under the caption, which leaves 156 of these 184 for an
// icon.
constexpr float kRowHeight = 184.0f;
constexpr float kIconPitch = 132.0f;

}  // namespace

void IconGalleryRow::ShowKind(int kind) {
    // An index outside 0 to 9 matches no holder, so the whole row would be hidden.
    for (int k = 0; k < kKinds; ++k) SetActiveIf(holders[size_t(k)].Get(), k == kind);
}

// The base without the icon type, so that one vector can hold sections of different icons.
// Positions and starts count in sorted order, not in the order the records were added.
struct IconGalleryPage::Section {
    virtual ~Section() = default;
    std::string name;
    std::string templateName;
    // Selects which stored sort key Sort reads; it stays None for the kinds that have no player
    // record.
    MasterElementType kind = MasterElementType::None;
    virtual int Count() const = 0;
    virtual void Sort(platform::Transform& sorters) = 0;
    virtual void Fill(IconGalleryRow& row, int kindIndex, int start) = 0;
    virtual std::string ElementAt(int position) const = 0;
};

namespace {

// The records, levels and sorters are parallel, and order is a permutation of their indexes. All
// records must be added before the first Sort: the sorters are made only once, and a record added
// later would have none. Fill and ElementAt index order directly, so they rely on a Sort having
// run.
template <class Icon> struct SectionOf final : IconGalleryPage::Section {
    using Data = typename Icon::DataType;
    std::vector<Data> records;
    std::vector<int> levels;
    std::vector<size_t> order;
    std::vector<platform::Ref<Icon>> sorters;

    // Goes through one method so that records and levels stay the same length.
    void Add(Data record, int level = 1) {
        records.push_back(std::move(record));
        levels.push_back(level);
    }
    int Count() const override { return static_cast<int>(records.size()); }

    // Compares through the icons, because CompareTo belongs to the icon and works on the values
    // its Set took from the record.
    void Sort(platform::Transform& parent) override {
        // One bare icon per record holds its sort values; lists order icons, not records.
        if (sorters.empty()) {
            for (size_t i = 0; i < records.size(); ++i) {
                Icon* icon = platform::GameObject::Create(name, &parent)->template AddComponent<Icon>();
                icon->Set(records[i], levels[i]);
                sorters.emplace_back(icon);
            }
        }
        // With no stored key the section is sorted by None.
        const EntitySortingType key = SortButton::Stored(kind).value_or(EntitySortingType::None);
        for (size_t i = 0; i < records.size(); ++i) sorters[i]->Set(records[i], levels[i]);
        order.resize(records.size());
        // Starting again from the added order makes the result independent of the previous sort,
        // since the stable sort leaves ties as it finds them. If the icons compared as 5, 3, 5 in
        // ascending order, the result would be 1, 0, 2.
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [this, key](size_t a, size_t b) {
            return sorters[a]->CompareTo(*sorters[b], key) < 0;
        });
    }

    // A recycled cell may last have shown another kind, so the holder is switched first and each
    // of the five slots is either set or cleared. With 12 records and start 10, slots 0 and 1 take
    // positions 10 and 11, and slots 2 to 4 are hidden.
    void Fill(IconGalleryRow& row, int kindIndex, int start) override {
        row.ShowKind(kindIndex);
        for (int i = 0; i < IconGalleryRow::kIconsPerRow; ++i) {
            // The cast is unchecked. It holds only because the template at this kind's index
            // carries the same icon type as this section.
            auto* icon = static_cast<Icon*>(row.icons[size_t(kindIndex)][size_t(i)].Get());
            // A slot is empty when its template could not be made or carried no icon.
            if (icon == nullptr) continue;
            const int position = start + i;
            if (position < Count()) {
                const size_t at = order[size_t(position)];
                // The test is made at compile time, so the other icon types need no SetCount.
                if constexpr (std::is_same_v<Icon, IconBuildingCardComponent>) icon->SetCount(1);
                icon->Set(records[at], levels[at]);
                SetActiveIf(&icon->GetGameObject(), true);
            } else {
                // The icon is emptied as well as hidden, so it does not keep the record of the row
                // this cell showed before.
                icon->Set(std::nullopt, 1);
                SetActiveIf(&icon->GetGameObject(), false);
            }
        }
    }

    // Gives an empty string for a position outside the list, and also once the sorting icon itself
    // is gone.
    std::string ElementAt(int position) const override {
        if (position < 0 || position >= Count()) return {};
        const platform::Ref<Icon>& icon = sorters[order[size_t(position)]];
        return icon ? icon->ElementId() : std::string();
    }
};

template <class Icon>
SectionOf<Icon>& AddSection(std::vector<std::unique_ptr<IconGalleryPage::Section>>& sections, const char* name,
                            MasterElementType kind) {
    // The section lives on the heap and the vector moves only its pointer, so the returned
    // reference stays good as more sections are added. Build depends on this when it fills
    // buildings and cards side by side.
    auto section = std::make_unique<SectionOf<Icon>>();
    section->name = name;
    section->kind = kind;
    SectionOf<Icon>& made = *section;
    sections.push_back(std::move(section));
    return made;
}

bool IsPlayerBuilding(const MasterBuilding& b) {
    const MasterBuildingType type = b.Type();
    // Deleted buildings and those of any other type are left out, and so get no cards either.
    return !b.IsDeleted() && (type == MasterBuildingType::Tower || type == MasterBuildingType::Wall ||
                              type == MasterBuildingType::Fusion);
}

}  // namespace

// Both are defined here, where Section is a complete type; the header only declares it, and
// destroying the vector of unique_ptr needs the full definition.
IconGalleryPage::IconGalleryPage() = default;
IconGalleryPage::~IconGalleryPage() = default;

void IconGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
    sortButton = LayoutRef<SortButton>(*this, params, "sortButton");
}

// The log and the heard list get the line even when the layout has no status text.
void IconGalleryPage::Say(const std::string& what) {
    GlobalLogger::LogAlways(LogCategory::UI, "Icon gallery: " + what);
    heard_.push_back(what);
    if (status) status->SetText(what);
}

void IconGalleryPage::OnOpen() {
    UIPage::OnOpen();
    // Opening the page again reuses the sections and cells. The flag is set even if Build stops
    // early, so it is not tried a second time.
    if (!built_) Build();
    built_ = true;
}

void IconGalleryPage::OnDestroy() {
    // The sorters object is created without a parent, so it is not among the page's children and
    // has to be destroyed separately.
    if (platform::GameObject* sorters = sorters_.Get()) platform::Object::Destroy(sorters);
}

int IconGalleryPage::CountOf(int kind) const {
    // A kind outside the sections, or a call before Build, counts as zero.
    return kind >= 0 && kind < static_cast<int>(sections_.size()) ? sections_[size_t(kind)]->Count() : 0;
}

std::string IconGalleryPage::ElementAt(int kind, int position) const {
    return kind >= 0 && kind < static_cast<int>(sections_.size()) ? sections_[size_t(kind)]->ElementAt(position) : std::string();
}

void IconGalleryPage::Build() {
    // A player to show: the loaded one, else a new player's record (never saved from here).
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    // One counter runs on through buildings, skills, weapons, items and modules without being
    // reset. It only varies the sample records, so that different icon states appear.
    int n = 0;
    auto& buildings = AddSection<IconBuildingComponent>(sections_, "Buildings", MasterElementType::Building);
    auto& cards = AddSection<IconBuildingCardComponent>(sections_, "Building cards", MasterElementType::BuildingCard);
    for (const MasterBuilding& b : MasterData::FindAllBuilding(&IsPlayerBuilding).value_or(std::vector<MasterBuilding>{})) {
        UserData::BuildingInfo record;
        record.id = b.Id().value_or("");
        // The three fields cycle with different periods to mix their states: n = 3 gives ul false,
        // eh 3 and nt false, while n = 4 gives true, 4 and true.
        record.ul = n % 4 != 3;
        record.eh = n % 6;
        record.nt = n % 3 != 0;
        buildings.Add(record);
        // A fusion building gets a single card; the others get one for each level from 1 to 3.
        const int topLevel = b.Type() == MasterBuildingType::Fusion ? 1 : 3;
        for (int level = 1; level <= topLevel; ++level) {
            UserData::BuildingCardInfo card;
            card.gd = "gallery-card-" + record.id + "-" + std::to_string(level);
            card.id = record.id;
            card.lv = level;
            // Levels stay below 10, so the values rise strictly from card to card: n = 2 gives 21,
            // 22 and 23, and n = 3 starts at 31.
            card.ts = n * 10 + level;
            card.nt = true;
            cards.Add(card, level);
        }
        ++n;
    }
    auto& skills = AddSection<IconSkillComponent>(sections_, "Skills", MasterElementType::Skill);
    for (const MasterSkill& s : MasterData::FindAllSkill().value_or(std::vector<MasterSkill>{})) {
        UserData::SkillInfo record;
        record.id = s.Id().value_or("");
        record.ul = true;
        // The cycle goes on from the building count: after 7 buildings the first skill gets 1.
        record.eh = n++ % 6;
        record.nt = true;
        skills.Add(record);
    }
    auto& weapons = AddSection<IconWeaponComponent>(sections_, "Weapons", MasterElementType::Weapon);
    for (const MasterWeapon& w : MasterData::FindAllWeapon().value_or(std::vector<MasterWeapon>{})) {
        UserData::WeaponInfo record;
        record.id = w.Id().value_or("");
        record.hv = n++ % 2 == 0;
        record.nt = true;
        weapons.Add(record);
    }
    auto& items = AddSection<IconItemComponent>(sections_, "Items", MasterElementType::Item);
    for (const MasterItem& i : MasterData::FindAllItem().value_or(std::vector<MasterItem>{})) {
        const std::string id = i.Id().value_or("");
        items.Add(UserData::ItemInfo{"gallery-item-" + id, id, n++, true});
    }
    auto& modules = AddSection<IconModuleComponent>(sections_, "Modules", MasterElementType::Module);
    for (const MasterModule& m : MasterData::FindAllModule().value_or(std::vector<MasterModule>{})) {
        const std::string id = m.Id().value_or("");
        modules.Add(UserData::ModuleInfo{"gallery-module-" + id, id, "", n++, true});
    }
    // From here on the master records themselves are the data, and the kind is None, which
    // ChangeSorting does not step.
    auto& monsters = AddSection<IconMonsterComponent>(sections_, "Monsters", MasterElementType::None);
    for (const MasterMonster& m : MasterData::FindAllMonster().value_or(std::vector<MasterMonster>{})) monsters.Add(m);
    auto& fields = AddSection<IconFieldObjectComponent>(sections_, "Field objects", MasterElementType::None);
    for (const MasterFieldObject& f : MasterData::FindAllFieldObject().value_or(std::vector<MasterFieldObject>{})) fields.Add(f);
    auto& products = AddSection<IconSpecialProductComponent>(sections_, "Special products", MasterElementType::None);
    for (const MasterSpecialProduct& p : MasterData::FindAllSpecialProduct().value_or(std::vector<MasterSpecialProduct>{})) {
        products.Add(p);
    }
    auto& properties = AddSection<IconStagePropertyComponent>(sections_, "Stage properties", MasterElementType::None);
    for (const MasterStageProperty& p : MasterData::FindAllStageProperty().value_or(std::vector<MasterStageProperty>{})) {
        properties.Add(p);
    }
    // Must follow the order of the AddSection calls above, with one name for each. A swapped pair
    // would give Fill icons of the wrong type for its cast.
    const char* templates[] = {"IconBuildingComponent", "IconBuildingCardComponent", "IconSkillComponent",
                               "IconWeaponComponent",   "IconItemComponent",         "IconModuleComponent",
                               "IconMonsterComponent",  "IconFieldObjectComponent",  "IconSpecialProductComponent",
                               "IconStagePropertyComponent"};
    for (size_t k = 0; k < sections_.size(); ++k) sections_[k]->templateName = templates[k];

    // The sort values live on bare icons under a hidden object of the page's own.
    platform::GameObject* sorters = platform::GameObject::Create("IconGallerySorters");
    sorters->SetActive(false);
    sorters_ = sorters;

    platform::Transform* view = GetTransform().Find("List");
    auto* scroll = view != nullptr ? view->GetGameObject().GetComponent<platform::ScrollRect>() : nullptr;
    // Without a scroll view the build ends here, with the sections filled but no rows laid out.
    if (scroll == nullptr) {
        Say("the page has no list");
        return;
    }
    platform::RecyclingList* list = view->GetGameObject().AddComponent<platform::RecyclingList>();
    list_ = list;
    list->SetScrollRect(scroll);
    list->SetCellLength(kRowHeight);
    list->SetPadding(8.0f);
    // Each cell is made with the full set, five icons for each of the ten kinds, so scrolling it
    // to another kind only switches holders and sets records, without making any objects.
    list->SetCellMaker([this](platform::Transform* parent) -> platform::RecyclingCell* {
        platform::GameObject* object = platform::GameObject::Create("Row", parent);
        auto* row = object->AddComponent<IconGalleryRow>();
        platform::GameObject* caption = platform::GameObject::Create("Label", &object->GetTransform());
        platform::RectTransform& at = platform::RectTransform::Of(*caption);
        at.SetAnchorMin({0, 1});
        at.SetAnchorMax({1, 1});
        at.SetPivot({0, 1});
        at.SetAnchoredPosition({12, 0});
        // Stretched across the row's top: the width is the row's less 24, which with the offset of
        // 12 leaves an equal margin on both sides.
        at.SetSizeDelta({-24, 26});
        auto* text = caption->AddComponent<platform::Text>();
        text->SetFontSize(18);
        text->SetColor({0.95f, 0.85f, 0.4f, 1.0f});
        text->SetRaycastTarget(false);
        row->label = text;
        // Bounded by both the sections and the row's fixed arrays, so an extra section could not
        // write past holders and icons.
        for (size_t k = 0; k < sections_.size() && k < size_t(IconGalleryRow::kKinds); ++k) {
            platform::GameObject* holder = platform::GameObject::Create(sections_[k]->name, &object->GetTransform());
            platform::RectTransform& box = platform::RectTransform::Of(*holder);
            // Opposite corners and a zero size delta make the holder fill the row, so icon
            // positions count from the row's top left corner.
            box.SetAnchorMin({0, 0});
            box.SetAnchorMax({1, 1});
            box.SetSizeDelta({0, 0});
            row->holders[k] = holder;
            const std::string path = platform::Templates::UiPath("Icon", sections_[k]->templateName);
            for (int i = 0; i < IconGalleryRow::kIconsPerRow; ++i) {
                platform::GameObject* made = platform::Templates::Instantiate(path, &holder->GetTransform());
                auto* icon = made != nullptr ? made->GetComponent<IconEntityBase>() : nullptr;
                // The failed slot stays empty and the other icons keep their places, since each
                // position comes from i alone.
                if (icon == nullptr) continue;
                platform::RectTransform& r = platform::RectTransform::Of(*made);
                r.SetAnchorMin({0, 1});
                r.SetAnchorMax({0, 1});
                r.SetPivot({0, 1});
                // The five icons start at 12, 144, 276, 408 and 540, just under the caption, which
                // is 26 high.
                r.SetAnchoredPosition({12.0f + float(i) * kIconPitch, -28.0f});
                icon->Initialize(nullptr);
                // A press of any icon here shows its information.
                icon->openInfoOnClick = true;
                row->icons[k][size_t(i)] = icon;
            }
        }
        return row;
    });
    list->SetCellFiller([this](platform::RecyclingCell& cell, int index) {
        if (auto* row = dynamic_cast<IconGalleryRow*>(&cell)) FillRow(*row, index);
    });
    if (SortButton* button = sortButton.Get()) {
        button->Refresh(MasterElementType::Building);
        if (auto* press = button->GetGameObject().GetComponent<platform::Button>()) {
            subscriptions_.push_back(press->OnClick().Subscribe([this] { ChangeSorting(); }));
        }
    }
    // Sorted before the rows are laid out, because setting the count may make the list fill cells,
    // and that reads the order.
    SortAll();
    LayoutRows();
    int total = 0;
    for (const auto& section : sections_) total += section->Count();
    Say(std::to_string(total) + " icons of " + std::to_string(sections_.size()) + " kinds in " + std::to_string(RowCount()) +
        " rows");
}

void IconGalleryPage::SortAll() {
    // The first call creates the sorting icons under sorters_, so that object must exist by then.
    for (const auto& section : sections_) section->Sort(sorters_->GetTransform());
}

void IconGalleryPage::LayoutRows() {
    rows_.clear();
    for (size_t k = 0; k < sections_.size(); ++k) {
        // A section of 12 gives rows starting at 0, 5 and 10; an empty section gives none.
        for (int start = 0; start < sections_[k]->Count(); start += IconGalleryRow::kIconsPerRow) {
            rows_.push_back({static_cast<int>(k), start});
        }
    }
    if (platform::RecyclingList* list = list_.Get()) list->SetCount(RowCount());
}

void IconGalleryPage::FillRow(IconGalleryRow& row, int index) {
    // An index outside the rows leaves the cell as it was.
    if (index < 0 || index >= RowCount()) return;
    const RowEntry& entry = rows_[size_t(index)];
    Section& section = *sections_[size_t(entry.kind)];
    if (platform::Text* label = row.label.Get()) {
        // Capped at the section's end: a row starting at 10 of 12 is labelled "11-12 of 12".
        const int last = std::min(section.Count(), entry.start + IconGalleryRow::kIconsPerRow);
        label->SetText(section.name + " " + std::to_string(entry.start + 1) + "-" + std::to_string(last) + " of " +
                       std::to_string(section.Count()));
    }
    section.Fill(row, entry.kind, entry.start);
}

void IconGalleryPage::ChangeSorting() {
    // Every player kind steps its own key; the button shows the buildings'.
    SortButton* button = sortButton.Get();
    // The button does the stepping of the keys, so without it nothing is sorted again.
    if (button == nullptr) return;
    // Building comes last, so the button's final Change is the one for the buildings.
    for (MasterElementType kind : {MasterElementType::Skill, MasterElementType::Weapon, MasterElementType::Item,
                                   MasterElementType::Module, MasterElementType::BuildingCard, MasterElementType::Building}) {
        button->Change(kind);
    }
    SortAll();
    // Sorting changes no counts, so rows_ still holds and the cells only need filling again.
    if (platform::RecyclingList* list = list_.Get()) list->RefreshAll();
    const EntitySortingType key = SortButton::Stored(MasterElementType::Building).value_or(EntitySortingType::None);
    Say("sorted, buildings by key " + std::to_string(static_cast<int>(key)) + ", first " + ElementAt(0, 0));
}
