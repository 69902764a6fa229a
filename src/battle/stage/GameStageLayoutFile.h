/*
 * Holds a stage's authored settings as plain values and ties each JSON key to the member it
 * belongs to. Every struct lists its own bindings in JsonFields, so the outer list can name
 * members that are themselves structs or vectors of them. Settings pass through in two steps: Read
 * turns the "stage" object into this struct, and ApplyTo later writes it onto a GameStage, so one
 * parsed copy can serve several built stages.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/records/JsonRecord.h"

class GameStage;

// The authored settings of a stage layout: the "stage" object of its file. Kinds are named ("Boss",
// "MonsterOut", "Gold"), points are [x, y]:
//
//     "stage": {"type": "Boss", "planetId": "n01", "planetNumber": 1, "stageNumber": 5, "timeLimit": 240,
//               "bossMonsterId": "mo_guardian",
//               "locationInfos": [{"type": "MonsterOut", "point": [-14, 6], "tag": "north"},
//                                 {"type": "Landing", "point": [0, 0]}],
//               "tileExtraDataList": [{"point": [3, 4], "wallExtraType": "Resource"}]}
struct GameStageLayoutFile {
    // Type and point stay as the file spells them. A vector can hold any number of entries, so the
    // type itself does not promise an [x, y] pair; that has to be checked on reading.
    struct Location {
        std::string type = "MonsterOut";
        std::vector<int> point;
        std::string tag;
        // The key is a separate string literal, so renaming a member leaves the file format alone,
        // while changing the literal breaks existing files.
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("type", &Location::type),
                                   platform::JsonField("point", &Location::point),
                                   platform::JsonField("tag", &Location::tag));
        }
    };
    struct TileExtra {
        std::vector<int> point;
        std::string wallExtraType = "None";
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("point", &TileExtra::point),
                                   platform::JsonField("wallExtraType", &TileExtra::wallExtraType));
        }
    };
    struct CameraSetting {
        bool useCustomPosition = false;
        std::vector<float> position{0.0f, 0.0f};
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("useCustomPosition", &CameraSetting::useCustomPosition),
                                   platform::JsonField("position", &CameraSetting::position));
        }
    };
    struct DifficultySetting {
        float overallFactor = 1.0f;
        float startRatio = 0.1f;
        float timePow = 1.05f;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("overallFactor", &DifficultySetting::overallFactor),
                                   platform::JsonField("startRatio", &DifficultySetting::startRatio),
                                   platform::JsonField("timePow", &DifficultySetting::timePow));
        }
    };

    std::string type = "Protection";
    std::string property;
    std::string planetId;
    int planetNumber = 1;
    int stageNumber = 1;
    bool isSpecial = false;
    // With 180 on a stage, StageMagicBatchCount gives 180 / 60 = 3, so its non-repeatable magic
    // groups fire every 60 seconds.
    int timeLimit = 180;
    bool disableMonsterSequence = false;
    CameraSetting cameraSetting;
    DifficultySetting difficultySetting;
    std::string bossMonsterId;
    std::vector<std::string> finalMonsters;
    int customBossFieldSize = 0;
    // Left empty, RegisterFieldMagic adds no field magic to the stage. Otherwise the id also forms
    // the name of the parameter that holds its period, "fm_" plus the id.
    std::string fieldMagicId;
    std::string customBgm;
    bool disableStageFx = false;
    std::string waterMaterial;
    int groundDecoRatio = 25;
    int floorDecoRatio = 35;
    std::vector<Location> locationInfos;
    std::vector<TileExtra> tileExtraDataList;

    // A tuple rather than an array, because the bindings have different types. A new setting needs
    // both a member above and an entry here; without the entry the list does not mention it.
    static constexpr auto JsonFields() {
        using F = GameStageLayoutFile;
        using platform::JsonField;
        return std::make_tuple(
            JsonField("type", &F::type), JsonField("property", &F::property), JsonField("planetId", &F::planetId),
            JsonField("planetNumber", &F::planetNumber), JsonField("stageNumber", &F::stageNumber),
            JsonField("isSpecial", &F::isSpecial), JsonField("timeLimit", &F::timeLimit),
            JsonField("disableMonsterSequence", &F::disableMonsterSequence),
            JsonField("cameraSetting", &F::cameraSetting), JsonField("difficultySetting", &F::difficultySetting),
            JsonField("bossMonsterId", &F::bossMonsterId), JsonField("finalMonsters", &F::finalMonsters),
            JsonField("customBossFieldSize", &F::customBossFieldSize), JsonField("fieldMagicId", &F::fieldMagicId),
            JsonField("customBgm", &F::customBgm), JsonField("disableStageFx", &F::disableStageFx),
            JsonField("waterMaterial", &F::waterMaterial), JsonField("groundDecoRatio", &F::groundDecoRatio),
            JsonField("floorDecoRatio", &F::floorDecoRatio), JsonField("locationInfos", &F::locationInfos),
            JsonField("tileExtraDataList", &F::tileExtraDataList));
    }

    // Reads the settings and checks every name and point; throws platform::JsonError naming the key.
    static GameStageLayoutFile Read(const nlohmann::ordered_json& stage);
    // Writes the settings into a stage (its locations are new records).
    void ApplyTo(GameStage& stage) const;
};
