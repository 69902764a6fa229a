/*
 * Rows that hold one text per language, with a separate accessor for each instead of a lookup by
 * language. The caller picks the accessor, and nothing here falls back to another language when
 * the chosen text is missing. A further language needs a schema member and an accessor in both
 * classes.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>

// Interface texts and dialogue lines in six languages.
// Each accessor reads its field from the buffer; an absent field reads zero, false, null or empty.

class MasterText : public MasterView<MasterSchema::MasterText> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // None of the language accessors consults this field; a caller that wants it to have an effect
    // must read it itself.
    std::optional<std::string> Replaced() const { return String(&Schema::Replaced); }
    std::optional<std::string> Ko() const { return String(&Schema::Ko); }
    std::optional<std::string> En() const { return String(&Schema::En); }
    std::optional<std::string> ZhCN() const { return String(&Schema::ZhCN); }
    std::optional<std::string> Ja() const { return String(&Schema::Ja); }
    std::optional<std::string> Es() const { return String(&Schema::Es); }
    std::optional<std::string> Ru() const { return String(&Schema::Ru); }
};

// Repeats the language accessors of MasterText without a shared base for them, so a function
// taking a MasterText cannot take a dialogue line.
class MasterDialogue : public MasterView<MasterSchema::MasterDialogue> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // A stored number, independent of the line's position in the table.
    std::int32_t Number() const { return Scalar(&Schema::Number); }
    std::optional<std::string> PortraitLeft() const { return String(&Schema::PortraitLeft); }
    std::optional<std::string> PortraitRight() const { return String(&Schema::PortraitRight); }
    std::optional<std::string> Speaker() const { return String(&Schema::Speaker); }
    std::optional<std::string> Ko() const { return String(&Schema::Ko); }
    std::optional<std::string> En() const { return String(&Schema::En); }
    std::optional<std::string> ZhCN() const { return String(&Schema::ZhCN); }
    std::optional<std::string> Ja() const { return String(&Schema::Ja); }
    std::optional<std::string> Es() const { return String(&Schema::Es); }
    std::optional<std::string> Ru() const { return String(&Schema::Ru); }
};
