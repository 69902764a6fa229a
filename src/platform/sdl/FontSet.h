#pragma once

#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// The interface font at any pixel size, through SDL2_ttf: the first of the configured files that
// opens ("file.ttc#N": the collection's face N). Without any, At gives null and text falls back to the built-in bitmap font.
class FontSet {
public:
    // The paths in <content>/desktop/fonts.json ({"font": path, "fallbacks": [paths]}); relative
    // paths are taken from the content folder. A missing or bad file is logged and leaves the
    // DejaVu Sans of the system.
    static std::vector<std::string> ConfiguredPaths();

    explicit FontSet(std::vector<std::string> paths);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    TTF_Font* At(int pixelSize);
    // The file in use; empty while the bitmap font serves.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool ready_ = false;
    std::unordered_map<int, TTF_Font*> sizes_;
};

}  // namespace platform::sdl
