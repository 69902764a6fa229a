// The bundled pictures through the loader the window uses: authored and generated SVG read, each
// rasterised at the sizes it is drawn at, once per size; a PNG still read; and no name the content asks
// for without a picture.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentFolder.h"
#include "platform/sdl/TextureCache.h"

namespace fs = std::filesystem;
using platform::sdl::TextureCache;

namespace {

// Gives each test an SDL renderer that draws into a 64 by 64 surface in memory, so textures can be
// made without opening a window.
class BundledArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer goes before the surface it draws into. GoogleTest runs TearDown even after
        // a failed assertion in SetUp, so the renderer can still be null here.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(BundledArtTest, EveryBundledPictureRasterisesAtListAndBattleSizes) {
    // The cache is local to the test, so it is gone before TearDown destroys the renderer its
    // textures belong to.
    TextureCache cache(renderer_, {GAME_SOURCE_CONTENT "/sprites", GAME_GENERATED_ART});
    int pictures = 0;
    const fs::path authored = fs::path(GAME_SOURCE_CONTENT) / "sprites";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_GENERATED_ART)) files.push_back(entry.path());
    // The authored pictures too (the title's), but not the family templates with their holes.
    for (const auto& entry : fs::recursive_directory_iterator(authored))
        if (fs::relative(entry.path(), authored).begin()->string() != "families") files.push_back(entry.path());
    for (const fs::path& file : files) {
        // The walk also yields folders and other kinds of file, and this drops them along with
        // anything else that is not SVG.
        if (file.extension() != ".svg") continue;
        // A picture's name is its path below the folder it was found in, so the root has to match
        // the file's own folder.
        const fs::path root = file.string().starts_with(authored.string()) ? authored : fs::path(GAME_GENERATED_ART);
        // Calling replace_extension with no argument removes the extension:
        // Sprite/Icon/icon_gold.svg below the root becomes Sprite/Icon/icon_gold, the form Get
        // takes.
        std::string name = fs::relative(file, root).replace_extension().string();
        TextureCache::Art* art = cache.Get(name);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_GT(art->width, 0) << name;
        // 32 px in a list, about 48 at the battle's zoom.
        for (const float pixels : {32.0f, 48.0f}) EXPECT_NE(cache.Sized(*art, pixels), nullptr) << name;
        ++pictures;
    }
    // Without a lower bound, an empty or half-generated folder would pass, since the loop would
    // have little or nothing to check.
    EXPECT_GT(pictures, 1000);
}

