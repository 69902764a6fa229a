#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The id of what an attack or effect counts for, as an attack record carries it. Records are copied on
// every hit, and ids are mostly longer than a string's own room, so the text is kept once per distinct id
// for the process (the battle has a few hundred ids) and a record copies a pointer to it.
class GameActorId {
public:
    GameActorId() = default;
    GameActorId(std::string_view text) : text_(Intern(text)) {}  // NOLINT: implicit, like a string
    GameActorId(const std::string& text) : GameActorId(std::string_view(text)) {}  // NOLINT
    GameActorId(const char* text) : GameActorId(std::string_view(text != nullptr ? text : "")) {}  // NOLINT

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }  // NOLINT: reads as the string it names
    bool empty() const { return text_->empty(); }
    std::size_t size() const { return text_->size(); }
    const char* c_str() const { return text_->c_str(); }

    // One text is kept once, so equal ids hold the same pointer.
    friend bool operator==(const GameActorId& a, const GameActorId& b) { return a.text_ == b.text_; }
    friend bool operator==(const GameActorId& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const GameActorId& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const GameActorId& a, const char* b) { return *a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const GameActorId& id) { return out << *id.text_; }

private:
    static const std::string* Intern(std::string_view text);

    const std::string* text_ = &kEmpty;
    static const std::string kEmpty;
};
