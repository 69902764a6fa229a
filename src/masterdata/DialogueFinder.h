#pragma once

#include <optional>
#include <string>

#include "masterdata/MasterTextTables.h"

class DialogueFinder {
public:
    // The first dialogue row, in buffer order, with exactly this id and number; nothing when there is none
    // or the dialogue table is not loaded (which is logged).
    static std::optional<MasterDialogue> FindDialogue(const std::string& id, int number);
};
