#pragma once

// What the last UserData::Save did, for whoever reports the end of a run.
namespace UserDataSaveState {

// Whether the last Save with a record wrote nothing (refused while an unreadable save could not be kept
// aside, or the files could not be written): the files still hold what they held before it.
bool LastSaveFailed();

} // namespace UserDataSaveState
