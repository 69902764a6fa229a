#pragma once

#include "playerdata/PlayerDataServices.h"

// Texts as their key and arguments, "key(a,b)": a test sees which text was asked for and with what.
class KeyedText final : public ILocalizedText {
public:
    std::string Get(std::string_view key) override { return std::string(key); }
    std::string Format(std::string_view key, std::span<const platform::FormatArg> args) override {
        std::string out = std::string(key) + "(";
        for (size_t i = 0; i < args.size(); ++i) out += (i > 0 ? "," : "") + platform::FormatValue(args[i], "");
        return out + ")";
    }
};
