#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

// What the interface shows of a player skin, authored per skin at "PlayerSkin/<id>/<id>" in the content
// folder: the resource display's background (a named picture with its size; shown sliced with its own
// height, or at its size), the lander's picture and the template of the lander's health icon. The skin's lander and drone
// templates are the battle's (IBattleShell::LoadPlayerSkinDataAsset).
class PlayerSkinDataAsset {
public:
    platform::SpritePtr uiResourceSprite;
    // The lander's picture for the interface (a named picture with its size), none when not authored.
    platform::SpritePtr uiLanderSprite;
    // The drone's picture for the interface, none when not authored.
    platform::SpritePtr uiDroneSprite;
    bool uiResourceSpriteSliced = false;
    int uiResourceSpriteHeight = 0;
    // An object node; null when the skin has no icon.
    nlohmann::ordered_json hpIconPrefab;

    static std::string Path(std::string_view skinId) {
        return "PlayerSkin/" + std::string(skinId) + "/" + std::string(skinId);
    }
    // The asset of a skin id, read on first use; a missing or unreadable one is logged once and
    // answers null from then on, until the cache is cleared.
    static std::shared_ptr<const PlayerSkinDataAsset> Load(const std::string& skinId);
    // Reads an asset's JSON text; false with the reason when it is not one.
    static bool Parse(std::string_view text, PlayerSkinDataAsset& asset, std::string& error);
    static void ClearCache();
    // Puts an asset (or none) in the cache under an id, in place of the content's.
    static void SetForTests(const std::string& skinId, std::shared_ptr<const PlayerSkinDataAsset> asset);
};
