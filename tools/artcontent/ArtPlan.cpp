/*
 * Decides for a requested picture which template family draws it and with which values: size,
 * colours, mark, pose and tile details. The constructor gives monsters a family and a colour index
 * and hands out the two-letter marks; after that Plan() only looks things up. Plan() sends a
 * request to one of the planners by its name pattern or its kind, with tiles as the last resort. A
 * planner usually starts from a default fill and overwrites values as it learns more. An empty
 * result means that no family draws the name.
 */
#include "ArtPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ArtPalette.h"
#include "StrokeFont.h"

using Json = nlohmann::json;

namespace {

// Matches anywhere in the text and with exact case, not by whole words: "bat" is also found in
// "combat". Callers that test several lists therefore depend on the order of their tests.
bool Has(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// One decimal keeps the generated text short and stable: 12.34 becomes "12.3".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A world unit is 100 pixels, with 8 as the least: 0.64 gives "64", 0.03 gives "8".
std::string Size(float worldUnits) { return std::to_string(std::max(8, int(std::lround(worldUnits * 100.0f)))); }

// The part of an id after its kind prefix ("mo_scout_rat" -> "scout_rat").
std::string Stem(const std::string& id) {
    const size_t underscore = id.find('_');
    return underscore == std::string::npos ? id : id.substr(underscore + 1);
}

// Splits at underscores and skips empty parts, so doubled or trailing underscores add no empty
// word; callers can take the first letter of each word without a check.
std::vector<std::string> Words(const std::string& stem) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= stem.size()) {
        const size_t end = std::min(stem.find('_', start), stem.size());
        if (end > start) words.push_back(stem.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Two-letter marks for a set of ids, each different from the ones before it: the initials of its
// words, else its first letter with each later one, else its first letter with a digit.
std::map<std::string, std::string> UniqueGlyphs(const std::vector<std::string>& ids) {
    // The marks differ within one call only; the constructor calls this once per kind of thing. An
    // id that finds no free candidate gets no entry, and GlyphOf() then returns an empty text. The
    // order of ids matters, because earlier ones choose first.
    std::map<std::string, std::string> glyphs;
    std::set<std::string> used;
    for (const std::string& id : ids) {
        std::string letters;
        for (const char c : Stem(id))
            if (std::isalnum(static_cast<unsigned char>(c))) letters += char(std::toupper(static_cast<unsigned char>(c)));
        std::vector<std::string> candidates;
        const std::vector<std::string> words = Words(Stem(id));
        if (words.size() >= 2) {
            // For "mo_big_red_rat" the words are big, red and rat: "BR" is tried first, then "RR"
            // from the last two. With just two words both candidates are the same, and the second
            // is simply never free.
            candidates.push_back({char(std::toupper(words[0][0])), char(std::toupper(words.back()[0]))});
            candidates.push_back({char(std::toupper(words[words.size() - 2][0])), char(std::toupper(words.back()[0]))});
        }
        for (size_t i = 1; i < letters.size(); ++i) candidates.push_back({letters[0], letters[i]});
        // Pairs without the first letter come before the digits, so a digit is used only when no
        // pair of the id's letters in reading order is free.
        for (size_t i = 1; i < letters.size(); ++i)
            for (size_t j = i + 1; j < letters.size(); ++j) candidates.push_back({letters[i], letters[j]});
        for (char digit = '1'; digit <= '9'; ++digit) candidates.push_back({letters.empty() ? 'X' : letters[0], digit});
        for (const std::string& candidate : candidates) {
            // The insertion is the test: it succeeds only for a mark that nothing before has
            // taken.
            if (used.insert(candidate).second) {
                glyphs[id] = candidate;
                break;
            }
        }
    }
    return glyphs;
}

// The player's core, standing or in flight.
const ArtPalette::Colors kCoreColors{"#3FA7F0", "#173A5C", "#CFF0FF"};

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Overwrites colours already present, which lets a planner set a default first and replace it for
// a special case.
void PutColors(ArtFill& fill, const ArtPalette::Colors& colors) {
    fill.values["body"] = colors.body;
    fill.values["shade"] = colors.shade;
    fill.values["light"] = colors.light;
}

struct MonsterShape {
    const char* family;
    float size;           // world units across
    float glyphX, glyphY, glyphHeight;
    float pivotX, pivotY;  // where the legs or wings turn
};

// An unknown family gets the "small" shape. The reference points into a static map and stays
// valid.
const MonsterShape& ShapeOf(const std::string& family) {
    static const std::map<std::string, MonsterShape> shapes = {
        {"small", {"monster_small", 0.6f, 44, 54, 20, 50, 62}},
        {"large", {"monster_large", 1.0f, 44, 48, 22, 50, 66}},
        {"herd", {"monster_herd", 0.7f, 58, 58, 18, 40, 54}},
        {"flying", {"monster_flying", 0.64f, 46, 58, 16, 50, 48}},
        {"ranged", {"monster_ranged", 0.64f, 40, 50, 18, 50, 64}},
        {"suicide", {"monster_suicide", 0.6f, 50, 60, 22, 50, 76}},
        {"boss", {"monster_boss", 1.6f, 50, 76, 13, 50, 72}},
    };
    auto it = shapes.find(family);
    return it != shapes.end() ? it->second : shapes.at("small");
}

// The first match wins, so the order is part of the rule: type and boss prefix come before the
// words in the id. A row of type "Large" whose id contains "bomb" stays large. An empty row, as
// for units missing from the master data, leaves the decision to the id alone.
std::string FamilyOf(const Json& row, const std::string& id) {
    const std::string type = row.value("Type", "");
    if (type == "Boss" || id.starts_with("bx_")) return "boss";
    if (type == "Herd") return "herd";
    if (type == "Large") return "large";
    // Joined so that one search covers both skill fields.
    const std::string skills = row.value("Skill", "") + row.value("Skill2", "");
    if (Has(id, {"bomb", "dynamite", "bloater", "popcorn", "snowball"}) || Has(skills, {"sk_death_boom"}))
        return "suicide";
    if (Has(id, {"sparrow", "locust", "parrot", "drifter", "ghost", "stingray", "umbrella", "bat", "fly", "bee"}))
        return "flying";
    // Reached when no word matched: a range of 250 makes a ranged monster, 249 without energy
    // attacks a small one.
    if (row.value("Range", 0) >= 250 || row.value("AttType", "") == "Energy") return "ranged";
    return "small";
}

// Planet looks of the tiles: ground, wall, water, pit, accent.
struct PlanetLook {
    float hue;
    std::string ground, wall, water, pit, accent, stone;
};

// A planet without a row of its own looks like n01.
const PlanetLook& LookOf(const std::string& planet) {
    static const std::map<std::string, PlanetLook> looks = {
        {"n01", {100, "#5E7D45", "#7A7168", "#2F6296", "#17120E", "#E8D36A", "#8E8A80"}},
        {"n02", {35, "#B78C55", "#8A5C3A", "#2D7F8A", "#1E140C", "#F6A23C", "#9A7450"}},
        {"n03", {210, "#5B6574", "#39414E", "#1B2A4A", "#0A0D1A", "#5FD0E8", "#7A8494"}},
        {"n10", {285, "#4B3B5C", "#2E2438", "#2A2050", "#120C18", "#E05A8A", "#6A5878"}},
    };
    auto it = looks.find(planet);
    return it != looks.end() ? it->second : looks.at("n01");
}

// Scales each channel and drops the fraction: "#5E7D45" by 0.45 gives "#2A381F". The factor has to
// stay within 0..1, since a channel above 255 would need a third digit. Text that does not parse
// counts as black.
std::string Darker(const std::string& hex, float factor) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex.c_str(), "#%02X%02X%02X", &r, &g, &b);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(r * factor), unsigned(g * factor), unsigned(b * factor));
    return text;
}

