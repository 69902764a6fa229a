/*
 * Lists the folders to search for one kind of content.
 */
#include "platform/sdl/ContentFolders.h"

#include <filesystem>

namespace platform::sdl {

std::vector<std::string> ContentFolders(const std::string& contentPath, const std::string& kind) {
    std::vector<std::string> folders{contentPath + "/" + kind};
#if defined(GAME_BUNDLED_CONTENT) && defined(GAME_GENERATED_CONTENT)
    // With an error code, a missing folder does not throw: the comparison is false and no second
    // folder is added.
    std::error_code error;
    if (std::filesystem::equivalent(contentPath, GAME_BUNDLED_CONTENT, error))
        folders.push_back(std::string(GAME_GENERATED_CONTENT) + "/" + kind);
#endif
    return folders;
}

}  // namespace platform::sdl
