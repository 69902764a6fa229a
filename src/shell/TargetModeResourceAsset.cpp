/*
 * Reads the target modes' records once and answers lookups by mode. A stored asset or a failed
 * read both last until ResetForTests(), so a failure is not tried again.
 */
#include "shell/TargetModeResourceAsset.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "shell/ContentAsset.h"

namespace {

std::unique_ptr<TargetModeResourceAsset>& Stored() {
    static std::unique_ptr<TargetModeResourceAsset> stored;
    return stored;
}

// A missing asset is logged once and then answered as none.
bool& Failed() {
    static bool failed = false;
    return failed;
}

}  // namespace

const TargetModeResource& TargetModeResourceAsset::Empty() {
    // One shared record, so Get can return a reference even when no mode matches.
    static const TargetModeResource empty;
    return empty;
}

const TargetModeResource& TargetModeResourceAsset::Get(TargetModeType mode) const {
    for (const TargetModeResource& entry : dataList) {
        if (entry.mode == mode) return entry;
    }
    return Empty();
}

const TargetModeResourceAsset* TargetModeResourceAsset::Instance() {
    if (!Stored() && !Failed()) {
        // Read into a local first, so a failed read leaves Stored() empty.
        auto read = std::make_unique<TargetModeResourceAsset>();
        std::string error;
        if (!ReadContentRecord(RESOURCE, *read, error)) {
            GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
            Failed() = true;
            return nullptr;
        }
        Stored() = std::move(read);
    }
    return Stored().get();
}

void TargetModeResourceAsset::ResetForTests() {
    // Pointers from Instance() and records found in the asset end here.
    Stored().reset();
    Failed() = false;
}
