/*
 * Checks how a stage's contents become the icons and panels of the stage information popup.
 * Companion rules first extend the lists of monsters and field objects, which the popup then
 * matches against the master rows, sorts and shows as icons with one selection between them. The
 * rules are tested alone on plain contents, while the popup tests run over a small master table
 * that replaces the bundled one for each test. The last test starts from a stage object, so the
 * monster ids are read from its wave lists.
 */
#include "PopupFixture.h"

#include <algorithm>

#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/GameObject.h"
#include "popups/StageCompanions.h"
#include "popups/StageInfoPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using popuptest::PopupTest;
using Ids = std::vector<std::string>;

// The monsters by master index: the snowball before the snowman; mo_b and mo_c share an index and keep
// the order they were found in. Two stage properties, one the subway knows.
constexpr const char* kMaster = R"({
    Monster: [{ Id: "mo_carrot", Index: 5 }, { Id: "mo_snowman", Index: 3 }, { Id: "mo_snowball", Index: 1 },
              { Id: "mo_c", Index: 7 }, { Id: "mo_b", Index: 7 }, { Id: "mo_traffic_cone", Index: 9 },
              { Id: "mo_easy", Index: 2 }, { Id: "mo_hard", Index: 4 }],
    FieldObject: [{ Id: "mg_subway", Index: 2 }, { Id: "mg_jar", Index: 1 }],
    StageProperty: [{ Id: "s01_foggy" }, { Id: "prop_n01_storm" }],
    UserSetting: { Level: 1 }, MobileSetting: {}, ContentsSetting: {}, PriceSetting: {}, BuildingCard: {},
    Renovation: {}, GameStatSetting: {}, GamePlaySetting: {}, GamePlayerSetting: {}, GameDifficultySetting: {},
    GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} })";

// A wave list of monster ids.
class Waves final : public IGameMonsterSequence {
public:
    explicit Waves(Ids ids) : ids_(std::move(ids)) {}
    std::unique_ptr<IGameMonsterSequence> Clone() const override { return std::make_unique<Waves>(ids_); }
    // Ids are visited in order with repeats kept, so dropping duplicates is left to whoever reads
    // the waves.
    void ForEachClip(const std::function<void(const ClipInfo&)>& visit) const override {
        const std::string location;
        for (const std::string& id : ids_) visit(ClipInfo{location, id, 1, false, 0.0});
    }

private:
    Ids ids_;
};

// A stage with its own waves per difficulty and a boss.
class WavesStage final : public IGameStage {
public:
    // mo_easy stands twice so that reading this list has a repeat to drop. mo_b is in both lists,
    // while the other id tells which list was read.
    Waves easy{{"mo_easy", "mo_b", "mo_easy"}};
    Waves hard{{"mo_hard", "mo_b"}};
    platform::Rect Bounds() const override { return {}; }
    // The method returns a reference, so the empty list has to be a member and not a local.
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return none; }
    const platform::Tilemap* GroundTilemap() const override { return nullptr; }
    const platform::Tilemap* WallTilemap() const override { return nullptr; }
    bool IsGroundTile(OrvAsset::Point) const override { return false; }
    bool IsBuildableTile(OrvAsset::Point) const override { return false; }
    bool IsLandingTile(OrvAsset::Point) const override { return false; }
    void Process(float) override {}
    bool IsMissionCompleted() const override { return true; }
    bool IsFinalMonsterExist() const override { return false; }
    void CreateFinalMonster(std::function<void()>) override {}
    void ActivateAllNonRepeatableStageMagics() override {}
    void CleanUp() override {}
    // Every difficulty other than Easy gets the hard waves. The pointer refers to a member, so the
    // stage keeps ownership and must outlive its use.
    IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType difficulty) override {
        return difficulty == MasterDifficultyType::Easy ? &easy : &hard;
    }
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence>) override {}
    IGameStage* Copy(platform::Transform&) const override { return nullptr; }
    void OnCreateEntity(GameEntity&) override {}
    void OnDieEntity(GameEntity&, bool) override {}
    void OnInvalidatedEntity(GameEntity&) override {}
    int GetLocationSize(int) const override { return 1; }

private:
    std::vector<OrvAsset::Point> none;
};

// The boss comes before the property, so a stage with a property but no boss passes an empty boss
// id.
StageContents Contents(Ids monsters, Ids fieldObjects = {}, std::string boss = "", std::string property = "") {
    StageContents contents;
    contents.monsterIds = std::move(monsters);
    contents.fieldObjectIds = std::move(fieldObjects);
    contents.bossMonsterId = std::move(boss);
    contents.property = std::move(property);
    return contents;
}

