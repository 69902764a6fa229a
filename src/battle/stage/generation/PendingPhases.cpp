#include "battle/stage/generation/GenerationRun.h"

// The phases that come after ground shaping: neutral walls, field objects, pits with the further
// monster portals and the landing points, and the waves. Until they are built a generated field has its
// first portal only and the data carries an empty wave sequence.

void GenerationRun::PlaceNeutralWalls() {}

void GenerationRun::PlaceObjects() {}

void GenerationRun::PlacePitsPortalsAndLandings() {}

void GenerationRun::BuildMonsterSequence() {}
