/*
 * Turns a panel's "data" record into a settings object that panels can share read-only. Each value
 * starts from the class default and is replaced only when its key is present; the first malformed
 * value throws, so no half-read object is returned.
 */
#include "battle/interface/GameStagePanelData.h"

#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// The colour passed in is the fallback for a missing key.
platform::Color ReadColour(const Json& params, const char* key, platform::Color colour, const std::string& where) {
    const auto found = params.find(key);
    if (found == params.end()) return colour;
    // Always throws, so the code after a call to it sees only valid input.
    const auto fail = [&] { throw std::runtime_error(where + "." + key + ": expected [r, g, b] or [r, g, b, a]"); };
    if (!found->is_array() || (found->size() != 3 && found->size() != 4)) fail();
    // Alpha stays 1 when only three numbers are given: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < found->size(); ++i) {
        if (!(*found)[i].is_number()) fail();
        c[i] = (*found)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

} // namespace

std::shared_ptr<const GameStagePanelData> GameStagePanelData::Read(const Json& params, const std::string& where) {
    if (!params.is_object()) throw std::runtime_error(where + ": expected an object");
    auto data = std::make_shared<GameStagePanelData>();
    if (const auto delay = params.find("showDelay"); delay != params.end()) {
        if (!delay->is_number()) throw std::runtime_error(where + ".showDelay: expected a number");
        data->showDelay = delay->get<float>();
    }
    data->colorMission = ReadColour(params, "colorMission", data->colorMission, where);
    data->colorMissionCompleted = ReadColour(params, "colorMissionCompleted", data->colorMissionCompleted, where);
    return data;
}