// Moves each channel the given part of the way to 255: 94 by 0.35 becomes 150. An amount of 0
// leaves the colour as it is.
std::string Lighter(const std::string& hex, float amount) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex.c_str(), "#%02X%02X%02X", &r, &g, &b);
    auto up = [amount](unsigned v) { return unsigned(std::min(255.0f, float(v) + (255.0f - float(v)) * amount)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", up(r), up(g), up(b));
    return text;
}

// Small dots scattered by the name, so tiles of one kind vary.
std::string Speckles(const std::string& name, int count, float radius) {
    unsigned hash = ArtPalette::Hash(name);
    std::string out;
    for (int i = 0; i < count; ++i) {
        // One step of a linear congruential generator, wrapping at 32 bits. The shift below drops
        // the low bits, which repeat in short cycles. Positions run from 8 to 91, and the same
        // name always gives the same dots, so a rebuild yields the same text.
        hash = hash * 1664525u + 1013904223u;
        const float x = 8.0f + float((hash >> 8) % 84);
        hash = hash * 1664525u + 1013904223u;
        const float y = 8.0f + float((hash >> 8) % 84);
        out += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(radius) + "\"/>";
    }
    return out;
}

std::string LevelMarks(int level) {
    std::string marks;
    // Chevrons along the bottom edge, centred: one per level, large enough to count at battle zoom.
    const float left = 50.0f - 8.0f * float(level);
    // Chevrons are 16 apart: level 3 starts at 26 and puts them at 26, 42 and 58, ending at 74, so
    // the row is centred on 50. Level 0 gives an empty text.
    for (int i = 0; i < level; ++i) {
        const float x = left + 16.0f * float(i);
        marks += "<path d=\"M" + Number(x + 1) + " 99 L" + Number(x + 8) + " 83 L" + Number(x + 15) + " 99 Z\"/>";
    }
    return marks;
}

}  // namespace

// Order matters here: the master rows come first, so their colour indexes depend on the master
// data alone, and units known only from requests continue the count. The marks are made once all
// ids are collected, because each choice depends on the ones before it.
ArtPlan::ArtPlan(const ContentNames& names, const std::string& masterEntitiesJson) : names_(names) {
    std::ifstream in(masterEntitiesJson);
    // Parsing without exceptions and with comments allowed: a file that is missing or malformed
    // comes back as discarded, which the next line turns into an error naming the path.
    const Json master = Json::parse(in, nullptr, false, true);
    if (master.is_discarded()) throw std::runtime_error(masterEntitiesJson + " is not JSON");
    std::vector<std::string> monsterIds;
    int index = 0;
    for (const Json& row : master.value("Monster", Json::array())) {
        const std::string id = row.value("Id", "");
        // The index picks the hue in PlanMonster(), so inserting or moving a row recolours the
        // monsters after it.
        monsters_[id] = {FamilyOf(row, id), index++};
        monsterIds.push_back(id);
    }
    // Units the master data does not list still get a look of their own.
    std::vector<std::string> magicIds, towerIds, itemIds, skillIds, challengeIds, laterIds;
    for (const PictureRequest& request : names.requests) {
        // A list picture repeats a battle picture, whose glyph it shares.
        if (request.component.is_object() && request.component.contains("listOf")) continue;
        if (request.kind == "unit" && !monsters_.count(request.id)) {
            // There is no row to read, so the family follows from the id alone.
            monsters_[request.id] = {FamilyOf(Json::object(), request.id), index++};
            monsterIds.push_back(request.id);
        }
        if (request.kind == "magic") magicIds.push_back(request.id);
        // Levels of one building share an idTag and so one mark; the repeats this adds are removed
        // further down.
        if (request.kind == "building") towerIds.push_back(request.component.value("idTag", request.id));
        const std::string group = request.kind == "icon" ? request.component.value("group", "") : "";
        if (group == "item") itemIds.push_back(request.id);
        if (group == "skill") skillIds.push_back(request.id);
        // Stem() cuts everything up to the first underscore. The added "cm_" is what it cuts, so
        // the challenge's own first word is kept; PlanIcon() must look the mark up with the same
        // prefix.
        if (group == "challenge" && request.component.value("variant", "").empty()) challengeIds.push_back("cm_" + request.id);
        if (group == "module" || group == "tech" || group == "special" || group == "skin" || group == "gamemode" ||
            (group == "weapon" && request.component.value("variant", "").empty()))
            laterIds.push_back(request.id);
    }
    // These two are added after the id list was filled, so they can be drawn as monsters but take
    // no mark from the others.
    monsters_["phantom"] = {"small", 0};
    monsters_["rage"] = {"large", 0};
    glyphs_ = UniqueGlyphs(monsterIds);
    // Assignment replaces a mark that the same id already had, while the emplace calls for towers
    // and the later groups keep it.
    for (auto& [id, glyph] : UniqueGlyphs(magicIds)) glyphs_[id] = glyph;
    for (const auto* ids : {&itemIds, &skillIds, &challengeIds})
        for (auto& [id, glyph] : UniqueGlyphs(*ids)) glyphs_[id] = glyph;
    // Sorted and without repeats, so the marks of towers do not depend on the order of requests,
    // and a tower with several levels takes one mark only.
    std::sort(towerIds.begin(), towerIds.end());
    towerIds.erase(std::unique(towerIds.begin(), towerIds.end()), towerIds.end());
    for (auto& [id, glyph] : UniqueGlyphs(towerIds)) glyphs_.emplace(id, glyph);
    // Added last and never over another's, so that earlier pictures keep their marks.
    for (auto& [id, glyph] : UniqueGlyphs(laterIds)) glyphs_.emplace(id, glyph);
}

