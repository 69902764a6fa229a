#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// The picture names the bundled content asks for.
struct PictureRequest {
    std::string name;  // the sprite name, a path below the sprites folder without extension
    // "unit", "building", "bullet", "drone", "magic" for a template's id, "hit" for a bullet's hit effect
    // ("<bullet id>/FxHit"), "fire" for its shot's flash ("<bullet id>/FxFire"), "list" for a list picture
    // with no battle picture to repeat, else "sprite"
    std::string kind;
    std::string id;    // the template's id
    nlohmann::json component;  // a template's first component (its entity, bullet or magic record)
};

struct ContentNames {
    std::vector<PictureRequest> requests;  // each name once, in the order found
    // Frames per animation of a monster's sprite list ("monster/mo_crawler_move" -> 6), and the frame
    // that shoots of its attack.
    std::map<std::string, int> frameCounts;
    std::map<std::string, int> attackFrames;
    // The radius of each unit and building template by id (world units).
    std::map<std::string, float> radii;
    // The picture a unit template that draws sprites shows first, by id: its first walking frame, else its
    // first sprite ("mo_splitter" -> "monster/mo_crawler_move_0" where it walks with another's frames).
    std::map<std::string, std::string> unitPictures;

    // Reads the object templates of every JSON file below <content> that lists "templates", and every
    // string under a key holding "sprite" or "preview" (but the desktop palette's kind prefixes). Throws
    // std::runtime_error on a file that is not JSON.
    static ContentNames Read(const std::string& contentDir);
};
