/*
 * Keeps one shared set of pirate ship tuning values. The first Current call loads the bundled JSON
 * into an optional held by Installed, and later calls return that same object. Install overwrites
 * it and ResetForTests empties it, after which the next Current call loads again.
 */
#include "battle/stage/GamePirateShipData.h"

#include <optional>

#include "battle/manager/ContentFile.h"
#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"

namespace {

using OrvAsset::CurveRecord;
using platform::JsonField;

struct OffsetRecord {
    float x = 0.0f;
    float y = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("x", &OffsetRecord::x), JsonField("y", &OffsetRecord::y));
    }
};

struct PirateShipDataRecord {
    using R = PirateShipDataRecord;
    // Each value is optional so that a key left out of the text can be told from one given as
    // zero.
    std::optional<float> shipTimeGap, shipRemainTime;
    std::optional<OffsetRecord> upsideOffset, downsideOffset;
    std::optional<CurveRecord> xCurve, yCurve, mainCurve;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("shipTimeGap", &R::shipTimeGap), JsonField("shipRemainTime", &R::shipRemainTime),
                               JsonField("upsideOffset", &R::upsideOffset), JsonField("downsideOffset", &R::downsideOffset),
                               JsonField("xCurve", &R::xCurve), JsonField("yCurve", &R::yCurve),
                               JsonField("mainCurve", &R::mainCurve));
    }
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
std::optional<GamePirateShipData>& Installed() {
    static std::optional<GamePirateShipData> data;
    return data;
}

GamePirateShipData LoadBundled() {
    GamePirateShipData data;
    std::string error;
    const bool read = RegisterContentFile(
        "stage/pirate_ship_data.json",
        [&data](std::string_view text, std::string* reason) { return GamePirateShipData::FromJsonText(text, data, reason); },
        &error);
    if (!read) GlobalLogger::LogError(LogCategory::Resource, "[Resource] Failed to load resource(" + error + ").");
    return data;
}

} // namespace

bool GamePirateShipData::FromJsonText(std::string_view text, GamePirateShipData& out, std::string* error) {
    PirateShipDataRecord record;
    if (!platform::TryFromJsonText(text, record, error)) return false;
    // Works on a copy and assigns it at the end, so a failed parse leaves out untouched. Over the
    // defaults, a text holding only shipTimeGap 12 gives a gap of 12 and keeps the remain time of
    // 20.
    GamePirateShipData data = out;
    if (record.shipTimeGap) data.shipTimeGap = *record.shipTimeGap;
    if (record.shipRemainTime) data.shipRemainTime = *record.shipRemainTime;
    // A given offset replaces both coordinates together; they are not merged axis by axis with the
    // earlier pair.
    if (record.upsideOffset) data.upsideOffset = {record.upsideOffset->x, record.upsideOffset->y};
    if (record.downsideOffset) data.downsideOffset = {record.downsideOffset->x, record.downsideOffset->y};
    if (record.xCurve) data.xCurve = record.xCurve->ToFromTo01Curve();
    if (record.yCurve) data.yCurve = record.yCurve->ToFromTo01Curve();
    if (record.mainCurve) data.mainCurve = record.mainCurve->ToFromToCurve();
    out = std::move(data);
    return true;
}

const GamePirateShipData& GamePirateShipData::Current() {
    if (!Installed()) Installed() = LoadBundled();
    // The reference points into the shared optional: Install changes what it shows, and it must
    // not be used after ResetForTests.
    return *Installed();
}

void GamePirateShipData::Install(const GamePirateShipData& data) { Installed() = data; }

void GamePirateShipData::ResetForTests() { Installed().reset(); }
