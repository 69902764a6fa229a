/*
 * Keeps the program's shared authored data as one object, published only when the main record and
 * both records it names have been read.
 */
#include "shell/GlobalResource.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "shell/ContentAsset.h"

namespace {

std::unique_ptr<GlobalResource>& Stored() {
    static std::unique_ptr<GlobalResource> stored;
    return stored;
}

}  // namespace

const GlobalResource* GlobalResource::Instance() {
    if (!Stored()) {
        auto read = std::make_unique<GlobalResource>();
        std::string error;
        // The order matters: the first read fills in the keys the other two use, and && stops at
        // the first failure, so error holds that one's reason.
        const bool complete = ReadContentRecord(RESOURCE, *read, error) &&
                              ReadContentRecord(read->staticLocalizationDataKey, read->staticLocalizationData_, error) &&
                              ReadContentRecord(read->defaultFontSetKey, read->defaultFontSet_, error);
        if (!complete) {
            GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
            return nullptr;
        }
        read->commonButtonData_ = read->commonButtonData.ToData();
        Stored() = std::move(read);
    }
    return Stored().get();
}

void GlobalResource::ResetForTests() {
    Stored().reset();
}