std::string ArtPlan::GlyphOf(const std::string& id) const {
    auto it = glyphs_.find(id);
    return it != glyphs_.end() ? it->second : std::string();
}

// The order of tests is a rule: list pictures are redirected first, then monster frames are known
// by their name whatever their kind, then the kind decides. What is left goes to PlanTile(), which
// returns nothing for a name it does not know.
std::optional<ArtFill> ArtPlan::Plan(const PictureRequest& request) const {
    if (request.component.is_object() && request.component.contains("listOf")) {
        // Plans the picture it repeats. The copy loses its "listOf", so the recursion ends after
        // one step.
        PictureRequest battle = request;
        battle.name = request.component.value("listOf", "");
        battle.component.erase("listOf");
        return Plan(battle);
    }
    const std::string& name = request.name;
    static const std::regex frame(R"((monster/)?(.+)_(move|attack|idle|die|cast)_(\d+))");
    std::smatch match;
    // "mo_scout_rat_move_03" splits into id "mo_scout_rat", animation "move" and frame 3. The id
    // must be a known monster, so another name of the same form falls through to the tests below.
    if (std::regex_match(name, match, frame) && monsters_.count(match[2])) {
        const std::string id = match[2];
        // The last argument of the call is the name without its frame number, such as
        // "mo_scout_rat_move"; the frame counts and attack frames are looked up by it.
        auto radius = names_.radii.find(id);
        return PlanMonster(id, match[3], std::stoi(match[4]), radius != names_.radii.end() ? radius->second : 0.0f,
                           name.substr(0, name.rfind('_')));
    }
    // A list picture with no battle picture to repeat is drawn by no family: the check names it.
    if (request.kind == "list") return std::nullopt;
    // With no animation, the pose values stay at zero and the monster stands still.
    if (request.kind == "unit") return PlanMonster(request.id, "", 0, request.component.value("radius", 0.0f), "");
    if (request.kind == "building") return PlanBuilding(name, request);
    if (request.kind == "bullet") return PlanBullet(name, request);
    if (request.kind == "hit" || request.kind == "fire") return PlanHit(request);
    if (request.kind == "icon") return PlanIcon(request);
    if (request.kind == "magic") return PlanMagic(request.id);
    if (request.kind == "drone") {
        ArtFill fill{"drone", {{"width", "60"}, {"height", "60"}}};
        PutColors(fill, {"#48B8E8", "#1C3C50", "#BDEBFF"});
        return fill;
    }
    if (name.starts_with("ps_") && name.ends_with("_flight")) {
        // The lander flying in or away: its core with the thrusters lit, a little taller than when it stands.
        auto radius = names_.radii.find(name.substr(0, name.size() - 7));
        // The radius is looked up without the seven characters of "_flight". A radius of 0.8 gives
        // 160 by 192 pixels; without an entry the width is 1.5 units.
        const float across = radius != names_.radii.end() ? radius->second * 2.0f : 1.5f;
        ArtFill fill{"lander_flight", {{"width", Size(across)}, {"height", Size(across * 1.2f)}}};
        PutColors(fill, kCoreColors);
        return fill;
    }
    return PlanTile(name);
}

std::optional<ArtFill> ArtPlan::PlanMonster(const std::string& id, const std::string& animation, int frame,
                                            float radius, const std::string& key) const {
    auto monster = monsters_.find(id);
    if (monster == monsters_.end()) return std::nullopt;
    const MonsterShape& shape = ShapeOf(monster->second.family);
    // A radius can enlarge the picture but not shrink it below its family's size: "small" with
    // radius 0.3 is drawn at 0.75 units, and with radius 0 at 0.6.
    const float size = std::max(shape.size, radius * 2.5f);
    ArtFill fill{shape.family, {{"width", Size(size)}, {"height", Size(size)}}};
    PutColors(fill, ArtPalette::Spread(monster->second.colorIndex));
    // The forms a skill puts on a monster: a pale ghost and a red rage, without a glyph of their own.
    if (id == "phantom") PutColors(fill, {"#C8D8F0", "#48587A", "#FFFFFF"});
    if (id == "rage") PutColors(fill, {"#E8402E", "#5A120C", "#FFC08A"});
    fill.values["glyph"] = StrokeFont::Mark(GlyphOf(id), shape.glyphX, shape.glyphY, shape.glyphHeight);
    auto count = names_.frameCounts.find(key);
    // At least one frame, since the count is a divisor below.
    const int frames = count != names_.frameCounts.end() ? std::max(1, count->second) : 1;
    float bob = 0.0f, swing = 0.0f, lean = 0.0f, flash = 0.0f;
    if (animation == "attack") {
        auto shot = names_.attackFrames.find(key);
        // Without a recorded shot the middle frame fires. The clamp keeps the shot inside the
        // animation.
        const int fire = std::clamp(shot != names_.attackFrames.end() ? shot->second : frames / 2, 0, frames - 1);
        // Rises to 1 at the shot and falls back to 0 at the last frame. With 6 frames and the shot
        // at 3, the values are 0, 0.33, 0.67, 1, 0.5 and 0. The divisors are held at 1 or more for
        // a shot on the first or last frame.
        const float toward = frame <= fire ? float(frame) / float(std::max(fire, 1))
                                           : float(frames - 1 - frame) / float(std::max(frames - 1 - fire, 1));
        lean = 8.0f * toward;
        // Full on the frame of the shot, faint on the ones beside it.
        flash = frame == fire ? 1.0f : (std::abs(frame - fire) == 1 ? 0.35f : 0.0f);
    } else if (!animation.empty()) {
        // One full cycle over the frames, used for the other animations too, not just for moving.
        // With 8 frames, frame 2 swings the legs by 12 degrees and frame 6 by -12, and both lift
        // the body by 4, since y grows downwards in SVG.
        const float phase = 2.0f * float(M_PI) * float(frame) / float(frames);
        bob = -4.0f * std::fabs(std::sin(phase));
        swing = 12.0f * std::sin(phase);
    }
    // Completes a "rotate(angle x y)", so the legs turn about the shape's pivot rather than the
    // origin. The two pairs get opposite angles.
    const std::string pivot = " " + Number(shape.pivotX) + " " + Number(shape.pivotY) + ")";
    fill.values["pose"] = "translate(" + Number(lean) + " " + Number(bob) + ")";
    fill.values["legs1"] = "rotate(" + Number(swing) + pivot;
    fill.values["legs2"] = "rotate(" + Number(-swing) + pivot;
    fill.values["flash"] = Number(flash);
    return fill;
}

