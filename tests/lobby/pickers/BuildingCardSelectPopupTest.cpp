/*
 * Drives the building card picker from player data to icons, information and confirmation. The
 * fixture assembles a bare picker by hand and gives it an information panel that writes its calls
 * down as strings, so the earlier tests compare lists of short texts. The last three tests build
 * panels from authored layouts instead; two of them lay out skill rows and measure their
 * rectangles. Player data and the saved stack preference are put in place before a picker builds
 * its candidates from them.
 */
#include "PickerFixture.h"

#include <gmock/gmock.h>

#include "../../battle/interface/AuthoredNode.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/PanelClasses.h"
#include "lobby/panels/StatusEntityPanel.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/ShellClasses.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "playerdata/UserConfig.h"
#include "shell/text/Localization.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What the picker showed of the selected card's building.
class RecordingBuildingInformation final : public platform::Component,
                                           public IEntityInformationPanel<UserData::BuildingInfo> {
public:
    // Calls in the order they arrived. A test compares the whole list after the picker's Set, or
    // only the last entry after a click.
    std::vector<std::string> lines;
    void Initialize(int level) override { lines.push_back("initialize " + std::to_string(level)); }
    // The provider is compared by address, so "player" means the very object UserData::Data()
    // returns, not one with equal contents. Empty module slots print as "modules[|]".
    void Set(const IGameStatusProvider* status, const UserData::BuildingInfo& data, int level,
             MasterDifficultyType difficulty) override {
        lines.push_back(data.id + " lv" + std::to_string(level) + " modules[" + data.m1 + "|" + data.m2 +
                        "] " + (status == UserData::Data() ? "player" : "other") + " difficulty " +
                        std::to_string(static_cast<int>(difficulty)));
    }
};

// Pickers made here are complete enough for Set, clicks on icons and confirming, but have no
// authored layout. StackView writes to the saved preferences, so a test that calls it relies on
// TearDown to undo that.
class BuildingCardSelectPopupTest : public PickerTest {
protected:
    // The stack choice goes through UserConfig and not through the picker, so it would outlive the
    // test; resetting it keeps the next test from starting with this one's choice.
    void TearDown() override {
        UserConfig::ResetForTests();
        PickerTest::TearDown();
    }
    // Loads the current preferences first so that saving changes the stack choice alone and leaves
    // the other settings as they were.
    static void StackView(bool on) {
        UserConfig::Data config = UserConfig::Load();
        config.buildingCardStackView = on;
        UserConfig::Save(config);
    }
    // Each call adds another picker under the canvas and points the information field at the new
    // recorder. After a second call the field no longer tells what the first picker showed.
    BuildingCardSelectPopup* MakePicker() {
        platform::GameObject* object = platform::GameObject::Create("Picker", &canvas->GetTransform());
        auto* picker = object->AddComponent<BuildingCardSelectPopup>();
        platform::GameObject* list = platform::GameObject::Create("List", &object->GetTransform());
        picker->iconParent = &list->GetTransform();
        // The template is a function run with the wanted parent, so icons come from the fixture's
        // MakeIcon instead of a loaded asset. It captures the fixture, which therefore has to
        // outlive the picker's use of it.
        picker->iconPrefab =
            OrvAsset::ObjectTemplate<IconBuildingCardComponent>([this](platform::Transform* parent) {
                auto* icon = MakeIcon<IconBuildingCardComponent>("Card");
                icon->GetTransform().SetParent(parent);
                return icon;
            });
        picker->toggleIngame = Toggle(*object, "Ingame");
        information = Part<RecordingBuildingInformation>(*object, "Information");
        picker->informationPanel = information;
        return picker;
    }
    // Reads the icons in list order as "id lvN xCount". The tests expect x0 from a card that is
    // not stacked, and x1 or more from a stacked one.
    static std::vector<std::string> Listed(const BuildingCardSelectPopup& picker) {
        std::vector<std::string> shown;
        for (const auto& icon : picker.icons) {
            shown.push_back(icon->ElementId() + " lv" + std::to_string(icon->Data()->lv) + " x" +
                            std::to_string(icon->Count()));
        }
        return shown;
    }
    // Writes candidates before they become icons. The suffixes appear only when they apply: "
    // noguid" for an empty guid and " seen" for a set nt flag, so a stack of three level 1 towers
    // reads "bd_tower lv1 x3 seen".
    static std::vector<std::string> Candidates(const std::vector<BuildingCardSelectPopup::Data>& list) {
        std::vector<std::string> shown;
        for (const auto& c : list) {
            shown.push_back(c.info.id + " lv" + std::to_string(c.info.lv) + " x" + std::to_string(c.count) +
                            (c.info.gd.empty() ? " noguid" : "") + (c.info.nt ? " seen" : ""));
        }
        return shown;
    }
    // Gives one JSON member without the outer braces, so a test can append further members after a
    // comma, such as the sort choice.
    static std::string Cards(const std::string& entries) { return "\"buildingCardInfos\":[" + entries + "]"; }