TEST_F(BundledArtTest, AVectorPictureRasterisesOncePerSizeAndABitmapIsItself) {
    sdltest::ContentFolder content;
    // The viewBox is 100 by 50 while the width and height are 50 by 25, so the size checks below
    // show which pair the cache reports.
    content.Write("sprites/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="25"
        viewBox="0 0 100 50"><circle cx="50" cy="25" r="20" fill="#FF0000"/></svg>)");
    content.WritePng("sprites/square.png", 8, 0xFF00FF00u);
    content.Write("sprites/broken.svg", "this is no picture");
    TextureCache cache(renderer_, {content.Path() + "/sprites"});
    TextureCache::Art* dot = cache.Get("dot");
    ASSERT_NE(dot, nullptr);
    // The picture's own size is its width and height, as a PNG's is its pixels.
    EXPECT_EQ(dot->width, 50);
    EXPECT_EQ(dot->height, 25);
    SDL_Texture* sixty = cache.Sized(*dot, 60.0f);
    int w = 0, h = 0;
    // Asking for 60 pixels gives the next power of two, 64, and the height keeps the 2 to 1 shape
    // of the picture: 32.
    SDL_QueryTexture(sixty, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(cache.Sized(*dot, 50.0f), sixty);  // the same power of two: no new rasterisation
    EXPECT_EQ(cache.Rasterisations(), 1u);
    // 200 does not fit in the 64 pixel texture, so this size needs a second rasterisation.
    EXPECT_NE(cache.Sized(*dot, 200.0f), sixty);
    EXPECT_EQ(cache.Rasterisations(), 2u);

    TextureCache::Art* square = cache.Get("square");
    ASSERT_NE(square, nullptr);
    // A bitmap is not redrawn for a size: even at 300 pixels the 8 pixel picture hands back its
    // one texture.
    EXPECT_EQ(cache.Sized(*square, 300.0f), square->texture);
    // A file that is no picture is no art, never a fault.
    EXPECT_EQ(cache.Get("broken"), nullptr);
    EXPECT_EQ(cache.Get("absent"), nullptr);
}

TEST_F(BundledArtTest, TheFirstFolderWithAPictureOfANameWins) {
    sdltest::ContentFolder first;
    first.WritePng("sprites/mo_crawler.png", 4, 0xFFFF0000u);
    // Folders are searched in the order given, so the PNG written above hides a generated picture
    // of the same name.
    TextureCache cache(renderer_, {first.Path() + "/sprites", GAME_GENERATED_ART});
    ASSERT_NE(cache.Get("mo_crawler"), nullptr);
    // The svg text is empty for a bitmap and filled for a vector picture, which tells the two
    // folders apart here.
    EXPECT_TRUE(cache.Get("mo_crawler")->svg.empty());
    // The first folder has no such name, so the search goes on to the generated art.
    ASSERT_NE(cache.Get("bd_basic_cannon_01"), nullptr);
    EXPECT_FALSE(cache.Get("bd_basic_cannon_01")->svg.empty());
}

TEST(BundledArtCheckTest, EveryNameTheContentAsksForHasAPicture) {
    // The tool runs as a separate process through the shell, and the single quotes keep a path
    // with spaces in one piece.
    const std::string command = std::string("'") + ARTCONTENT_EXECUTABLE + "' check '" + GAME_SOURCE_CONTENT + "' '" +
                                GAME_SOURCE_CONTENT + "/sprites' '" + GAME_GENERATED_ART + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0);
    // The exit status is 0 even when pictures are missing, so the output has to be searched as
    // well.
    EXPECT_EQ(out.find("warning"), std::string::npos) << out;
    // The closing summary must be there, otherwise a run that printed nothing would pass the
    // search for warnings.
    EXPECT_NE(out.find(" pictures found"), std::string::npos) << out;
}

TEST(BundledArtCheckTest, AMissingPictureIsOneWarningLineNamingIt) {
    sdltest::ContentFolder content;
    content.Write("battle/templates.json", R"({"templates": [
        {"kind": "unit", "id": "mo_one", "object": {"name": "mo_one", "components": [{"class": "GameUnit"}]}},
        {"kind": "unit", "id": "mo_two", "object": {"name": "mo_two", "components": [{"class": "GameUnit"}]}}]})");
    // Only mo_one gets a file, and a bare svg element is enough for the check to count it as
    // found.
    content.Write("sprites/mo_one.svg", "<svg/>");
    const std::string command = std::string("'") + ARTCONTENT_EXECUTABLE + "' check '" + content.Path() + "' '" +
                                content.Path() + "/sprites'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0);  // a warning, never a failure
    // The whole output is compared, so an extra line, a repeated warning or a changed count fails
    // the test.
    EXPECT_EQ(out, "artcontent: warning: no picture for mo_two\nartcontent: 1 of 2 pictures found\n");
}

}  // namespace

