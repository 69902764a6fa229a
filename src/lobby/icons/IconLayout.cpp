/*
 * Turns picture names from JSON template parameters into sprites, either one by key or a whole
 * list.
 */
#include "lobby/icons/IconLayout.h"

std::vector<platform::SpritePtr> IconSprites(const nlohmann::ordered_json& params, const char* key) {
    std::vector<platform::SpritePtr> sprites;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return sprites;
    // An entry that isn't a string becomes a null sprite instead of being dropped, so later
    // pictures keep their index.
    for (const auto& name : *found) sprites.push_back(name.is_string() ? platform::MakeSprite(name.get<std::string>()) : nullptr);
    return sprites;
}

platform::SpritePtr IconSprite(const nlohmann::ordered_json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? platform::MakeSprite(found->get<std::string>()) : nullptr;
}
