/*
 * Reads the record under "Videos/" into a new clip on each call, keeping nothing; an empty name or
 * a failed read is logged and answers null.
 */
#include "shell/GlobalResourceManager.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "shell/ContentAsset.h"

platform::VideoClipPtr GlobalResourceManager::LoadVideo(const std::string& name) {
    const std::string path = "Videos/" + name;
    auto clip = std::make_shared<platform::VideoClip>();
    std::string error;
    if (name.empty() || !ReadContentRecord(path, *clip, error)) {
        GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ").");
        return nullptr;
    }
    clip->name = name;
    return clip;
}
