#pragma once

#include <string>
#include <string_view>

#include "foundation/FromTo01Curve.h"
#include "foundation/FromToCurve.h"
#include "platform/math/Vector2.h"

// The tuning of the pirate ships of Spaceship stages, an authored asset of the global resources
// (content/stage/pirate_ship_data.json): how generations group into ships, where a docked ship stands
// relative to its docking cell and the curves of its flight.
struct GamePirateShipData {
    // Generations of one side less than this many seconds apart come on one ship.
    float shipTimeGap = 30.0f;
    // A ship with several generations stays this long after its last one.
    float shipRemainTime = 20.0f;
    platform::Vector2 upsideOffset{0.0f, 2.5f};
    platform::Vector2 downsideOffset{0.0f, -2.5f};
    // The flight: the offset from the docked place by the progress of mainCurve, whose duration is the
    // flight time (y mirrored for the downside).
    OrvAsset::FromTo01Curve xCurve = OrvAsset::FromTo01Curve::DefaultLinearReverse();
    OrvAsset::FromTo01Curve yCurve = OrvAsset::FromTo01Curve::DefaultLinearReverse();
    OrvAsset::FromToCurve mainCurve = OrvAsset::FromToCurve::DefaultLinear();

    float FlightTime() const { return mainCurve.duration; }

    // Reads an authored asset over the defaults; false, with the reason naming the key, when the text is
    // not one.
    static bool FromJsonText(std::string_view text, GamePirateShipData& out, std::string* error = nullptr);
    // The battle's asset: the bundled one, read once (the defaults when it cannot be read, logged), or the
    // one a test installed.
    static const GamePirateShipData& Current();
    static void Install(const GamePirateShipData& data);
    static void ResetForTests();
};