    // An authored card information panel under the canvas, with its status panel's skill rows.
    std::pair<InformationBuildingPanel*, FlexibleList<StatusComponent>*> AuthoredInformation(const char* layout) {
        // A layout that cannot be built gives two nulls, and a panel without a status panel gives
        // a null second value only, so callers have to check both before use.
        auto* panel = BuildAuthoredNode<InformationBuildingPanel>(layout, "Information");
        if (panel == nullptr) return {nullptr, nullptr};
        panel->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* status = panel->GetGameObject().GetComponentInChildren<StatusEntityPanel>(true);
        return {panel, status != nullptr ? status->Skills() : nullptr};
    }

    // Recorder of the picker made last; null until MakePicker has run.
    RecordingBuildingInformation* information = nullptr;
};

// Own cards: stacked by building and card level in order of first appearance, a group standing for
// its first card with the notice set; unstacked each card is its own candidate.
TEST_F(BuildingCardSelectPopupTest, OwnCardsStackByBuildingAndLevel) {
    // Cards a, c and e are the same tower at level 1 with other cards between them, so they form
    // one stack only if grouping looks beyond neighbours. Card d differs by level alone and has to
    // stay apart.
    SetPickerPlayer(Cards(R"({"gd":"a","id":"bd_tower","lv":1},{"gd":"b","id":"bd_wall","lv":1},
                             {"gd":"c","id":"bd_tower","lv":1},{"gd":"d","id":"bd_tower","lv":2},
                             {"gd":"e","id":"bd_tower","lv":1})"));
    BuildingCardSelectPopup* picker = MakePicker();
    StackView(true);
    // The level argument does not filter owned cards: 1 is passed, and the level 2 tower is still
    // listed.
    const auto stacked = picker->GetDataList(true, 1);
    EXPECT_THAT(Candidates(stacked),
                ElementsAre("bd_tower lv1 x3 seen", "bd_wall lv1 x1 seen", "bd_tower lv2 x1 seen"));
    EXPECT_EQ(stacked[0].info.gd, "a");
    StackView(false);
    // Unstacked candidates keep the order of the data. The missing " seen" shows that the notice
    // flag is set by grouping, as none of these cards carries it.
    EXPECT_THAT(Candidates(picker->GetDataList(true, 1)),
                ElementsAre("bd_tower lv1 x0", "bd_wall lv1 x0", "bd_tower lv1 x0", "bd_tower lv2 x0",
                            "bd_tower lv1 x0"));
}

// Goes through Set, so it covers the step from candidates to icons as well as the grouping. The
// second argument of Set is what the in-game toggle ends up showing.
TEST_F(BuildingCardSelectPopupTest, ThreeSameCardsMakeOneIconCountingThreeOnlyWhenStacked) {
    SetPickerPlayer(Cards(R"({"gd":"a","id":"bd_tower","lv":1},{"gd":"b","id":"bd_tower","lv":1},
                             {"gd":"c","id":"bd_tower","lv":1})"));
    StackView(true);
    BuildingCardSelectPopup* stacked = MakePicker();
    stacked->Set(true, true, 1);
    EXPECT_THAT(Listed(*stacked), ElementsAre("bd_tower lv1 x3"));
    EXPECT_TRUE(stacked->toggleIngame->IsOn());
    StackView(false);
    BuildingCardSelectPopup* single = MakePicker();
    single->Set(true, false, 1);
    EXPECT_THAT(Listed(*single), ElementsAre("bd_tower lv1 x0", "bd_tower lv1 x0", "bd_tower lv1 x0"));
    EXPECT_FALSE(single->toggleIngame->IsOn());
}

// The catalogue: up to level 3 every tower and wall (deleted ones too) at that level, above it the
// fusion buildings at card level 1; fresh records without guid.
TEST_F(BuildingCardSelectPopupTest, TheCatalogueListsTowersAndWallsOrFusions) {
    BuildingCardSelectPopup* picker = MakePicker();
    EXPECT_THAT(Candidates(picker->GetDataList(false, 2)),
                ElementsAre("bd_tower lv2 x0 noguid", "bd_wall lv2 x0 noguid", "bd_old lv2 x0 noguid"));
    EXPECT_THAT(Candidates(picker->GetDataList(false, 9)), ElementsAre("bd_fusion lv1 x0 noguid"));
}

// No player cards are set, so there is nothing to select. Confirming still raises the event, with
// an empty id and an empty guid that join to "|", and closes the picker; a subscriber has to cope
// with the empty pair.
TEST_F(BuildingCardSelectPopupTest, WithoutCardsConfirmReportsNone) {
    BuildingCardSelectPopup* picker = MakePicker();
    picker->Set(true, true, 1);
    EXPECT_THAT(picker->icons, IsEmpty());
    EXPECT_EQ(picker->selectedIcon.Get(), nullptr);
    std::vector<std::string> confirmed;
    const platform::Subscription heard =
        picker->OnConfirm().Subscribe([&confirmed](const std::string& id, const std::string& guid) {
            confirmed.push_back(id + "|" + guid);
        });
    picker->OnClickConfirm();
    EXPECT_THAT(confirmed, ElementsAre("|"));
    EXPECT_TRUE(picker->IsCloseRequested());
}

// The icons follow the player's card sort choice, in the list and in the layout.
TEST_F(BuildingCardSelectPopupTest, IconsFollowTheCardSortChoice) {
    // The wall comes first in the data, so the BuildingLevel_Up case is the one that proves icons
    // get reordered. Note the direction: Down puts level 1 before level 2, and Up the reverse.
    const std::string cards = Cards(R"({"gd":"w","id":"bd_wall","lv":1},{"gd":"t","id":"bd_tower","lv":2})");
    struct Case {
        EntitySortingType sorting;
        std::vector<std::string> order;
    };
    const Case cases[] = {{EntitySortingType::BuildingLevel_Down, {"bd_wall lv1 x0", "bd_tower lv2 x0"}},
                          {EntitySortingType::BuildingLevel_Up, {"bd_tower lv2 x0", "bd_wall lv1 x0"}}};
    for (const Case& c : cases) {
        // The sort choice is a member of the player data, written as the number of the enum value,
        // so it has to be set before the picker's Set orders the icons.
        SetPickerPlayer(cards + ",\"buildingCardSorting\":" + std::to_string(static_cast<int>(c.sorting)));
        BuildingCardSelectPopup* picker = MakePicker();
        picker->Set(true, true, 1);
        EXPECT_EQ(Listed(*picker), c.order) << static_cast<int>(c.sorting);
        // The icon list could be in order while the objects on screen are not, so the sibling
        // positions are checked separately. The selection goes to the first icon after sorting,
        // not to the first card in the data.
        EXPECT_EQ(picker->icons[0]->GetTransform().SiblingIndex(), 0);
        EXPECT_EQ(picker->icons[1]->GetTransform().SiblingIndex(), 1);
        EXPECT_TRUE(picker->icons[0]->IsSelected());
    }
}

// The information shows the card's building at the card's level with both module slots emptied, for
// the player at Normal difficulty; confirming gives the building id and card guid.
TEST_F(BuildingCardSelectPopupTest, TheInformationShowsTheCardsBuildingWithoutModules) {
    // The stored tower record has both module slots filled, so the empty slots recorded below can
    // only come from the picker clearing them. With sort choice 12 the level 2 tower is listed
    // first, ahead of the wall.
    SetPickerPlayer(
        Cards(R"({"gd":"a","id":"bd_wall","lv":1},{"gd":"b","id":"bd_tower","lv":2})") +
        R"(,"buildingInfos":[{"id":"bd_tower","ul":true,"m1":"m-1","m2":"m-2"}],"buildingCardSorting":12)");
    BuildingCardSelectPopup* picker = MakePicker();
    picker->Set(true, true, 1);
    // Exactly two calls are expected from Set: one Initialize with 0, then the first listed card.
    EXPECT_THAT(information->lines,
                ElementsAre("initialize 0", "bd_tower lv2 modules[|] player difficulty 2"));
    // Icon 1 is the wall under this sorting. Clicking it moves the selection, so the confirmation
    // below reports the wall with guid "a".
    picker->icons[1]->OnClickButton(false);
    EXPECT_EQ(information->lines.back(), "bd_wall lv1 modules[|] player difficulty 2");
    EXPECT_FALSE(picker->icons[0]->IsSelected());
    std::vector<std::string> confirmed;
    const platform::Subscription heard =
        picker->OnConfirm().Subscribe([&confirmed](const std::string& id, const std::string& guid) {
            confirmed.push_back(id + "|" + guid);
        });
    picker->OnClickConfirm();
    EXPECT_THAT(confirmed, ElementsAre("bd_wall|a"));
}

// The authored card picker shows the building panel at the selected card's level, its level page
// showing the same record.
TEST_F(BuildingCardSelectPopupTest, TheBuildingInformationPanelFollowsTheSelectedCard) {
    // Both class sets are registered before the layout is built, as in the other tests here that
    // load one.
    ShellClasses::Register();
    PanelClasses::Register();
    auto* panel = BuildAuthoredNode<InformationBuildingPanel>("ui/Popup/BuildingCardSelectPopup.json", "Information");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->textName.Get(), nullptr);
    ASSERT_NE(panel->textLevel.Get(), nullptr);
    ASSERT_EQ(panel->informationPanels.size(), 1U);
    SetPickerPlayer(Cards(R"({"gd":"a","id":"bd_wall","lv":1},{"gd":"b","id":"bd_tower","lv":2})") +
                    R"(,"buildingCardSorting":12)");
    BuildingCardSelectPopup* picker = MakePicker();
    // Replaces the recorder before Set, so the authored panel receives the first selection too.
    picker->informationPanel = panel;
    picker->Set(true, true, 1);
    const InformationBuildingLevelPanel* page = panel->informationPanels[0].Get();
    // The entries stand in icon order, tower first, so the loop index also picks the icon to
    // click.
    const struct {
        std::string id;
        int level;
    } shown[] = {{"bd_tower", 2}, {"bd_wall", 1}};
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(shown[i].id);
        // Set has already selected icon 0, so only later entries need a click.
        if (i > 0) picker->icons[i]->OnClickButton(false);
        EXPECT_EQ(panel->Data().id, shown[i].id);
        EXPECT_EQ(panel->Upgrade(), shown[i].level);
        EXPECT_EQ(panel->textName->Key(), Localization::GetNameKey(shown[i].id));
        EXPECT_EQ(panel->textLevel->Text()->GetText(), std::to_string(shown[i].level) + " Level");
        EXPECT_EQ(page->Data().id, shown[i].id);
        EXPECT_EQ(page->Upgrade(), shown[i].level);
    }
}

