#pragma once

#include "playerdata/PlayerDataServices.h"

// Texts as their key and arguments, "key(a,b)": a run without localization (the headless runner, the
// tests) shows which text was asked for and with what.
class KeyedText final : public ILocalizedText {
public:
    std::string Get(std::string_view key) override { return std::string(key); }
    std::string Format(std::string_view key, std::span<const platform::FormatArg> args) override;
};
