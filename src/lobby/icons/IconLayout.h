#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

// Pictures named in an icon template's parameters: a list of names, each a picture of the content.
std::vector<platform::SpritePtr> IconSprites(const nlohmann::ordered_json& params, const char* key);
platform::SpritePtr IconSprite(const nlohmann::ordered_json& params, const char* key);