// A skill description longer than its row wraps, and the row grows to hold every line; a short one keeps
// the row at one line, below the long one. Both the picker's and the hangar's card information.
TEST_F(BuildingCardSelectPopupTest, ALongSkillDescriptionWrapsInARowThatGrowsToHoldIt) {
    ShellClasses::Register();
    PanelClasses::Register();
    // Chinese is written without spaces: its lines break between the characters.
    const std::pair<LanguageType, std::string> descriptions[] = {
        {LanguageType::English,
         "Every third shot splits into four shards that fly on past the target and strike whatever stands behind it"},
        {LanguageType::Chinese,
         "每攻击三次，炮弹分裂为四块碎片，飞过目标后继续前进，击中目标身后的任何敌人，并使其在两秒内移动速度降低一半。"},
    };
    const char* layouts[] = {"ui/Popup/BuildingCardSelectPopup.json", "ui/Widget/HangarCardPanel.json"};
    // Two languages by two layouts make four runs, each with its own panel.
    for (const auto& [language, longText] : descriptions) {
        for (const char* layout : layouts) {
            SCOPED_TRACE(std::string(layout) + (language == LanguageType::Chinese ? " in Chinese" : " in English"));
            Localization::SetLanguage(language);
            const auto [panel, rows] = AuthoredInformation(layout);
            ASSERT_TRUE(panel != nullptr && rows != nullptr);
            FlexibleList<StatusComponent>& skills = *rows;
            // Rows are taken with GetNext between Begin and End, in display order: the long text
            // first, the short one under it.
            skills.Begin();
            StatusComponent* wordy = skills.GetNext();
            StatusComponent* brief = skills.GetNext();
            ASSERT_TRUE(wordy != nullptr && brief != nullptr);
            wordy->SetSkill(std::string(), [longText] { return longText; }, false);
            brief->SetSkill(std::string(), [] { return std::string("Slows"); }, false);
            skills.End();
            // The rectangles below are read only after this pass, when the new texts have been
            // laid out.
            platform::LayoutRebuilder::Run();

            const auto rectOf = [](platform::Component& part) {
                return part.GetGameObject().GetComponent<platform::RectTransform>()->GetRect();
            };
            platform::Text* text = wordy->textSkill->Text();
            ASSERT_EQ(text->GetText(), longText);
            const platform::Rect row = rectOf(*wordy);
            const platform::Rect lines = rectOf(*text);
            // One line makes a 22 pixel row; the headless measure gives a line 15 pixels.
            EXPECT_GE(row.height, 2 * 15.0f + 4.0f) << "the long description is on one clipped line";
            EXPECT_LE(lines.width, row.width);
            // The needed height is asked for at the width the text really got, with half a pixel
            // allowed for rounding.
            EXPECT_GE(lines.height + 0.5f, text->PreferredHeight(lines.width)) << "lines are cut off below";
            EXPECT_FLOAT_EQ(rectOf(*brief).height, 22.0f);
            // Corner 1 is a top corner and corner 0 a bottom one, and y grows upwards, so a lower
            // row has the smaller values.
            const auto top = [](platform::Component& part) {
                return part.GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners()[1].y;
            };
            const auto bottom = [](platform::Component& part) {
                return part.GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners()[0].y;
            };
            EXPECT_LE(top(*brief), bottom(*wordy)) << "the rows overlap";
        }
    }
}