// For checks where an id's presence matters and its place in the list does not.
bool Has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST(StageCompanionsTest, TheRulesRunOnceInGroupOrderAndAddEachIdOnce) {
    struct Case {
        const char* name;
        StageContents contents;
        Ids monsters;
        Ids fieldObjects;
    };
    // In the first row the snowball is already listed, so the snowman adds only the carrot and two
    // ids become three. The subway rows differ only in the property: foggy gives the cone,
    // s01_sunny the phone and earphone, and the storm nothing.
    const Case cases[] = {
        {"a snowman brings its snowball and carrot once", Contents({"mo_snowman", "mo_snowball"}),
         {"mo_snowman", "mo_snowball", "mo_carrot"}, {}},
        {"the subway on a foggy stage", Contents({}, {"mg_subway"}, "", "s01_foggy"), {"mo_traffic_cone"}, {"mg_subway"}},
        {"the subway on another property", Contents({}, {"mg_subway"}, "", "prop_n01_storm"), {}, {"mg_subway"}},
        {"the subway's phone brings no emoji", Contents({}, {"mg_subway"}, "", "s01_sunny"), {"mo_phone", "mo_earphone"},
         {"mg_subway"}},
        {"a boss brings monsters and field objects", Contents({"mo_a"}, {}, "bx_greedy_ostrich"),
         {"mo_a", "mo_ostrich_egg"}, {"mg_giant_egg"}},
        {"another boss id brings nothing", Contents({"mo_a"}, {}, "bx_nobody"), {"mo_a"}, {}},
        {"a field object's companion", Contents({}, {"mg_jar"}), {"mo_cobra"}, {"mg_jar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply extends the lists in place, so it works on a copy of the constant row.
        StageContents contents = c.contents;
        StageCompanions::Apply(contents);
        // Whole lists are compared, so the order in which companions are appended counts as well.
        EXPECT_EQ(contents.monsterIds, c.monsters);
        EXPECT_EQ(contents.fieldObjectIds, c.fieldObjects);
    }

    // Starting from empty lists, everything found afterwards was brought in by the boss, directly
    // or through what it added.
    StageContents lord = Contents({}, {}, "bx_lord_of_terror");
    StageCompanions::Apply(lord);
    EXPECT_TRUE(Has(lord.monsterIds, "mo_p_giraffe"));
    // A boss's monsters arrive after the monster rules have had their single pass, so the giraffe
    // gets no companion of its own. Repeating the rules until nothing changes would break this.
    EXPECT_FALSE(Has(lord.monsterIds, "mo_p_giraffe_neck")) << "the monster rules ran before the boss's";
    EXPECT_TRUE(Has(lord.monsterIds, "mo_p_tentacle")) << "the boss's tentacles bring theirs";
    EXPECT_EQ(lord.fieldObjectIds, (Ids{"mg_tentacle_egg", "mg_giant_tentacle"}));
}

class StageInfoPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The bundled data was loaded for the whole suite, so it is dropped before the small table
        // goes in.
        MasterData::ResetForTests();
        MasterFixture::Load(kMaster);
    }
    void TearDown() override {
        MasterData::ResetForTests();
        // The suite loads the bundled data once and not before each test, so it is put back here
        // for whatever runs next.
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        PopupTest::TearDown();
    }
    StageInfoPopup* OpenWith(const StageContents& contents, MasterDifficultyType difficulty) {
        return Open<StageInfoPopup>([contents, difficulty](StageInfoPopup* p) { p->Set(contents, difficulty); });
    }
    // Gives the ids in the order the icons stand, so one comparison checks both the sorting and
    // the filtering.
    static Ids MonsterIcons(const StageInfoPopup& popup) {
        Ids ids;
        for (const auto& icon : popup.monsterComponents) ids.push_back(icon->ElementId());
        return ids;
    }
    // A panel that is missing counts as not shown. Only the object's own active flag is read, not
    // that of its parents.
    static bool Shown(const platform::Component* panel) { return panel != nullptr && panel->GetGameObject().ActiveSelf(); }
};

