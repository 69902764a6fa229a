/*
 * Loads one optional curve parameter from authored JSON, containing failures so that one bad entry
 * does not stop its component from loading.
 */
#include "foundation/CurveRecord.h"

#include <exception>

#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"

namespace OrvAsset {

void ReadCurveParameter(const char* owner, const nlohmann::ordered_json& params, const char* key, FromToCurve& curve,
                        LogCategory category) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    try {
        // Parsed into a local record first: a throw part-way then leaves the caller's curve
        // untouched.
        CurveRecord record;
        platform::FromJson(*found, record);
        curve = record.ToFromToCurve();
    } catch (const std::exception& failure) {
        GlobalLogger::LogError(category, std::string(owner) + "." + key + ": " + failure.what());
    }
}

} // namespace OrvAsset
