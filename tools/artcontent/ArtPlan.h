#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ContentNames.h"

// Which family template draws a picture and what fills it.
struct ArtFill {
    std::string family;
    std::map<std::string, std::string> values;  // width and height (pixels, 100 a world unit) included
};

// Chooses a family and its fills for every name the content asks for: monsters by their master row
// (type, range, name) with a colour and a two-letter glyph of their own, buildings by weapon with
// their level marks, bullets and their hit effects by weapon type, magics and field objects by what they are, tiles by
// planet and kind; interface icons by their group, each item, skill and challenge mode with a glyph.
class ArtPlan {
public:
    // `masterEntities` is the master content's entities table (Monster rows are read).
    ArtPlan(const ContentNames& names, const std::string& masterEntitiesJson);

    // Nothing for a name no family draws (the check lists it as missing).
    std::optional<ArtFill> Plan(const PictureRequest& request) const;

    // The glyph each monster and magic carries, for tests and the notes.
    const std::map<std::string, std::string>& Glyphs() const { return glyphs_; }

private:
    struct Monster {
        std::string family;
        int colorIndex = 0;
    };

    // `key` names the animation's sprite list ("monster/mo_crawler_move"), empty for a still picture.
    std::optional<ArtFill> PlanMonster(const std::string& id, const std::string& animation, int frame,
                                       float radius, const std::string& key) const;
    std::optional<ArtFill> PlanBuilding(const std::string& name, const PictureRequest& request) const;
    std::optional<ArtFill> PlanBullet(const std::string& name, const PictureRequest& request) const;
    // A bullet's hit effect, or its shot's flash for a request of kind "fire".
    std::optional<ArtFill> PlanHit(const PictureRequest& request) const;
    std::optional<ArtFill> PlanIcon(const PictureRequest& request) const;
    std::optional<ArtFill> PlanMagic(const std::string& name) const;
    std::optional<ArtFill> PlanTile(const std::string& name) const;
    std::string GlyphOf(const std::string& id) const;

    const ContentNames& names_;
    std::map<std::string, Monster> monsters_;
    std::map<std::string, std::string> glyphs_;
};