std::optional<ArtFill> ArtPlan::PlanBuilding(const std::string& name, const PictureRequest& request) const {
    // The tag, where there is one, stands for all levels of a building: the colour, mark and
    // family follow from it, while the level is read from the name.
    const std::string id = request.component.value("idTag", request.id);
    const float radius = request.component.value("radius", 0.5f);
    static const std::regex levelled(R"((.+)_(\d\d))");
    std::smatch match;
    // Exactly two digits after the last underscore count as a level: "bd_cannon_03" is level 3.
    // Other names are level 0 and carry no chevrons.
    const int level = std::regex_match(name, match, levelled) ? std::stoi(match[2]) : 0;
    ArtFill fill{"tower_generic", {{"width", Size(radius * 2.0f)}, {"height", Size(radius * 2.0f)}}};
    const unsigned hash = ArtPalette::Hash(id);
    // The remainder keeps the index small and positive before it is multiplied by the hue step.
    PutColors(fill, ArtPalette::Spread(int(hash % 997u), 0.55f, 0.9f));
    fill.values["marks"] = LevelMarks(level);
    fill.values["glyph"] = StrokeFont::Mark(GlyphOf(id), 50, 50, 20);
    // The first match wins. "fortress" and "steel" must be tested before "wall", and "dual" before
    // "cannon", because an id such as "bd_dual_cannon" contains both words. An id that matches
    // nothing keeps the generic tower and its hashed colour.
    if (id.starts_with("ps_")) {
        fill.family = "core";
        PutColors(fill, kCoreColors);
    } else if (id.starts_with("ne_")) {
        fill.family = "neutral_wall";
        // The planet is read from the id, so "ne_n02_normalwall" takes the wall colour of n02;
        // others use n01.
        const std::string planet = Has(id, {"n02"}) ? "n02" : "n01";
        const PlanetLook& look = LookOf(planet);
        const std::string body = Has(id, {"rock"}) ? std::string("#8A847C") : look.wall;
        PutColors(fill, {body, Darker(body, 0.45f), Lighter(body, 0.35f)});
        fill.values["glyph"] = Has(id, {"search"}) ? StrokeFont::Mark("S", 50, 54, 24, "#F2C14E") : "";
    } else if (Has(id, {"fortress"})) {
        fill.family = "wall_fortress";
        PutColors(fill, {"#9C8A6E", "#3E3426", "#E6D7B5"});
    } else if (Has(id, {"steel"})) {
        fill.family = "wall_steel";
        PutColors(fill, {"#8796A8", "#2C3440", "#DCE6F0"});
    } else if (Has(id, {"wall"})) {
        fill.family = "wall_stone";
        PutColors(fill, {"#A39C90", "#4A453E", "#E2DCD2"});
    } else if (Has(id, {"barricade"})) {
        fill.family = "wall_barricade";
        PutColors(fill, {"#9A7448", "#3E2C18", "#E0C090"});
        fill.values["glyph"] = "";
    } else if (Has(id, {"plasma"})) {
        fill.family = "tower_plasma";
        PutColors(fill, {"#9B59D6", "#3A1E56", "#F0C8FF"});
    } else if (Has(id, {"laser", "beam"})) {
        fill.family = "tower_laser";
        PutColors(fill, {"#D84A4A", "#561C1C", "#FFC4B0"});
    } else if (Has(id, {"missile", "mine_launcher"})) {
        fill.family = "tower_missile";
        PutColors(fill, {"#7F9A4A", "#2E3A18", "#F4F0D8"});
    } else if (Has(id, {"dual"})) {
        fill.family = "tower_dual";
        PutColors(fill, {"#D89A3A", "#5A3A12", "#FFE6A8"});
    } else if (Has(id, {"cannon"})) {
        fill.family = "tower_cannon";
        PutColors(fill, {"#4A8AD8", "#163256", "#C8E4FF"});
    } else if (Has(id, {"repair"})) {
        fill.family = "tower_repair";
        PutColors(fill, {"#3CB878", "#14462C", "#C8F5DC"});
    } else if (Has(id, {"shield"})) {
        fill.family = "tower_shield";
        PutColors(fill, {"#3FC8D8", "#124650", "#CFF8FF"});
    }
    return fill;
}

