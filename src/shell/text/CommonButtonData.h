/*
 * Holds the shared button animation in two forms, one read from JSON and one ready to play.
 * JsonFields ties the authored keys to the record's members, and ToData then turns the filled
 * record into runtime curves.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "foundation/CurveRecord.h"
#include "foundation/FromToCurve.h"
#include "foundation/WeightCurve.h"
#include "platform/records/JsonField.h"

// The press, release and click animation every common button shares unless it has its own.
struct CommonButtonData {
    OrvAsset::FromToCurve curveTouchDown;
    OrvAsset::FromToCurve curveTouchUp;
    OrvAsset::WeightCurve curveClick;
};

// Its authored form: two timed curves and a weighted one ({keys, postWrap, speed, weight, offset}).
struct CommonButtonDataRecord {
    struct Weighted {
        std::vector<OrvAsset::CurveRecord::Key> keys;
        std::string postWrap;
        float speed = 1.0f;
        float weight = 1.0f;
        float offset = 0.0f;
        // The quoted names are the keys in the authored data, so renaming one here means renaming
        // it there too.
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("keys", &Weighted::keys),
                                   platform::JsonField("postWrap", &Weighted::postWrap),
                                   platform::JsonField("speed", &Weighted::speed),
                                   platform::JsonField("weight", &Weighted::weight),
                                   platform::JsonField("offset", &Weighted::offset));
        }
        // Only the keys and the wrap mode pass through CurveRecord to build the curve; speed,
        // weight and offset go beside it, in the order WeightCurve takes them.
        OrvAsset::WeightCurve ToWeightCurve() const {
            OrvAsset::CurveRecord keyed;
            keyed.keys = keys;
            keyed.postWrap = postWrap;
            return {keyed.Curve(), speed, weight, offset};
        }
    };

    OrvAsset::CurveRecord curveTouchDown;
    OrvAsset::CurveRecord curveTouchUp;
    Weighted curveClick;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("curveTouchDown", &CommonButtonDataRecord::curveTouchDown),
                               platform::JsonField("curveTouchUp", &CommonButtonDataRecord::curveTouchUp),
                               platform::JsonField("curveClick", &CommonButtonDataRecord::curveClick));
    }
    // The result is filled by position, so the order here must follow the fields of
    // CommonButtonData: down, up, click. Swapping the first two would still compile.
    CommonButtonData ToData() const {
        return {curveTouchDown.ToFromToCurve(), curveTouchUp.ToFromToCurve(), curveClick.ToWeightCurve()};
    }
};
