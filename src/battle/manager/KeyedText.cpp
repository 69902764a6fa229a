/*
 * Joins the arguments with commas after the key; without arguments the parentheses stay, as in
 * "key()".
 */
#include "battle/manager/KeyedText.h"

std::string KeyedText::Format(std::string_view key, std::span<const platform::FormatArg> args) {
    std::string out = std::string(key) + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i > 0 ? "," : "") + platform::FormatValue(args[i], "");
    return out + ")";
}