std::optional<ArtFill> ArtPlan::PlanBullet(const std::string& name, const PictureRequest& request) const {
    const std::string type = request.component.value("type", "");
    // With the kind prefix gone, a monster's bullet starts with the monster's own prefix, which
    // the last branch looks for.
    const std::string stem = Stem(name);
    ArtFill fill{"bullet_shell", {{"width", "28"}, {"height", "28"}}};
    const ArtPalette::Colors spread = ArtPalette::Spread(int(ArtPalette::Hash(name) % 997u), 0.7f, 1.0f);
    PutColors(fill, {"#F2C14E", "#6A4A12", "#FFF4C8"});
    // The type or the name can make a laser; the other families go by the name alone. A monster's
    // missile is drawn as a missile, because the words are tested before the monster prefixes.
    if (Has(type, {"Laser"}) || Has(stem, {"laser", "beam"})) {
        fill.family = "bullet_bolt";
        fill.values["width"] = fill.values["height"] = "40";
        PutColors(fill, {"#FF5A4A", "#5A1410", "#FFD0C0"});
    } else if (Has(stem, {"missile", "rocket", "barrage"})) {
        fill.family = "bullet_missile";
        fill.values["width"] = fill.values["height"] = "40";
        PutColors(fill, {"#C8CED8", "#3A404A", "#FF7A3A"});
    } else if (Has(stem, {"plasma", "energy", "orb", "magic", "shock"})) {
        fill.family = "bullet_orb";
        fill.values["width"] = fill.values["height"] = "36";
        PutColors(fill, {"#B06AF0", "#3C1A5A", "#F4DAFF"});
    } else if (stem.starts_with("mo_") || stem.starts_with("mx_") || stem.starts_with("bx_") ||
               Has(stem, {"spit", "acid", "venom", "spore"})) {
        fill.family = "bullet_glob";
        fill.values["width"] = fill.values["height"] = "32";
        // Globs alone are coloured by their name; the other families have fixed colours.
        PutColors(fill, spread);
    }
    return fill;
}

std::optional<ArtFill> ArtPlan::PlanIcon(const PictureRequest& request) const {
    const std::string group = request.component.value("group", "");
    const std::string key = request.component.value("key", "");
    const std::string variant = request.component.value("variant", "");
    // Halves or doubles the side for a small or big variant: 64 becomes 32 or 128. Other variants
    // keep the base size.
    auto sized = [&variant](const std::string& family, int pixels) {
        if (variant == "small") pixels /= 2;
        if (variant == "big") pixels *= 2;
        return ArtFill{family, {{"width", std::to_string(pixels)}, {"height", std::to_string(pixels)}}};
    };
    // Grades from the plainest to the rarest: grey, green, blue, purple, orange, red.
    static const ArtPalette::Colors grades[] = {
        {"#A8B0BC", "#4A505A", "#F0F4F8"}, {"#4CC870", "#1A5A2E", "#C8F5D4"}, {"#4A8AE8", "#183A6A", "#C8E0FF"},
        {"#A85AE8", "#401A6A", "#EAD0FF"}, {"#F0A030", "#6A400C", "#FFE6B0"}, {"#E8405A", "#6A1020", "#FFC8D0"},
    };
    // In the same order as the colours above: position i is grade i + 1, and both tables are
    // indexed that way.
    static const std::vector<std::string> gradeNames = {"normal", "special", "rare", "unique", "relic", "mystic"};
    // A row centred on x = 50, with steps of 2.8 radii. Three pips of radius 5.5 stand at 34.6, 50
    // and 65.4.
    auto pips = [](int count, float y, float radius) {
        std::string out;
        const float left = 50.0f - float(count - 1) * radius * 1.4f;
        for (int i = 0; i < count; ++i)
            out += "<circle cx=\"" + Number(left + float(i) * radius * 2.8f) + "\" cy=\"" + Number(y) + "\" r=\"" +
                   Number(radius) + "\"/>";
        return out;
    };
    // The family itself comes from the key, and no colours are filled in.
    if (group == "currency") return sized("icon_" + key, 64);
    if (group == "challenge") {
        ArtFill fill = sized("icon_challenge", 64);
        PutColors(fill, ArtPalette::Spread(int(ArtPalette::Hash(key) % 997u), 0.55f, 0.85f));
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf("cm_" + key), 50, 52, 24);
        return fill;
    }
    if (group == "grade" || group == "frame") {
        int grade = 0;
        // A grade icon's key is a number, held within 1..6; text that is no number counts as 0 and
        // so becomes 1.
        if (group == "grade") grade = std::clamp(std::atoi(key.c_str()), 1, 6);
        // A frame's key is a grade's name instead. An unknown name leaves grade at 0, and no
        // picture is planned.
        for (size_t i = 0; i < gradeNames.size() && group == "frame"; ++i)
            if (gradeNames[i] == key) grade = int(i) + 1;
        if (grade == 0) return std::nullopt;
        ArtFill fill = sized("icon_" + group, group == "grade" ? 48 : 128);
        PutColors(fill, grades[grade - 1]);
        fill.values["pips"] = group == "grade" ? pips(grade, 50, 5.5f) : pips(grade, 92, 3.5f);
        return fill;
    }
    if (group == "trophy") {
        static const std::map<std::string, ArtPalette::Colors> metals = {
            {"bronze", {"#C8783A", "#5A2E10", "#F0B890"}}, {"silver", {"#C8CED8", "#50586A", "#FFFFFF"}},
            {"gold", {"#F5C842", "#8A6208", "#FFF4C0"}}, {"platinum", {"#A8E0E0", "#2A6A70", "#F0FFFF"}},
            {"diamond", {"#8AD8FF", "#1A4A8A", "#FFFFFF"}},
        };
        auto metal = metals.find(key);
        if (metal == metals.end()) return std::nullopt;
        ArtFill fill = sized("icon_trophy", 64);
        PutColors(fill, metal->second);
        fill.values["gem"] = "";
        if (key == "platinum")
            fill.values["gem"] = "<path d=\"M50 18 L54 28 L64 29 L56 35 L59 45 L50 39 L41 45 L44 35 L36 29 L46 28 Z\" "
                                 "fill=\"#FFFFFF\" stroke=\"#15181C\" stroke-width=\"2\"/>";
        if (key == "diamond")
            fill.values["gem"] = "<path d=\"M40 18 L60 18 L66 27 L50 46 L34 27 Z\" fill=\"#E8F8FF\" stroke=\"#15181C\" "
                                 "stroke-width=\"3\" stroke-linejoin=\"round\"/>";
        return fill;
    }
    if (group == "item" || group == "skill") {
        ArtFill fill = sized("icon_" + group, 96);
        PutColors(fill, ArtPalette::Spread(int(ArtPalette::Hash(key) % 997u), 0.6f, 0.9f));
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf(key), 50, group == "item" ? 56 : 54, 26);
        return fill;
    }
    const Json& row = request.component;
    auto hashed = [&key]() { return ArtPalette::Spread(int(ArtPalette::Hash(key) % 997u), 0.6f, 0.9f); };
    if (group == "module") {
        // A module wears its grade's colours, as its frame does.
        const std::string grade = Lower(row.value("Grade", ""));
        // Compared in lower case, as gradeNames are written. A grade that is missing or unknown
        // gets the first, grey set.
        const auto at = std::find(gradeNames.begin(), gradeNames.end(), grade);
        ArtFill fill = sized("icon_module", 96);
        PutColors(fill, at != gradeNames.end() ? grades[at - gradeNames.begin()] : grades[0]);
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf(key), 50, 50, 26);
        return fill;
    }
    if (group == "tech") {
        // A tech node by its category: attack red, defence blue, building amber, support green.
        static const std::map<std::string, ArtPalette::Colors> categories = {
            {"Attack", {"#E85A4A", "#5A1A14", "#FFD0C8"}}, {"Defence", {"#4A8AE8", "#183A6A", "#C8E0FF"}},
            {"Building", {"#F0A030", "#6A400C", "#FFE6B0"}}, {"Support", {"#4CC870", "#1A5A2E", "#C8F5D4"}},
        };
        auto category = categories.find(row.value("Category", ""));
        ArtFill fill = sized("icon_tech", 96);
        // A category outside the table still gets a colour, derived from the key.
        PutColors(fill, category != categories.end() ? category->second : hashed());
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf(key), 50, 50, 24);
        return fill;
    }
    if (group == "weapon") {
        // The list picture stands in a frame; the weapon's own picture is the turret alone.
        ArtFill fill = variant == "ui" ? ArtFill{"icon_weapon", {{"width", "96"}, {"height", "96"}}}
                                       : ArtFill{"icon_weapon", {{"width", "128"}, {"height", "128"}}};
        PutColors(fill, hashed());
        fill.values["frame"] = variant == "ui" ? "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"16\" fill=\"#2A3140\" "
                                                 "stroke=\"#15181C\" stroke-width=\"5\"/>"
                                               : "";
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf(key), 50, 63, 18);
        return fill;
    }
    if (group == "special" || group == "skin" || group == "gamemode") {
        ArtFill fill = sized("icon_" + group, group == "gamemode" ? 64 : 96);
        PutColors(fill, hashed());
        fill.values["glyph"] = StrokeFont::Mark(GlyphOf(key), 50, group == "skin" ? 46 : 54, group == "skin" ? 14 : 24);
        return fill;
    }
    if (group == "field") {
        // A planet's field in the planet's own colour, darker hills behind.
        const std::string color = row.value("Color", "");
        ArtPalette::Colors colors = hashed();
        // Just a '#' with six more characters is passed on; otherwise the colour derived from the
        // key stays.
        if (color.size() == 7 && color[0] == '#') colors = ArtPalette::Shades(color);
        ArtFill fill{"icon_field", {{"width", "200"}, {"height", "100"}}};
        PutColors(fill, colors);
        return fill;
    }
    return std::nullopt;
}

