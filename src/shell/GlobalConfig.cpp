/*
 * Holds the one configuration record, read when first asked for and kept until replaced or reset.
 */
#include "shell/GlobalConfig.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "shell/ContentAsset.h"

namespace {
std::unique_ptr<GlobalConfig>& Stored() {
    static std::unique_ptr<GlobalConfig> stored;
    return stored;
}
}  // namespace

const GlobalConfig* GlobalConfig::Instance() {
    if (!Stored()) {
        auto read = std::make_unique<GlobalConfig>();
        std::string error;
        if (!ReadContentRecord(RESOURCE, *read, error)) {
            GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
            return nullptr;
        }
        // Stored only after a full read, so a failed read leaves nothing behind and the next call
        // tries again, logging again if it fails.
        Stored() = std::move(read);
    }
    return Stored().get();
}

void GlobalConfig::SetForTests(const GlobalConfig& config) { Stored() = std::make_unique<GlobalConfig>(config); }

void GlobalConfig::ResetForTests() {
    Stored().reset();
}