// An icon can fail at two points: no Resource row gives it a path, or the path it has leads to no
// file. The test sets up both kinds and expects a different warning for each, while icons that
// pass both points are not mentioned.
TEST(BundledArtCheckTest, AnIconWithoutAResourceRowOrWithoutAPictureIsAWarningNamingIt) {
    sdltest::ContentFolder content;
    content.Write("master/shop.json", R"({"Resource": [{"Id": "icon_gold", "Path": "Sprite/Icon/icon_gold"},
        {"Id": "trophy_gold", "Path": "Sprite/Trophy/trophy_gold"}, {"Id": "stage_boss", "Path": "Sprite/Mission/stage_boss"},
        {"Id": "stage_rainy", "Path": "Sprite/Property/stage_rainy"}, {"Id": "mo_small", "Path": "Sprite/UnitType/mo_small"},
        {"Id": "stat_att_energy", "Path": "Sprite/Stat/stat_att_energy"}]})");
    content.Write("master/upgrades.json", R"({"Item": [{"Id": "it_one", "Grade": 1}], "Skill": [{"Id": "sk_one"}]})");
    // A stage's type and rule icons are drawn by hand: one rule without a row, one without its picture.
    content.Write("master/planets.json", R"({"Stage": [{"StageType": "Boss"}, {"StageType": "Boss"}],
        "StageProperty": [{"Id": "rainy"}, {"Id": "windy"}]})");
    // The monster and attack types of the encyclopedia and the armory: one without a row, one without its
    // picture.
    content.Write("master/entities.json", R"({"Monster": [{"Id": "mo_a", "Type": "Small"}, {"Id": "mo_b", "Type": "Large"}],
        "WeaponStatus": [{"Id": "wp_a", "AttType": "Energy"}], "BuildingStatus": [{"Id": "bd_a", "AttType": "None"}]})");
    // These four files are the only pictures in the folder, so every other path the check asks for
    // is reported.
    content.Write("sprites/Sprite/Stat/stat_att_energy.svg", "<svg/>");
    content.Write("sprites/Sprite/Trophy/trophy_gold.svg", "<svg/>");
    content.Write("sprites/Sprite/Skill/sk_one.svg", "<svg/>");
    content.Write("sprites/Sprite/Mission/stage_boss.svg", "<svg/>");
    const std::string command = std::string("'") + ARTCONTENT_EXECUTABLE + "' check '" + content.Path() + "' '" +
                                content.Path() + "/sprites'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(out.find("warning: no resource row for icon_gold_s\n"), std::string::npos) << out;
    // The name is built from the item's Grade of 1, and no Resource row carries it.
    EXPECT_NE(out.find("warning: no resource row for grade_1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("warning: no picture for Sprite/Icon/icon_gold\n"), std::string::npos) << out;
    EXPECT_NE(out.find("warning: no picture for Sprite/Item/it_one\n"), std::string::npos) << out;
    // The property id windy becomes stage_windy, which has no row; rainy becomes stage_rainy,
    // which has a row but no file.
    EXPECT_NE(out.find("warning: no resource row for stage_windy\n"), std::string::npos) << out;
    EXPECT_NE(out.find("warning: no picture for Sprite/Property/stage_rainy\n"), std::string::npos) << out;
    // Searching for the bare name rules out both kinds of warning at once.
    EXPECT_EQ(out.find("trophy_gold"), std::string::npos) << out;
    EXPECT_EQ(out.find("sk_one"), std::string::npos) << out;
    EXPECT_EQ(out.find("stage_boss"), std::string::npos) << out;
    // The Type Large asks for mo_large, which has no row. Small asks for mo_small, whose row leads
    // to a file that is not there.
    EXPECT_NE(out.find("warning: no resource row for mo_large\n"), std::string::npos) << out;
    EXPECT_NE(out.find("warning: no picture for Sprite/UnitType/mo_small\n"), std::string::npos) << out;
    // The short prefix covers more than the Energy icon: an AttType of None must not ask for an
    // icon either.
    EXPECT_EQ(out.find("stat_att"), std::string::npos) << out;
}

namespace {

// Returns what the tool printed and drops its exit status; a tool that cannot be started gives an
// empty string. The arguments go to the shell as they are, so the caller does the quoting.
std::string RunArtContent(const std::string& arguments) {
    std::FILE* pipe = popen((std::string("'") + ARTCONTENT_EXECUTABLE + "' " + arguments).c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    // pclose waits for the process to end, so files written by a generate run are complete when
    // this function returns.
    pclose(pipe);
    return out;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadText(const fs::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "";
    std::string text;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, read);
    std::fclose(file);
    return text;
}

// The pictures of a small content generated with the bundled families into OUT, and the check's report.
std::string GenerateAndCheck(const sdltest::ContentFolder& content, const fs::path& out) {
    // The recursive copy creates only the last folder of its target path, so sprites must exist
    // before families is copied into it.
    fs::create_directories(fs::path(content.Path()) / "sprites");
    fs::copy(fs::path(GAME_SOURCE_CONTENT) / "sprites/families", fs::path(content.Path()) / "sprites/families",
             fs::copy_options::recursive);
    // Generating has to come first, because the check then looks for its pictures in the folder
    // this run fills.
    RunArtContent("generate '" + content.Path() + "' '" + out.string() + "'");
    return RunArtContent("check '" + content.Path() + "' '" + out.string() + "'");
}

}  // namespace

// The lobby's pictures are asked for by their folders: a module, a tech node by its description key, a
// weapon and its list picture, a planet's field, a game mode by its resource row; and a monster's or a
// building's list picture repeats its battle picture. A shot's flash has its picture too.
TEST(BundledArtCheckTest, LobbyPicturesAreAskedForByTheirFoldersAndListPicturesRepeatTheBattlesOnes) {
    sdltest::ContentFolder content;
    // The building's id is bd_gun but its object is named bd_gun_01, and the pictures compared
    // below go by the object's name. The bullet's child FxFire gives the picture bt_bd_gun/FxFire.
    content.Write("battle/templates.json", R"({"templates": [
        {"kind": "unit", "id": "mo_one", "object": {"name": "mo_one", "components": [{"class": "GameUnit", "radius": 0.3}]}},
        {"kind": "building", "id": "bd_gun", "object": {"name": "bd_gun_01", "components": [{"class": "GameBuilding"}]}},
        {"kind": "bullet", "id": "bt_bd_gun", "object": {"name": "bt_bd_gun", "components": [{"class": "GameBullet"}],
         "children": [{"name": "FxFire", "components": [{"class": "ParticleSystem"}]}]}}]})");
    // The two magics differ, apart from their names, only in stageMagicData, so that alone decides
    // which one gets a time icon.
    content.Write("battle/magic_templates.json", R"({"templates": [
        {"kind": "magic", "id": "mg_spike", "object": {"name": "mg_spike", "components": [{"class": "TriggerLastingDamageMagic",
         "radius": 0.5, "stageMagicData": {"isStageMagic": true}}]}},
        {"kind": "magic", "id": "mg_plain", "object": {"name": "mg_plain", "components": [{"class": "TriggerLastingDamageMagic",
         "radius": 0.5}]}}]})");
    content.Write("master/entities.json", R"({"Monster": [{"Id": "mo_one", "Type": "Small"}],
        "Building": [{"Id": "bd_gun", "Type": "Tower"}], "Weapon": [{"Id": "wp_gun"}]})");
    // The tech's Desc differs from its Id on purpose here: its picture is expected as desc_tc_one,
    // not tc_one.
    content.Write("master/upgrades.json", R"({"Module": [{"Id": "md_one", "Grade": "Rare"}],
        "Tech": [{"Id": "tc_one", "Category": "Attack", "Desc": "desc_tc_one"}]})");
    content.Write("master/planets.json", R"({"Planet": [{"Id": "p1", "Color": "#3A7BD5"}]})");
    content.Write("master/shop.json", R"({"Resource": [{"Id": "gamemode_standard", "Path": "Sprite/Icon/gamemode_standard"}]})");
    const fs::path out = fs::path(content.Path()) / "generated";
    const std::string check = GenerateAndCheck(content, out);
    for (const char* name : {"bt_bd_gun/FxFire", "Sprite/Module/md_one", "Sprite/Tech/desc_tc_one", "Sprite/Weapon/wp_gun",
                             "Sprite/Weapon/ui_wp_gun", "Sprite/Field/field_p1", "Sprite/Icon/gamemode_standard"}) {
        // The file must exist and the check must not ask for it in vain, so the generator and the
        // check have to agree on every name.
        EXPECT_TRUE(fs::exists(out / (std::string(name) + ".svg"))) << name;
        EXPECT_EQ(check.find(std::string("no picture for ") + name), std::string::npos) << name;
    }
    // A planet is drawn by hand, and a mode without a row has no path: both named by the check.
    EXPECT_NE(check.find("no resource row for planet_p1\n"), std::string::npos) << check;
    // Nothing in this content mentions the endless mode, so the check asks for its icon of its own
    // accord.
    EXPECT_NE(check.find("no resource row for gamemode_endless\n"), std::string::npos) << check;
    const std::string monster = ReadText(out / "mo_one.svg");
    // A missing file reads as empty, and two missing files would compare equal in the next line.
    ASSERT_FALSE(monster.empty());
    EXPECT_EQ(ReadText(out / "Sprite/Unit/Monster/ui_mo_one.svg"), monster);
    EXPECT_EQ(ReadText(out / "Sprite/Building/Player/ui_bd_gun_01.svg"), ReadText(out / "bd_gun_01.svg"));
    // A stage magic's time icon repeats its battle picture; another magic has none.
    if (fs::exists(out / "mg_spike.svg")) {
        // Compared only when the battle picture exists, for two absent files would read alike and
        // pass.
        EXPECT_EQ(ReadText(out / "Sprite/Magic/ui_mg_spike.svg"), ReadText(out / "mg_spike.svg"));
    } else {
        ADD_FAILURE() << "the magic's battle picture was not drawn:\n" << check;
    }
    EXPECT_FALSE(fs::exists(out / "Sprite/Magic/ui_mg_plain.svg"));
}