std::optional<ArtFill> ArtPlan::PlanHit(const PictureRequest& request) const {
    // A hit (and a shot's flash) looks like what made it: a shell sparks, a laser flares, a missile blasts, an orb bursts
    // into rings and a glob splashes, each in its bullet's colours.
    struct Look {
        const char* family;
        const char* size;
    };
    static const std::map<std::string, Look> looks = {
        {"bullet_shell", {"hit_spark", "64"}}, {"bullet_bolt", {"hit_flare", "72"}},
        {"bullet_missile", {"hit_blast", "100"}}, {"bullet_orb", {"hit_burst", "80"}},
        {"bullet_glob", {"hit_splash", "72"}},
    };
    // A shot's flash at the muzzle: a shell or a laser flashes, a missile smokes, an orb or a glob gathers.
    static const std::map<std::string, Look> flashes = {
        {"bullet_shell", {"fire_flash", "48"}}, {"bullet_bolt", {"fire_flash", "40"}},
        {"bullet_missile", {"fire_smoke", "64"}}, {"bullet_orb", {"fire_charge", "56"}},
        {"bullet_glob", {"fire_charge", "48"}},
    };
    // Planned as a bullet first, with the request's id as the name, so the effect follows the
    // bullet's family and keeps its colours. A hit by a rocket becomes "bullet_missile", then
    // "hit_blast" at 100 pixels; its shot becomes "fire_smoke" at 64.
    std::optional<ArtFill> fill = PlanBullet(request.id, request);
    if (!fill) return std::nullopt;
    const auto& table = request.kind == "fire" ? flashes : looks;
    auto look = table.find(fill->family);
    if (look == table.end()) return std::nullopt;
    fill->family = look->second.family;
    // Replaces the size that was meant for the bullet.
    fill->values["width"] = fill->values["height"] = look->second.size;
    if (fill->family == "hit_blast") PutColors(*fill, {"#FF7A2A", "#7A2A10", "#FFD060"});
    return fill;
}

