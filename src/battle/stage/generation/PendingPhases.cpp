#include "battle/stage/generation/GenerationRun.h"

// The waves come last; until the wave builder exists the data carries an empty wave sequence.

void GenerationRun::BuildMonsterSequence() {}
