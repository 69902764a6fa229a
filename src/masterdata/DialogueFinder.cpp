/*
 * Finds a master dialogue row with a predicate over id and number, turning a row without a buffer
 * into nullopt.
 */
#include "masterdata/DialogueFinder.h"

#include "masterdata/MasterData.h"

std::optional<MasterDialogue> DialogueFinder::FindDialogue(const std::string& id, int number) {
    MasterDialogue row = MasterData::FindDialogue(
        [&](const MasterDialogue& dialogue) { return dialogue.Number() == number && dialogue.Id() == id; });
    if (!row.ByteBuffer()) return std::nullopt;
    return row;
}