std::optional<ArtFill> ArtPlan::PlanMagic(const std::string& id) const {
    struct Rule {
        std::initializer_list<const char*> words;
        const char* family;
        float size;
    };
    // Rules are tried from top to bottom, and the first with a word found in the id wins, so
    // specific words stand above broad ones such as "field", "area" or "fire". An id with both
    // "portal" and "field" becomes a portal. A new rule must be placed with that in mind.
    static const Rule rules[] = {
        {{"crystal"}, "magic_crystal", 1.0f},
        {{"sign", "warning"}, "field_sign", 0.9f},
        {{"boulder", "falling_rock"}, "field_boulder", 1.0f},
        {{"crate", "supply", "debris"}, "field_crate", 0.9f},
        {{"beacon", "signal"}, "field_beacon", 1.0f},
        {{"cave", "subway"}, "field_cave", 1.2f},
        {{"mine"}, "magic_mine", 0.6f},
        {{"trap"}, "magic_trap", 1.0f},
        {{"summon", "nest", "launcher", "wander", "portal"}, "magic_portal", 1.2f},
        {{"statue", "altar", "pillar", "relic", "organ", "candle", "artifact", "horse", "turret", "wp_core"},
         "magic_structure", 1.0f},
        {{"storm", "blizzard", "foggy", "rainy", "snowy", "sunny", "moon", "quake", "s02_"}, "magic_weather", 2.0f},
        {{"ice_block", "bridge", "plate", "block"}, "magic_object", 1.0f},
        {{"pool", "field", "area", "spring", "goo", "slime", "fire", "miasma", "husk", "rally", "mark", "burn",
          "slick", "barrier", "take_", "sub_attack"},
         "magic_area", 1.4f},
    };
    // The result when no rule matches.
    ArtFill fill{"magic_object", {{"width", "100"}, {"height", "100"}}};
    for (const Rule& rule : rules) {
        bool hit = false;
        for (const char* word : rule.words) hit = hit || id.find(word) != std::string::npos;
        if (!hit) continue;
        fill.family = rule.family;
        fill.values["width"] = fill.values["height"] = Size(rule.size);
        break;
    }
    PutColors(fill, ArtPalette::Spread(int(ArtPalette::Hash(id) % 997u), 0.6f, 0.9f));
    if (fill.family == "field_sign") PutColors(fill, {"#F2C14E", "#1C1C1C", "#FFF0B0"});
    fill.values["glyph"] = StrokeFont::Mark(GlyphOf(id), 50, 52, 22);
    return fill;
}

