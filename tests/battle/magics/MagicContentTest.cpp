/*
 * Checks magic template content from both ends: the bundled JSON, and the checker that refuses
 * malformed components. The bundled text is read from storage, checked and registered, then each
 * template in it is built into a live magic. Hand-made components go straight to CheckComponent
 * and are not registered. The last two tests build magics and look at which of their colliders are
 * solid. Templates must be registered before Create can make a magic of their id.
 */
#include "battle/magics/MagicFixture.h"

#include "battle/magics/AreaMagics.h"
#include "battle/magics/TurretMagics.h"
#include "platform/device/Storage.h"
#include "platform/physics/Collider2D.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class MagicContentTest : public MagicTest {
protected:
    // A file that cannot be read gives an empty string, which the caller's first assertion stops
    // on before anything is parsed.
    static std::string BundledText() {
        const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/battle/magic_templates.json");
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
};

TEST_F(MagicContentTest, TheBundledTemplatesAreSoundAndMakeTheirClasses) {
    const std::string text = BundledText();
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> problems = MagicContent::CheckTemplates(text);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::string error;
    ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
    std::set<std::string> classes;
    const Json root = Json::parse(text);
    // Walks the raw JSON rather than the registry, so an entry that registered but cannot be built
    // fails here under its own id.
    for (const Json& entry : root["templates"]) {
        const std::string id = entry["id"];
        GameMagic* magic = Create(id, Team::Player, {0.0f, 0.0f});
        ASSERT_NE(magic, nullptr) << id;
        EXPECT_EQ(magic->idTag, id);
        // Only the component at index 0 is counted as the template's class.
        classes.insert(entry["object"]["components"][0]["class"].get<std::string>());
        // Each magic leaves before the next is made, as they are all created on the same spot.
        magic->Deactivate();
    }
    // The opposite direction: a class that is known to the content code but used by no template
    // fails here.
    for (const std::string& name : MagicContent::ClassNames()) EXPECT_TRUE(classes.contains(name)) << name << " has no template";
}

TEST_F(MagicContentTest, TheCheckRefusesWhatAClassDoesNotDeclare) {
    struct Case {
        Json component;
        const char* problem;
    };
    // Each component holds exactly one mistake, and the expected text starts with the path to it,
    // nested keys included. The two railway cases show that an offset of 0 and an absent offset
    // are refused alike.
    const std::vector<Case> cases = {
        {{{"class", "AreaDamageMagic"}, {"dmgg", 3}}, ".dmgg: unknown key"},
        {{{"class", "AreaDamageMagic"}, {"buffAttValue", 3}}, ".buffAttValue: unknown key"},
        {{{"class", "AreaMagicOfNoKind"}}, "class: unknown magic class AreaMagicOfNoKind"},
        {{{"class", "TurretMagic"}, {"hp", {{"id", "mg_no_such_row"}}}}, ".hp: no master parameter mg_no_such_row"},
        {{{"class", "TurretMagic"}, {"hp", 300}}, ".hp: expected a parameter {\"id\": ...}"},
        {{{"class", "TurretMagic"}, {"repairMagicInfo", {{"repairTime", {{"id", ""}}}, {"repairToggle", 1}}}},
         ".repairMagicInfo.repairToggle: unknown key"},
        {{{"class", "AreaBuffMagic"}, {"stageMagicData", {{"isRepeatable", true}, {"period", 3}}}},
         ".stageMagicData.period: unknown key"},
        {{{"class", "RailwayMagic"}, {"headOffset", 1.5}, {"bodyOffset", 0.0}},
         ".bodyOffset: a railway needs an offset above 0"},
        {{{"class", "RailwayMagic"}, {"bodyOffset", 1.2}}, ".headOffset: a railway needs an offset above 0"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = MagicContent::CheckComponent(c.component);
        ASSERT_EQ(problems.size(), 1u) << c.component.dump();
        EXPECT_EQ(problems.front(), c.problem);
    }
    // A number written as a string is a type error. Only the field's path is pinned, not the
    // wording.
    const std::vector<std::string> typed = MagicContent::CheckComponent({{"class", "AreaDamageMagic"}, {"dmgTick", "3"}});
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_NE(typed.front().find(".dmgTick"), std::string::npos);
    EXPECT_TRUE(MagicContent::CheckComponent({{"class", "AltarMagic"}, {"selectorRadius", 2.0}, {"fx", true}}).empty());
}


// A magic holding no cell is no obstacle: its target shape, without a body, is a trigger (a tile magic
// stands in its cells); it can still be targeted.
TEST_F(MagicContentTest, OnlyATileMagicsShapesStandInTheWay) {
    RegisterMagic("mg_loose", {{"class", "EmptyMagic"}, {"radius", 0.4}, {"canBeTarget", true}});
    // Differs from mg_loose only in isTileMagic, so a difference between the two colliders comes
    // from that flag.
    RegisterMagic("mg_tile", {{"class", "EmptyMagic"}, {"radius", 0.4}, {"canBeTarget", true}, {"isTileMagic", true}});
    GameMagic* loose = Create("mg_loose", Team::Monster, {0.0f, 0.0f});
    GameMagic* tile = Create("mg_tile", Team::Monster, {3.0f, 0.0f});
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(loose->targetCollider.Get()->IsTrigger());
    ASSERT_NE(tile->collider.Get(), nullptr);
    EXPECT_FALSE(tile->collider.Get()->IsTrigger());
    EXPECT_TRUE(loose->CanBeTarget());
}

// The obstacles bosses leave behind with hit points (the chef's tables, the chilli brothers' chillies) hold
// their cell: units go round them, nothing is built there, until they are shot down.
TEST_F(MagicContentTest, TheBossesObstaclesHoldTheirCell) {
    std::string error;
    ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
    // Built from the bundled templates, so an edit to either entry that frees its cell or makes it
    // untargetable fails here.
    for (const char* id : {"mg_table", "mg_chilli"}) {
        GameMagic* magic = Create(id, Team::Monster, {0.0f, 0.0f});
        ASSERT_NE(magic, nullptr) << id;
        EXPECT_TRUE(magic->ShouldOccupyGridPoint()) << id;
        ASSERT_NE(magic->collider.Get(), nullptr) << id;
        EXPECT_FALSE(magic->collider.Get()->IsTrigger()) << id;
        EXPECT_TRUE(magic->CanBeTarget()) << id;
        magic->Deactivate();
    }
}

} // namespace