// Stats and long skill lines together outgrow the picker's information box: they stay clipped inside it,
// above the buttons, and the wheel brings the last line into view.
TEST_F(BuildingCardSelectPopupTest, AStatusTallerThanTheInformationBoxScrollsInsideIt) {
    ShellClasses::Register();
    PanelClasses::Register();
    Localization::SetLanguage(LanguageType::Chinese);
    const auto [panel, rows] = AuthoredInformation("ui/Popup/BuildingCardSelectPopup.json");
    ASSERT_TRUE(panel != nullptr && rows != nullptr);
    FlexibleList<StatusComponent>& skills = *rows;
    skills.Begin();
    StatusComponent* last = nullptr;
    // Four wrapped rows make the content tall; the pointer ends on the bottom one, the last to
    // come into view.
    for (int i = 0; i < 4; ++i) {
        last = skills.GetNext();
        ASSERT_NE(last, nullptr);
        last->SetSkill(std::string(), [] {
            return std::string("每攻击三次，炮弹分裂为四块碎片，飞过目标后继续前进，击中目标身后的任何敌人。");
        }, false);
    }
    skills.End();
    platform::LayoutRebuilder::Run();

    auto* view = panel->GetGameObject().GetComponentInChildren<platform::ScrollRect>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetGameObject().GetComponent<platform::RectMask2D>(), nullptr) << "lines beyond the box show";
    const auto corners = [](platform::Component& part) {
        return part.GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
    };
    const auto box = corners(*panel);
    const auto viewport = corners(*view);
    EXPECT_GE(viewport[0].y, box[0].y) << "the view runs under the box";
    EXPECT_LE(viewport[1].y, box[1].y);
    // Guards the test itself: if the last row already fitted, the scroll check below would pass
    // without any scrolling.
    EXPECT_LT(corners(*last)[0].y, viewport[0].y) << "the fixture does not outgrow the box";

    platform::PointerEventData wheel;
    wheel.scrollDelta = {0.0f, -1.0f};
    // Twenty notches are sent to reach the end of the content. The row is measured again
    // afterwards, and its top must still lie within the view, so overshooting fails as well.
    for (int i = 0; i < 20; ++i) view->OnScroll(wheel);
    EXPECT_GE(corners(*last)[0].y + 0.5f, viewport[0].y) << "the last line cannot be scrolled into view";
    EXPECT_LE(corners(*last)[1].y, viewport[1].y);
}

}  // namespace
