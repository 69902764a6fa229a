/*
 * Covers the order of icons, the button that changes it and the rows that display icons. The table
 * tests call the IconSort functions directly with status values built by hand. The button tests
 * step the sort key stored in the player data and read the label. The row tests fill a row from a
 * list of records and a start index, then check which icons show, which are marked and what their
 * clicks report; SetData has to run first, since filling a row also connects its clicks.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "IconFixture.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconComponentRow.h"
#include "lobby/icons/IconSort.h"
#include "lobby/icons/SortButton.h"
#include "masterdata/MasterData.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

using T = EntitySortingType;
using Compare = std::function<int(const IconEntityStatusData&, const IconEntityStatusData&, T)>;

// The arguments are positional: S(1, 5, 0, 0, 0, 2, 0, 0, 0) is index 1, level 5 and enhance 2. A
// field left at 0 on both sides ties and cannot decide a case.
IconEntityStatusData S(int index, int level, int dataLevel, int chapter, int grade, int enhance, int resource, int power,
                       std::int64_t time) {
    return {index, level, dataLevel, chapter, grade, enhance, resource, power, time};
}

TEST(IconSortTable, EachKindOrdersByItsKeysWithTheirTieBreakersInBothDirections) {
    struct Case {
        const char* kind;
        // A std::function lets one table hold the comparators of all six kinds.
        Compare compare;
        T key;
        IconEntityStatusData a, b;
        int sign;  // of CompareTo(a, b); CompareTo(b, a) must give the opposite
    };
    const Compare building = IconSort::Building, skill = IconSort::Skill, weapon = IconSort::Weapon, item = IconSort::Item,
                  module = IconSort::Module, card = IconSort::BuildingCard;
    // A sign of -1 puts a first. In these rows Down puts the smaller value first and Up the
    // larger, except for modules by grade, where it is the other way round. Tie-breakers do not
    // turn with the direction: for equal unlock levels, data level 2 comes before 3 under both
    // Unlock_Down and Unlock_Up. In those two rows the indexes, 9 against 1, point the other way,
    // so an index wrongly used first would show.
    const std::vector<Case> cases{
        {"building", building, T::Level_Down, S(2, 1, 0, 0, 0, 0, 0, 0, 0), S(1, 3, 0, 0, 0, 0, 0, 0, 0), -1},
        {"building", building, T::Level_Up, S(2, 1, 0, 0, 0, 0, 0, 0, 0), S(1, 3, 0, 0, 0, 0, 0, 0, 0), 1},
        {"building level tie: index", building, T::Level_Up, S(2, 3, 0, 0, 0, 0, 0, 0, 0), S(1, 3, 0, 0, 0, 0, 0, 0, 0), 1},
        {"building enhance tie: level", building, T::Enhance_Down, S(1, 5, 0, 0, 0, 2, 0, 0, 0), S(2, 3, 0, 0, 0, 2, 0, 0, 0), 1},
        {"building", building, T::Enhance_Up, S(1, 5, 0, 0, 0, 4, 0, 0, 0), S(2, 3, 0, 0, 0, 2, 0, 0, 0), -1},
        {"building", building, T::Resource_Down, S(1, 5, 0, 0, 0, 0, 90, 0, 0), S(2, 3, 0, 0, 0, 0, 100, 0, 0), -1},
        {"building", building, T::Resource_Up, S(1, 5, 0, 0, 0, 0, 90, 0, 0), S(2, 3, 0, 0, 0, 0, 100, 0, 0), 1},
        {"skill power", skill, T::Power_Up, S(1, 0, 0, 0, 0, 0, 0, 50, 0), S(2, 0, 0, 0, 0, 0, 0, 80, 0), 1},
        {"skill enhance tie: index", skill, T::Enhance_Down, S(3, 9, 0, 0, 0, 1, 0, 0, 0), S(2, 1, 0, 0, 0, 1, 0, 0, 0), 1},
        {"weapon chapter", weapon, T::Chapter_Down, S(1, 0, 0, 1, 0, 0, 0, 0, 0), S(2, 0, 0, 2, 0, 0, 0, 0, 0), -1},
        {"weapon chapter", weapon, T::Chapter_Up, S(1, 0, 0, 1, 0, 0, 0, 0, 0), S(2, 0, 0, 2, 0, 0, 0, 0, 0), 1},
        {"item grade up: highest first", item, T::Grade_Up, S(1, 0, 0, 0, 5, 0, 0, 0, 0), S(2, 0, 0, 0, 1, 0, 0, 0, 0), -1},
        {"item grade down: lowest first", item, T::Grade_Down, S(1, 0, 0, 0, 5, 0, 0, 0, 0), S(2, 0, 0, 0, 1, 0, 0, 0, 0), 1},
        {"module grade up: lowest first", module, T::Grade_Up, S(1, 0, 0, 0, 5, 0, 0, 0, 0), S(2, 0, 0, 0, 1, 0, 0, 0, 0), 1},
        {"module grade down: highest first", module, T::Grade_Down, S(1, 0, 0, 0, 5, 0, 0, 0, 0), S(2, 0, 0, 0, 1, 0, 0, 0, 0), -1},
        {"module get down: oldest first", module, T::Get_Down, S(1, 0, 0, 0, 0, 0, 0, 0, 100), S(2, 0, 0, 0, 0, 0, 0, 0, 200), -1},
        {"item get up: newest first", item, T::Get_Up, S(1, 0, 0, 0, 0, 0, 0, 0, 100), S(2, 0, 0, 0, 0, 0, 0, 0, 200), 1},
        {"card unlock tie: data level", card, T::Unlock_Down, S(9, 3001, 2, 0, 0, 0, 0, 0, 0), S(1, 3001, 3, 0, 0, 0, 0, 0, 0), -1},
        {"card unlock up tie: data level up", card, T::Unlock_Up, S(9, 3001, 2, 0, 0, 0, 0, 0, 0), S(1, 3001, 3, 0, 0, 0, 0, 0, 0), -1},
        {"card unlock up", card, T::Unlock_Up, S(1, 1003001, 9, 0, 0, 0, 0, 0, 0), S(2, 3001, 3, 0, 0, 0, 0, 0, 0), -1},
        {"card building level", card, T::BuildingLevel_Up, S(1, 0, 2, 0, 0, 0, 0, 0, 0), S(2, 0, 3, 0, 0, 0, 0, 0, 0), 1},
    };
    for (const Case& c : cases) {
        const int forward = c.compare(c.a, c.b, c.key);
        // The reversed call catches a comparator that gives the same answer both ways, as happens
        // for keys a kind does not have.
        const int backward = c.compare(c.b, c.a, c.key);
        // Reduces the answer to -1, 0 or 1, because only its direction matters: a result of -10
        // counts as -1.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << c.kind << " " << int(c.key);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << c.kind << " " << int(c.key) << " reversed";
    }
    // Everything equal ties.
    EXPECT_EQ(IconSort::Building(S(1, 3, 0, 0, 0, 2, 0, 0, 0), S(1, 3, 0, 0, 0, 2, 0, 0, 0), T::Enhance_Down), 0);
}

TEST(IconSortTable, AKeyOutsideAKindsRowsAnswersOneBothWaysAndTwoIconsWithoutRecordDoTheSame) {
    // The two differ in every field, so equal answers in both directions cannot come from
    // comparing any of them.
    const IconEntityStatusData a = S(1, 1, 1, 1, 1, 1, 1, 1, 1), b = S(2, 2, 2, 2, 2, 2, 2, 2, 2);
    for (const auto& compare : std::vector<Compare>{IconSort::Building, IconSort::Skill, IconSort::Weapon, IconSort::Item,
                                                    IconSort::Module, IconSort::BuildingCard}) {
        EXPECT_EQ(compare(a, b, T(99)), 1);
        EXPECT_EQ(compare(b, a, T(99)), 1);
        EXPECT_EQ(compare(a, a, T::None), 1);  // not even equal to itself: never "less", so a sort keeps its order
    }
    // Power is a key for skills and Level one for buildings. Given to the wrong kind, a real key
    // gets the same fixed answer as the unknown 99.
    EXPECT_EQ(IconSort::Building(a, b, T::Power_Down), 1);
    EXPECT_EQ(IconSort::Weapon(a, b, T::Level_Down), 1);
    EXPECT_EQ(IconSort::Encyclopedia(std::nullopt, std::nullopt), 1);
    // An icon with a number comes before one without, whichever side it stands on.
    EXPECT_EQ(IconSort::Encyclopedia(3, std::nullopt), -1);
    EXPECT_EQ(IconSort::Encyclopedia(std::nullopt, 3), 1);
    EXPECT_EQ(IconSort::Encyclopedia(2, 3), -1);
    // As "less", CompareTo(a, b) < 0 leaves such lists in their order.
    std::vector<int> order{3, 1, 2};
    // The lambda ignores its elements and compares two default statuses by a key that items lack.
    // That gives 1, and 1 < 0 is false for every pair, so all count as equal. Only a stable sort
    // promises to keep 3, 1, 2 then.
    std::stable_sort(order.begin(), order.end(), [](int, int) { return IconSort::Item({}, {}, T::Level_Down) < 0; });
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

TEST(IconSortTable, EachCycleComesHomeAfterItsLengthAndAStrangeKeyStartsIt) {
    struct Case {
        MasterElementType kind;
        T start;
        // Number of presses from the start key back to itself.
        int length;
    };
    for (const Case c : {Case{MasterElementType::Building, T::Level_Down, 6}, Case{MasterElementType::Skill, T::Level_Down, 6},
                         Case{MasterElementType::Module, T::Grade_Down, 4}, Case{MasterElementType::Item, T::Grade_Down, 4},
                         Case{MasterElementType::Weapon, T::Chapter_Down, 4},
                         Case{MasterElementType::BuildingCard, T::Unlock_Down, 6}}) {
        T key = c.start;
        for (int i = 0; i < c.length; ++i) {
            // Next returns an optional that is empty for a kind without a cycle, so only kinds
            // that have one may stand in the table above.
            key = *IconSort::Next(c.kind, key);
            // The last step is left out because it is the one that must come home. For Module with
            // length 4, steps 0 to 2 must differ from Grade_Down; without this check a cycle of
            // two keys would pass as well.
            if (i + 1 < c.length) {
                EXPECT_NE(key, c.start) << int(c.kind) << " step " << i;
            }
        }
        EXPECT_EQ(key, c.start) << int(c.kind);
    }
    EXPECT_EQ(IconSort::Next(MasterElementType::Building, T::Level_Down), T::Level_Up);
    // Level_Down is no module key, so the answer is the start of the module cycle and not a step
    // from it.
    EXPECT_EQ(IconSort::Next(MasterElementType::Module, T::Level_Down), T::Grade_Down);
    EXPECT_EQ(IconSort::Next(MasterElementType::Gold, T::Level_Down), std::nullopt);
}

class SortButtonTest : public IconTest {
protected:
    // The Text and the LocalizationText sit on the same object as the button, and Label() reads
    // the finished string through them.
    SortButton* MakeButton() {
        platform::GameObject* object = platform::GameObject::Create("Sort", &canvas->GetTransform());
        object->AddComponent<platform::Text>();
        auto* button = object->AddComponent<SortButton>();
        button->text = object->AddComponent<LocalizationText>();
        return button;
    }
    static std::string Label(SortButton& button) { return button.text->Text()->GetText(); }
};

TEST_F(SortButtonTest, ThePressStepsTheStoredKeyWithoutSavingAndTheLabelShowsItsTextAndArrow) {
    SortButton* button = MakeButton();
    button->Refresh(MasterElementType::Building);
    EXPECT_EQ(Label(*button), "sort_level \u25BC");
    // Six presses are one full building cycle, so the stored key is Level_Down again and the
    // seventh press moves on to Level_Up.
    for (int i = 0; i < 6; ++i) button->Change(MasterElementType::Building);
    EXPECT_EQ(Player().BuildingSorting(), T::Level_Down);
    button->Change(MasterElementType::Building);
    EXPECT_EQ(Label(*button), "sort_level \u25B2");
    // Stores a key that modules do not use; the press must recover by starting the cycle at
    // Grade_Down.
    Player().SetModuleSorting(T::Level_Down);
    button->Change(MasterElementType::Module);
    EXPECT_EQ(Player().ModuleSorting(), T::Grade_Down);
    EXPECT_EQ(Label(*button), "sort_grade \u25BC");
    // Written straight into the player data: Refresh shows the stored key without stepping it.
    Player().SetItemSorting(T::Get_Up);
    button->Refresh(MasterElementType::Item);
    EXPECT_EQ(Label(*button), "sort_get \u25B2");
    // A kind outside the table, and a stored key 0 or 19: an empty label, also after a language change.
    button->Change(MasterElementType::Gold);
    EXPECT_EQ(Label(*button), "");
    Player().SetWeaponSorting(T(19));
    button->Refresh(MasterElementType::Weapon);
    EXPECT_EQ(Label(*button), "");
    Player().SetWeaponSorting(T::None);
    button->Refresh(MasterElementType::Weapon);
    // Calls the language handler by hand, since it could otherwise bring back a text for a label
    // that has to stay empty.
    button->text->OnChangeLanguage(LanguageType::English);
    EXPECT_EQ(Label(*button), "");
}

TEST_F(SortButtonTest, TheLabelFollowsALanguageChange) {
    SortButton* button = MakeButton();
    button->Refresh(MasterElementType::Skill);
    Localization::SetDebugMode(false);  // the bundled texts now
    // No Refresh follows the language calls, so the label has to update by itself.
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Label(*button), "Level \u25BC");
    Localization::SetLanguage(LanguageType::Korean);
    EXPECT_EQ(Label(*button), "\uB808\uBCA8 \u25BC");
    // The mode is set through a static call and outlives this test, while other tests expect text
    // ids. The checks above use EXPECT, so this line is reached even if one fails.
    Localization::SetDebugMode(true);
}

// Rows ------------------------------------------------------------------------------------------------

class IconRowTest : public IconTest {
protected:
    // Builds a row whose width is the number of icons put into its arrays. Without modules the
    // module array stays empty.
    IconComponentRow* MakeRow(int monsters, int modules = 0) {
        platform::GameObject* object = platform::GameObject::Create("Row", &canvas->GetTransform());
        auto* row = object->AddComponent<IconComponentRow>();
        for (int i = 0; i < monsters; ++i) {
            auto* icon = MakeIcon<IconMonsterComponent>("Monster");
            icon->GetTransform().SetParent(&object->GetTransform(), false);
            row->monsterComponents.emplace_back(icon);
        }
        for (int i = 0; i < modules; ++i) {
            auto* icon = MakeIcon<IconModuleComponent>("Module");
            icon->GetTransform().SetParent(&object->GetTransform(), false);
            row->moduleComponents.emplace_back(icon);
        }
        return row;
    }
    static std::vector<MasterMonster> Monsters(int count) {
        std::vector<MasterMonster> list;
        const char* ids[] = {"mo_small", "mo_large", "mo_boss", "mo_herd", "mo_small"};
        // The ids repeat every five records, and index 4 is mo_small again: record 0 and record 4
        // look the same by id.
        for (int i = 0; i < count; ++i) list.push_back(MasterData::GetMonster(ids[i % 5]));
        return list;
    }
};

TEST_F(IconRowTest, FiveRecordsInARowOfFourFromIndexFourShowOnlyTheFifth) {
    IconComponentRow* row = MakeRow(4);
    // Place 0 takes record 4. Places 1 to 3 would need records 5 to 7, which lie past the end, so
    // they are hidden and lose their id.
    row->SetData(Monsters(5), 4, nullptr);
    std::vector<bool> shown;
    for (const auto& icon : row->monsterComponents) shown.push_back(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(row->monsterComponents[0]->DataId(), "mo_small");
    EXPECT_EQ(row->monsterComponents[1]->DataId(), "");
}

TEST_F(IconRowTest, FillingARowTwiceRelaysEachClickOnceAsItsKindsEvent) {
    IconComponentRow* row = MakeRow(2);
    std::vector<std::string> heard;
    // The handler writes into heard by reference. The subscription is declared after the vector
    // and so is destroyed before it.
    platform::Subscription s = row->OnClickMonster().Subscribe([&heard](IconMonsterComponent* icon) { heard.push_back(icon->DataId()); });
    int modules = 0;
    platform::Subscription m = row->OnClickModule().Subscribe([&modules](IconModuleComponent*) { ++modules; });
    row->SetData(Monsters(2), 0, nullptr);
    // A second fill that connected the clicks again without dropping the first connection would
    // report mo_large twice.
    row->SetData(Monsters(2), 0, nullptr);
    row->monsterComponents[1]->OnClickButton(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"mo_large"}));
    EXPECT_EQ(modules, 0);
}

TEST_F(IconRowTest, SelectionMarksMatchTheSelectedIdAndWithNoneOnlyIconsWithoutId) {
    IconComponentRow* row = MakeRow(3);
    std::optional<std::string> selected = "mo_large";
    // The row receives a function and not a value, so it can ask for the current selection at each
    // refresh.
    row->SetData(Monsters(2), 0, [&selected] { return selected; });
    row->RefreshCellView();
    const auto marks = [row] {
        std::vector<bool> list;
        for (const auto& icon : row->monsterComponents) list.push_back(icon->IsSelected());
        return list;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    selected.reset();
    // Clearing the variable is enough: the refresh asks again, and no new SetData is needed.
    row->RefreshCellView();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));  // the empty third matches no selection
}

TEST_F(IconRowTest, SelectButtonPressesThatPositionInEachArrayLongEnough) {
    // The arrays differ in length: position 2 exists only among the monsters, position 0 in both.
    IconComponentRow* row = MakeRow(3, 1);
    row->SetData(Monsters(3), 0, nullptr);
    std::vector<std::string> heard;
    platform::Subscription s = row->OnClickMonster().Subscribe([&heard](IconMonsterComponent* icon) { heard.push_back(icon->DataId()); });
    int modules = 0;
    platform::Subscription m = row->OnClickModule().Subscribe([&modules](IconModuleComponent*) { ++modules; });
    // Only this icon opens its information on a click, hence exactly one popup request after two
    // presses.
    row->monsterComponents[2]->openInfoOnClick = true;
    row->SelectButton(2);
    row->SelectButton(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"mo_boss", "mo_small"}));
    EXPECT_EQ(modules, 0);  // hooked only by a fill of module records
    EXPECT_EQ(requested.size(), 1u);
}

}  // namespace