std::optional<ArtFill> ArtPlan::PlanTile(const std::string& name) const {
    // The lazy first group leaves a direction to the optional second one: "turret_u_preview" gives
    // the base "turret", not "turret_u".
    static const std::regex preview(R"((.+?)(_[udlr])?_preview)");
    std::smatch match;
    if (std::regex_match(name, match, preview)) {
        std::string base = match[1];
        static const std::regex planetObject(R"((n\d\d)_(.+))");
        std::smatch object;
        PictureRequest request{base, "magic", base, Json::object()};
        // "n02_cave" becomes "mg_cave", so the mark is looked up under the id without the planet.
        if (std::regex_match(base, object, planetObject)) request.id = "mg_" + std::string(object[2]);
        if (Has(base, {"normalwall"})) {
            request.kind = "building";
            // Keeps the planet in the id, where PlanBuilding() looks for it.
            request.id = "ne_" + base;
        } else if (base == "wall") {
            request.kind = "building";
            // Stand-alone names are mapped to ids whose words lead PlanBuilding() to the stone
            // wall and, below, to the cannon.
            request.id = "bd_stone_wall";
        } else if (base == "turret") {
            request.kind = "building";
            request.id = "bd_basic_cannon";
        }
        request.name = request.id;
        if (request.kind == "building") return PlanBuilding(request.id, request);
        return PlanMagic(request.id);
    }

    // Names without a planet prefix are drawn in the colours of n01.
    std::string planet = "n01";
    std::string rest = name;
    static const std::regex planetTile(R"((n\d\d)_(.+))");
    if (std::regex_match(name, match, planetTile)) {
        planet = match[1];
        rest = match[2];
    }
    const PlanetLook& look = LookOf(planet);
    const bool top = rest.ends_with("_top");
    static const std::regex numbered(R"((.+)_(\d+))");
    int variant = 0;
    // Endings come off from the right: "rock_02_top" loses "_top", then its number, leaving kind
    // "rock" and variant 2. In the other order the number would not be at the end and would not be
    // found.
    std::string kind = top ? rest.substr(0, rest.size() - 4) : rest;
    if (std::regex_match(kind, match, numbered)) {
        // The matches point into kind: read the number before kind is replaced.
        variant = std::stoi(match[2]);
        kind = std::string(match[1]);
    }
    ArtFill fill{"", {{"width", "100"}, {"height", "100"}}};
    fill.values["top"] = "";
    // Seeded by the full name, so planet, number and "_top" each change the pattern.
    fill.values["speckles"] = Speckles(name, 7, 2.5f);
    auto colors = [&fill](const std::string& body, float shade = 0.6f, float light = 0.3f) {
        PutColors(fill, {body, Darker(body, shade), Lighter(body, light)});
    };
    // Must come before the prefix is removed, or the pirate hull would end up as the plain "hull"
    // in the wall branch.
    if (kind == "pirate_hull") {
        fill.family = "pirate_hull";
        colors("#5A4A6A", 0.45f, 0.4f);
        return fill;
    }
    if (kind == "pirate_light") {
        fill.family = "pirate_light";
        colors("#E05A8A");
        fill.values["light"] = "#FFB0D0";
        return fill;
    }
    // The remaining pirate tiles share the ordinary kinds: "pirate_deck" goes on as "deck" and is
    // drawn as ground.
    if (kind.starts_with("pirate_")) kind = kind.substr(7);
    if (name.starts_with("fog_")) {
        fill.family = "tile_fog";
        std::string fog;
        const std::string solid = "fill=\"#080B10\"";
        // A full tile and the corners are solid, the side and the fallback use the fill with id
        // "edge", which the tile_fog template has to define. "fog_corner_out2" keeps its digit,
        // since no underscore stands before it.
        if (kind == "fog_full") fog = "<rect width=\"100\" height=\"100\" " + solid + "/>";
        else if (kind == "fog_side") fog = "<rect width=\"100\" height=\"100\" fill=\"url(#edge)\"/>";
        else if (kind == "fog_corner_in")
            fog = "<path d=\"M0 0 L100 0 L100 50 Q50 50 50 100 L0 100 Z\" " + solid + "/>";
        else if (kind == "fog_corner_out" || kind == "fog_corner_out2")
            fog = "<path d=\"M0 0 L50 0 Q50 50 0 50 Z\" " + solid + "/>";
        else fog = "<path d=\"M0 0 L100 0 L100 40 Q40 40 40 100 L0 100 Z\" fill=\"url(#edge)\"/>";
        fill.values["fog"] = fog;
        return fill;
    }
    if (name.starts_with("outline_")) {
        fill.family = "tile_outline";
        const std::string shape = name.substr(8);
        auto bar = [](int x, int y, int w, int h) {
            return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
                   "\" height=\"" + std::to_string(h) + "\"/>";
        };
        std::string outline;
        // The leading digit is the count: "2side" draws the first two edges, top and right. The
        // loops below stop at four whatever the digit.
        const int sides = shape.find("side") != std::string::npos ? shape[0] - '0' : 0;
        const int dots = shape.find("dot") != std::string::npos ? shape[0] - '0' : 0;
        if (shape == "full") sides == 0 ? outline = bar(0, 0, 100, 6) + bar(0, 94, 100, 6) + bar(0, 0, 6, 100) + bar(94, 0, 6, 100) : outline;
        if (shape == "bridge_h") outline = bar(0, 0, 100, 6) + bar(0, 94, 100, 6);
        if (shape == "bridge_v") outline = bar(0, 0, 6, 100) + bar(94, 0, 6, 100);
        const std::string edges[] = {bar(0, 0, 100, 6), bar(94, 0, 6, 100), bar(0, 94, 100, 6), bar(0, 0, 6, 100)};
        const std::string corners[] = {bar(0, 0, 8, 8), bar(92, 0, 8, 8), bar(92, 92, 8, 8), bar(0, 92, 8, 8)};
        for (int i = 0; i < sides && i < 4; ++i) outline += edges[i];
        // Corners run clockwise from the top left. The "_b" ending starts two further on, so
        // "2dot_b" marks the bottom right and bottom left; the remainder wraps a longer run back
        // to the start.
        for (int i = 0; i < dots && i < 4; ++i) outline += corners[(i + (shape.ends_with("_b") ? 2 : 0)) % 4];
        fill.values["outline"] = outline;
        return fill;
    }
    if (top) fill.values["top"] = "<rect width=\"100\" height=\"12\" fill=\"" + Lighter(look.ground, 0.35f) + "\" opacity=\"0.8\"/>";
    if (kind == "ground" || kind == "land" || kind == "sand" || kind == "deck" || kind == "hatch") {
        fill.family = "tile_ground";
        std::string body = kind == "sand" ? Lighter(look.ground, 0.15f) : look.ground;
        if (kind == "land") body = Darker(look.ground, 0.88f);
        if (kind == "hatch") body = Darker(look.ground, 0.7f);
        // Odd variants are slightly darker, so neighbouring tiles with different numbers do not
        // look uniform.
        colors(variant % 2 ? Darker(body, 0.95f) : body, 0.7f, 0.25f);
    } else if (kind == "rock") {
        fill.family = "tile_rock";
        colors(look.ground, 0.55f, 0.25f);
        fill.values["stone"] = variant % 2 ? Darker(look.stone, 0.9f) : look.stone;
    } else if (kind == "water") {
        fill.family = "tile_water";
        colors(look.water, 0.6f, 0.45f);
        // Each variant shifts the drawing 8 further: variant 3 moves it by 24.
        fill.values["pose"] = "translate(" + std::to_string(variant * 8) + " 0)";
    } else if (kind == "pit") {
        fill.family = "tile_pit";
        colors(look.pit, 0.5f, 0.2f);
        // Replaces the dark shade just set with one lighter than the body, as the pit's body is
        // already almost black.
        fill.values["shade"] = Lighter(look.pit, 0.2f);
    } else if (kind == "cliff" || kind == "wall" || kind == "hull") {
        fill.family = "tile_wall";
        colors(variant % 2 ? Darker(look.wall, 0.92f) : look.wall, 0.55f, 0.3f);
        // The stripes move with the variant: number 2 puts them at x = 32 and x = 68.
        fill.values["stripes"] = Speckles(name + "#", 3, 0.0f) + "<rect x=\"" + std::to_string(14 + variant * 9) +
                                 "\" y=\"0\" width=\"8\" height=\"86\"/><rect x=\"" + std::to_string(58 + variant * 5) +
                                 "\" y=\"0\" width=\"6\" height=\"86\"/>";
        // A wall's top strip is higher and in the wall's colour, so it replaces the
        // ground-coloured one set above.
        if (top) fill.values["top"] = "<rect width=\"100\" height=\"22\" fill=\"" + Lighter(look.wall, 0.3f) + "\"/>";
    } else if (kind == "border") {
        fill.family = "tile_border";
        colors(look.wall, 0.3f, 0.2f);
    } else if (kind == "led") {
        fill.family = "tile_led";
        colors(look.ground, 0.5f, 0.2f);
        fill.values["accent"] = look.accent;
    } else if (kind == "rail") {
        fill.family = "tile_rail";
        colors(look.ground, 0.6f, 0.2f);
    } else if (kind == "void" || kind == "space") {
        fill.family = "tile_void";
        colors(look.pit, 0.6f, 0.1f);
        // Plain void drops the speckles that were filled in for all tiles; space gets fewer and
        // smaller ones.
        fill.values["speckles"] = kind == "space" ? Speckles(name, 5, 1.5f) : "";
    } else if (kind.starts_with("deco") || kind.starts_with("flower")) {
        fill.family = "tile_deco";
        colors(look.ground, 0.6f, 0.3f);
        std::string decoration;
        if (Has(kind, {"crack"})) {
            decoration = "<path d=\"M20 30 L42 48 L36 66 L60 80 M42 48 L66 40\" fill=\"none\" stroke=\"" +
                         Darker(look.ground, 0.45f) + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
        } else if (Has(kind, {"flower"})) {
            // Three flowers at fixed places, in the planet's accent colour with a white centre.
            for (const auto& [x, y] : {std::pair{30, 34}, {66, 58}, {40, 72}})
                decoration += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"7\" fill=\"" +
                              look.accent + "\"/><circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) +
                              "\" r=\"3\" fill=\"#FFFFFF\"/>";
        } else {
            decoration = "<g fill=\"" + look.stone + "\" stroke=\"" + Darker(look.stone, 0.5f) + "\" stroke-width=\"2\">" +
                         Speckles(name, 5, 5.0f) + "</g>";
        }
        fill.values["decoration"] = decoration;
    } else {
        // An unknown kind is not an error: the empty result tells the caller that no family draws
        // this name.
        return std::nullopt;
    }
    return fill;
}
