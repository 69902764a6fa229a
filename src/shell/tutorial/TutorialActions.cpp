/*
 * Turns authored text into a bool, int or float and looks up named parameters. The three readers
 * trim surrounding whitespace and then need the whole remaining text to parse, so "12abc" reads as
 * 0, not 12.
 */
#include "shell/tutorial/TutorialActions.h"

#include <charconv>
#include <cstdlib>

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool TutorialValue::GetBool(const std::string& text) {
    const std::string value = Trimmed(text);
    if (value.size() != 4) return false;
    std::string lower;
    // Lowers ASCII letters by hand, so the result does not depend on the locale: " TRUE " reads
    // true, while "1" and "yes" read false.
    for (const char c : value) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "true";
}

int TutorialValue::GetInt(const std::string& text) {
    const std::string value = Trimmed(text);
    int result = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    // std::from_chars takes a minus sign but no plus, so "+5" needs its sign skipped here.
    if (begin != end && *begin == '+') ++begin;
    const auto [at, error] = std::from_chars(begin, end, result);
    // A number too large for int also sets an error and gives 0.
    return error == std::errc() && at == end ? result : 0;
}

float TutorialValue::GetFloat(const std::string& text) {
    const std::string value = Trimmed(text);
    if (value.empty()) return 0.0f;
    char* end = nullptr;
    const float result = std::strtof(value.c_str(), &end);
    return end != nullptr && *end == '\0' ? result : 0.0f;
}

const TutorialParameter* FindTutorialParameter(const std::vector<TutorialParameter>& parameters,
                                               const std::string& name) {
    // With duplicate names the earliest entry wins. The pointer is into the caller's vector and
    // lasts only as long as that element.
    for (const TutorialParameter& parameter : parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}
