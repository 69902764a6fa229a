#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A value authored as text, read as the type a step or command wants (a failed read gives false or 0).
struct TutorialValue {
    static bool GetBool(const std::string& text);
    static int GetInt(const std::string& text);
    static float GetFloat(const std::string& text);
};

// A named text argument of an authored action or command.
struct TutorialParameter {
    std::string name;
    std::string value;

    bool GetBool() const { return TutorialValue::GetBool(value); }
    int GetInt() const { return TutorialValue::GetInt(value); }
    float GetFloat() const { return TutorialValue::GetFloat(value); }
    const std::string& GetString() const { return value; }
};

// The first parameter of that name (exact comparison), or none.
const TutorialParameter* FindTutorialParameter(const std::vector<TutorialParameter>& parameters,
                                               const std::string& name);
