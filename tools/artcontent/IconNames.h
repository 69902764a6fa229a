#pragma once

#include <string>
#include <vector>

#include "ContentNames.h"

// The interface icons the program asks for, named as the resource manager finds them: currencies and
// boosters, challenge modes, grade marks and frames, trophies, monster and attack types by their resource
// ids through the master resource table's paths; items, skills, modules, techs, weapons, special
// products, skins and planet fields by their folders ("Sprite/Item/<id>").
struct IconNames {
    // Kind "icon"; the component holds the icon's "group" ("currency", "challenge", "grade", "frame",
    // "trophy", "item", "skill", "gamemode", "module", "tech", "weapon", "special", "skin", "field",
    // "planet", "stage", "property", "unittype", "attack"), its "key" (the resource id or the master id)
    // and, for a small or big variant, "variant".
    std::vector<PictureRequest> requests;
    // Resource ids asked for that no master resource row names, so they have no path.
    std::vector<std::string> unlisted;

    // Reads the master tables of <content>/master/*.json; none without that folder. Throws
    // std::runtime_error on a file that is not JSON.
    static IconNames Read(const std::string& contentDir);

    // The list pictures of master-listed monsters, field objects and buildings, and the time icons of the
    // stage magics of <content>/battle/magic_templates.json ("Sprite/Unit/Monster/ui_<id>",
    // "Sprite/Magic/ui_<id>", "Sprite/Building/Player/ui_<picture>"): each its battle picture's request
    // renamed, with "listOf" naming the battle picture it repeats.
    static std::vector<PictureRequest> ListPictures(const ContentNames& battle, const std::string& contentDir);
};
