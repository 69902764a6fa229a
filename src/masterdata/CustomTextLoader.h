#pragma once

#include <memory>
#include <optional>

#include "foundation/CSVUtility.h"
#include "masterdata/CustomTextDataSet.h"

// The optional custom tables "text.csv" and "dialogue.csv" of the resource folder, read once at start-up
// after the master data and handed to the localization service.
//
// Columns are found by their header cells ("type\nname", compared ignoring case) in the rows up to and
// including the one holding the marker column ("#map\nText" for texts, "#list\nDialogue" for dialogue);
// the rows after it are data. A data row whose marker cell starts with "//" is a comment; rows with an
// empty id, blank lines and rows too short for a recognised column are skipped. A table without an id
// column (for dialogue, also a number column) is not applied.
class CustomTextLoader {
public:
    static void LoadCustomResources(CustomTextTarget& localization);

    // Null for a null table.
    static std::shared_ptr<TextDataSet> ReadTextTable(const std::optional<CSVUtility::Table>& table);
    static std::shared_ptr<DialogueDataSet> ReadDialogueTable(const std::optional<CSVUtility::Table>& table);
};
