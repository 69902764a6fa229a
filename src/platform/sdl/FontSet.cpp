/*
 * Picks one font file from a list of candidates and hands out SDL_ttf fonts of it by pixel size.
 * ConfiguredPaths builds the list, main font first and fallbacks after it; the constructor starts
 * SDL_ttf and keeps the first path that opens. At then opens further sizes on demand and stores
 * them in sizes_, which owns them until the destructor closes them.
 */
#include "platform/sdl/FontSet.h"

#include <SDL2/SDL_ttf.h>

#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

namespace platform::sdl {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontsRecord {
    std::string font = kSystemFont;
    std::vector<std::string> fallbacks;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("font", &FontsRecord::font),
                               JsonField("fallbacks", &FontsRecord::fallbacks));
    }
};

// "file.ttc#2" names the third face of a font collection; a plain path the first.
TTF_Font* OpenFace(const std::string& path, int pixelSize) {
    // The suffix counts as a face number only when one or two digits follow the last '#':
    // "a.ttc#12" opens face 12, while "a.ttc#123" is opened as a plain file name.
    const size_t mark = path.rfind('#');
    if (mark != std::string::npos && mark + 1 < path.size() &&
        path.find_first_not_of("0123456789", mark + 1) == std::string::npos && path.size() - mark <= 3) {
        return TTF_OpenFontIndex(path.substr(0, mark).c_str(), pixelSize, std::stol(path.substr(mark + 1)));
    }
    return TTF_OpenFont(path.c_str(), pixelSize);
}

std::string Resolve(const std::string& path) {
    // An empty path stays empty instead of becoming the content folder, so the constructor can
    // skip it.
    return path.empty() || path.front() == '/' ? path : Storage::ApplicationDataPath() + "/" + path;
}

}  // namespace

std::vector<std::string> FontSet::ConfiguredPaths() {
    const std::string file = Storage::ApplicationDataPath() + "/desktop/fonts.json";
    FontsRecord record;
    if (const auto bytes = Storage::ReadFile(file)) {
        std::string error;
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (!TryFromJsonText(text, record, &error)) Log::Error("fonts " + file + ": " + error);
    } else {
        Log::Warning("fonts " + file + " not found: the system's DejaVu Sans is used");
    }
    std::vector<std::string> paths{Resolve(record.font)};
    for (const std::string& path : record.fallbacks) paths.push_back(Resolve(path));
    return paths;
}

FontSet::FontSet(std::vector<std::string> paths) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf does not start: ") + TTF_GetError() +
                   "; text uses the built-in font");
        return;
    }
    ready_ = true;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (TTF_Font* font = OpenFace(path, 14)) {
            path_ = path;
            // The font opened as a test becomes the 14 px entry, so At(14) does not open the file
            // again.
            sizes_[14] = font;
            return;
        }
        Log::Warning("font " + path + " cannot be opened: " + TTF_GetError());
    }
    Log::Error("no font file opens: text uses the built-in font");
}

FontSet::~FontSet() {
    // Fonts are closed while SDL_ttf still runs, so TTF_Quit comes last, and only after a TTF_Init
    // that worked.
    for (auto& [size, font] : sizes_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontSet::At(int pixelSize) {
    if (path_.empty()) return nullptr;
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 512 ? 512 : pixelSize);
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
    TTF_Font* font = OpenFace(path_, pixelSize);
    if (!font) Log::Warning("font " + path_ + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    // A null is stored too: a size that fails is warned about once, and later calls return null
    // without trying the file.
    sizes_[pixelSize] = font;
    return font;
}

}  // namespace platform::sdl
