#pragma once

#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"

// The stage tilemaps' own tile classes, as the stage names them. The tile library provides both (with
// their sprite, collider and animation choice); the stage reads their fields:
// - StairsTile on the ground: m_Tag ("led", "rail"), m_NotBuildable, and its name ("down": water,
//   "pit": a pit);
// - ObjectTile on the wall tilemap: m_Item, an ObjectTileItem naming a magic ("mg..."), the neutral wall
//   ("ne_normalwall") or a landmark.
using StairsTile = platform::StairsTile;
using ObjectTile = platform::ObjectTile;
using ObjectTileItem = platform::ObjectTileItem;
