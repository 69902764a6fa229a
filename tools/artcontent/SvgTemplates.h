#pragma once

#include <map>
#include <string>

// The family templates: SVG text with {{name}} holes, read from <content>/sprites/families (parts, pulled
// in with {{part:name}}, from its parts folder).
class SvgTemplates {
public:
    explicit SvgTemplates(std::string folder) : folder_(std::move(folder)) {}

    // The family's text with every hole filled. Throws std::runtime_error for a missing family or part
    // and for a hole without a value, naming it.
    std::string Fill(const std::string& family, const std::map<std::string, std::string>& values);

private:
    const std::string& Text(const std::string& path);
    std::string Expand(const std::string& text, const std::map<std::string, std::string>& values,
                       const std::string& family, int depth);

    std::string folder_;
    std::map<std::string, std::string> texts_;
};