TEST_F(StageInfoPopupTest, IconsSortStablyByMasterIndexAndTheFirstMonsterIsSelected) {
    // The snowman brings the snowball and carrot, and the subway on a foggy stage brings the cone.
    // By index that gives 1, 3, 5, 7, 7, 9, with mo_c ahead of mo_b because it was listed first.
    StageInfoPopup* popup =
        OpenWith(Contents({"mo_c", "mo_snowman", "mo_b", "mo_nobody"}, {"mg_subway", "mg_jar"}, "", "s01_foggy"),
                 MasterDifficultyType::Hard);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MonsterIcons(*popup), (Ids{"mo_snowball", "mo_snowman", "mo_carrot", "mo_c", "mo_b", "mo_traffic_cone"}))
        << "an id without a master row has no icon; mg_jar's cobra has none either";
    ASSERT_EQ(popup->fieldObjectComponents.size(), 2u);
    // The jar was given second but has index 1 against the subway's 2, so field objects are sorted
    // too.
    EXPECT_EQ(popup->fieldObjectComponents[0]->ElementId(), "mg_jar");
    for (const auto& icon : popup->monsterComponents) EXPECT_TRUE(icon->GetGameObject().ActiveSelf());

    IconEntityBase* first = popup->monsterComponents.front().Get();
    EXPECT_EQ(popup->SelectedIcon(), first);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(Shown(popup->monsterPanel.Get()));
    EXPECT_FALSE(Shown(popup->fieldObjectPanel.Get()));
    EXPECT_EQ(popup->monsterPanel->Data().Id(), std::optional<std::string>("mo_snowball"));
    EXPECT_EQ(popup->monsterPanel->Difficulty(), MasterDifficultyType::Hard);

    // Monsters and field objects share one selection: choosing an icon in one list clears the icon
    // in the other and swaps the visible panel.
    popup->SelectFieldObject("mg_subway");
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(popup->fieldObjectComponents[1]->IsSelected());
    EXPECT_TRUE(Shown(popup->fieldObjectPanel.Get()));
    EXPECT_FALSE(Shown(popup->monsterPanel.Get()));

    popup->SelectMonster("mo_unknown");
    EXPECT_EQ(popup->SelectedIcon(), popup->fieldObjectComponents[1].Get()) << "an id no icon shows changes nothing";

    ASSERT_TRUE(popup->toggleStageProperty);
    EXPECT_TRUE(popup->toggleStageProperty->IsOn());
    popup->SelectStageProperty();
    EXPECT_TRUE(Shown(popup->stagePropertyPanel.Get()));
    EXPECT_EQ(popup->stagePropertyPanel->Data().Id(), std::optional<std::string>("s01_foggy"));
    // The popup was opened on Hard, which the monster panel took over, but the property panel
    // reads Normal.
    EXPECT_EQ(popup->stagePropertyPanel->Difficulty(), MasterDifficultyType::Normal);
    EXPECT_TRUE(popup->specialProductComponents.empty());
}

TEST_F(StageInfoPopupTest, AStageWithoutPropertyOrMonstersShowsNoPropertyIconAndSelectsNothing) {
    StageInfoPopup* popup = OpenWith(Contents({}, {"mg_jar"}), MasterDifficultyType::None);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->toggleStageProperty->IsOn());
    EXPECT_FALSE(popup->stagePropertyComponent->GetGameObject().ActiveSelf());
    // The jar brings its cobra here too, but the table has no row for it, so no monster icon is
    // made.
    EXPECT_TRUE(popup->monsterComponents.empty());
    // The jar does have an icon, yet it is not selected in place of a missing monster.
    EXPECT_EQ(popup->SelectedIcon(), nullptr);
    EXPECT_EQ(popup->monsterPanel->Difficulty(), MasterDifficultyType::Normal) << "None opens the Normal page";
}

TEST_F(StageInfoPopupTest, EasyAndHardReadTheirOwnWaves) {
    // The stage is a component, so it needs an object to live on; the test creates that object and
    // destroys it itself.
    platform::GameObject* holder = platform::GameObject::Create("Stage");
    WavesStage* stage = holder->AddComponent<WavesStage>();
    // The waves mo_easy, mo_b, mo_easy are read as two ids, each kept where it first appeared.
    EXPECT_EQ(StageInfoPopup::ReadStage(*stage, MasterDifficultyType::Easy).monsterIds, (Ids{"mo_easy", "mo_b"}));
    // The callback holds a bare pointer, so the stage must be alive while Open runs it.
    StageInfoPopup* popup = Open<StageInfoPopup>([stage](StageInfoPopup* p) { p->Set(stage, MasterDifficultyType::Hard); });
    ASSERT_NE(popup, nullptr);
    // These come from the hard list and already stand in index order, 4 before 7.
    EXPECT_EQ(MonsterIcons(*popup), (Ids{"mo_hard", "mo_b"}));
    EXPECT_FALSE(popup->toggleStageProperty->IsOn()) << "a stage that is not authored has no property";
    // Destroyed only after the last check, since the popup was filled from this stage.
    platform::Object::Destroy(holder);
}

} // namespace