// A monster that walks with another's frames is listed with those frames, never with its bullet's
// picture; one with no battle picture at all is named by the check.
TEST(BundledArtCheckTest, AMonstersListPictureIsTheFrameItWalksWithAndOneWithoutIsNamed) {
    sdltest::ContentFolder content;
    // Both monsters share this child, and its frames are named after mo_walker, so mo_borrower has
    // no frames under its own name.
    const std::string walking = R"("children": [{"name": "Display", "components": [{"class": "SpriteAnimation",
        "sprites": ["monster/mo_walker_move_0", "monster/mo_walker_move_1"]}]}])";
    content.Write("battle/templates.json", R"({"templates": [
        {"kind": "unit", "id": "mo_walker", "object": {"name": "mo_walker", "components": [{"class": "GameUnit"}], )" +
                                               walking + R"(}},
        {"kind": "unit", "id": "mo_borrower", "object": {"name": "mo_borrower", "components": [{"class": "GameUnit"}], )" +
                                               walking + R"(}},
        {"kind": "bullet", "id": "bt_mo_borrower", "object": {"name": "bt_mo_borrower", "components": [{"class": "GameBullet"}]}}]})");
    // mo_absent has a row here but no template above, which leaves it without any battle picture
    // to repeat.
    content.Write("master/entities.json",
                  R"({"Monster": [{"Id": "mo_walker", "Type": "Small"}, {"Id": "mo_borrower", "Type": "Small"},
                      {"Id": "mo_absent", "Type": "Large"}]})");
    const fs::path out = fs::path(content.Path()) / "generated";
    const std::string check = GenerateAndCheck(content, out);
    // The first of the two walking frames is the one the list pictures are expected to match.
    const std::string frame = ReadText(out / "monster/mo_walker_move_0.svg");
    ASSERT_FALSE(frame.empty()) << check;
    // The bullet's picture has to exist, or the comparison below would not show that the frame was
    // preferred to it.
    ASSERT_FALSE(ReadText(out / "bt_mo_borrower.svg").empty()) << check;
    for (const char* id : {"mo_walker", "mo_borrower"})
        EXPECT_EQ(ReadText(out / (std::string("Sprite/Unit/Monster/ui_") + id + ".svg")), frame) << id;
    EXPECT_NE(check.find("warning: no picture for Sprite/Unit/Monster/ui_mo_absent\n"), std::string::npos)
        << check;
    // The names are searched without the warning text, so a complaint of either kind about these
    // two would fail.
    EXPECT_EQ(check.find("ui_mo_walker"), std::string::npos) << check;
    EXPECT_EQ(check.find("ui_mo_borrower"), std::string::npos) << check;
}
