/*
 * Fills SVG templates by replacing {{...}} holes with given values or with other template files.
 * Fill loads a family through Text, and Expand copies it hole by hole, calling itself for parts
 * with the same values.
 */
#include "SvgTemplates.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

const std::string& SvgTemplates::Text(const std::string& path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    std::ifstream in(folder_ + "/" + path + ".svg");
    if (!in) throw std::runtime_error("no family template " + folder_ + "/" + path + ".svg");
    std::ostringstream text;
    text << in.rdbuf();
    // Expand still holds references to outer texts while parts are added here; std::map keeps them
    // valid on insertion.
    return texts_[path] = text.str();
}

std::string SvgTemplates::Expand(const std::string& text, const std::map<std::string, std::string>& values,
                                 const std::string& family, int depth) {
    // The family is depth 0, so parts may nest four deep; a part that includes itself ends here.
    if (depth > 4) throw std::runtime_error(family + ": parts nest too deep");
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) throw std::runtime_error(family + ": an unclosed {{");
        out.append(text, at, open - at);
        const std::string hole = text.substr(open + 2, close - open - 2);
        if (hole.starts_with("part:")) {
            out += Expand(Text("parts/" + hole.substr(5)), values, family, depth + 1);
        } else {
            auto value = values.find(hole);
            if (value == values.end()) throw std::runtime_error(family + ": no value for {{" + hole + "}}");
            // Values go in as they are, so a {{ inside one is not expanded.
            out += value->second;
        }
        at = close + 2;
    }
    out.append(text, at);
    return out;
}

std::string SvgTemplates::Fill(const std::string& family, const std::map<std::string, std::string>& values) {
    return Expand(Text(family), values, family, 0);
}
