#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reads <content>/relativePath and hands its text to a reader that registers what it holds. False, with
// the path and the reason in error, when the file cannot be read or the reader refuses the text.
bool RegisterContentFile(const std::string& relativePath,
                         const std::function<bool(std::string_view text, std::string* error)>& reader,
                         std::string* error);
