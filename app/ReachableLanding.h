#pragma once

#include <optional>

#include "foundation/Point.h"

class GameManager;
class IGameStage;

// The first of the stage's landing points (in the stage's order) that a monster portal reaches on the
// "Real" path graph, so the monsters can walk to a core landed there; the first point when none is
// reached or the graph cannot be scanned, none without points.
std::optional<OrvAsset::Point> ReachableLandingPoint(GameManager& manager, const IGameStage& stage);
