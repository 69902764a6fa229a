#pragma once

#include <string>
#include <tuple>

#include "platform/records/JsonRecord.h"

// The caster parameter records: each class's `Params` lists its JSON keys with JsonFields() and has no
// initialisers, so a value-initialised record is all zeros.
template <class P> void GameSkillCaster::Decode(const std::string& text, P& out) const {
    out = P{};
    constexpr bool hasFields = std::tuple_size_v<decltype(P::JsonFields())> > 0;
    if (text.empty()) {
        if constexpr (hasFields) WarnParams("no parameter text");
        return;
    }
    std::string error;
    P read{};
    if (!platform::TryFromJsonText(text, read, &error)) {
        WarnParams(error);
        return;
    }
    out = read;
}

// A caster with a parameter record: `p` is decoded from the text at each Configure; `testParams` is the
// authored record the battle test configures with (classes without one keep the base's answer).
template <class P, bool HasTestParams = true> class GameParamCaster : public GameSkillCaster {
public:
    using Params = P;
    Params p{};
    Params testParams{};

    void Configure(const std::string& skillParams) override {
        GameSkillCaster::Configure(skillParams);
        Decode(skillParams, p);
    }
    std::optional<std::string> TestParamData() const override {
        if constexpr (HasTestParams) return platform::ToJsonText(testParams);
        return GameSkillCaster::TestParamData();
    }
};
