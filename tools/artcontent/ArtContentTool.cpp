// artcontent generate CONTENT OUT   writes a picture (SVG) for every name the content asks for that a
//                                   family draws, from the family templates in CONTENT/sprites/families.
// artcontent check CONTENT FOLDER... lists each name with no picture (.svg or .png) in any folder, one
//                                   warning line per name (missing pictures are drawn as flat shapes),
//                                   and each interface icon's resource id without a master resource row.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtPlan.h"
#include "ContentNames.h"
#include "IconNames.h"
#include "SvgTemplates.h"

namespace fs = std::filesystem;

namespace {

// The names the content asks for, the interface icons after them.
ContentNames AllNames(const std::string& content, std::vector<std::string>* unlisted = nullptr) {
    ContentNames names = ContentNames::Read(content);
    IconNames icons = IconNames::Read(content);
    const std::vector<PictureRequest> lists = IconNames::ListPictures(names, content);
    names.requests.insert(names.requests.end(), lists.begin(), lists.end());
    names.requests.insert(names.requests.end(), icons.requests.begin(), icons.requests.end());
    if (unlisted) *unlisted = std::move(icons.unlisted);
    return names;
}

int Generate(const std::string& content, const std::string& out) {
    const ContentNames names = AllNames(content);
    const ArtPlan plan(names, content + "/master/entities.json");
    SvgTemplates templates(content + "/sprites/families");
    int written = 0;
    std::set<fs::path> made;
    for (const PictureRequest& request : names.requests) {
        const std::optional<ArtFill> fill = plan.Plan(request);
        if (!fill) continue;
        const fs::path path = fs::path(out) / (request.name + ".svg");
        fs::create_directories(path.parent_path());
        const std::string text = templates.Fill(fill->family, fill->values);
        // Rewrite only what changed, so the build does not redo work for an unchanged picture.
        std::ifstream existing(path);
        const std::string old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
        if (old != text) {
            std::ofstream file(path);
            file << text;
            if (!file) throw std::runtime_error("cannot write " + path.string());
        }
        made.insert(path);
        ++written;
    }
    // Pictures of names the content no longer asks for go.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file() && entry.path().extension() == ".svg" && !made.count(entry.path()))
            stale.push_back(entry.path());
    for (const fs::path& path : stale) fs::remove(path);
    std::cout << "artcontent: " << written << " pictures for " << names.requests.size() << " names\n";
    return 0;
}

int Check(const std::string& content, const std::vector<std::string>& folders) {
    std::vector<std::string> unlisted;
    const ContentNames names = AllNames(content, &unlisted);
    for (const std::string& id : unlisted) std::cout << "artcontent: warning: no resource row for " << id << "\n";
    int missing = 0;
    for (const PictureRequest& request : names.requests) {
        bool found = false;
        for (const std::string& folder : folders)
            for (const char* extension : {".svg", ".png"})
                found = found || fs::exists(fs::path(folder) / (request.name + extension));
        if (found) continue;
        std::cout << "artcontent: warning: no picture for " << request.name << "\n";
        ++missing;
    }
    std::cout << "artcontent: " << names.requests.size() - missing << " of " << names.requests.size()
              << " pictures found\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "generate" && argc == 4) return Generate(argv[2], argv[3]);
        if (command == "check" && argc >= 4) return Check(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "artcontent: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: artcontent generate CONTENT OUT | artcontent check CONTENT FOLDER...\n";
    return 2;
}
