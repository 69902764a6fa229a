/*
 * Declares the entry points through which a caster takes its own authored keys. A caller passes
 * the caster with its concrete type, and overload resolution at compile time picks the matching
 * function; types without one fall into an empty template. Nothing is virtual, so the static type
 * at the call decides what is read.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "battle/casters/AlphaGodCaster.h"
#include "battle/casters/B2StingrayCaster.h"
#include "battle/casters/ChargeCasters.h"
#include "battle/casters/ChilliBrothersCaster.h"
#include "battle/casters/CrystalDragonCaster.h"
#include "battle/casters/DefenderCaster.h"
#include "battle/casters/DevilPianoCaster.h"
#include "battle/casters/EternityCubeCaster.h"
#include "battle/casters/GuardianCaster.h"
#include "battle/casters/KingIbexCaster.h"
#include "battle/casters/LordOfTerror2Caster.h"
#include "battle/casters/MasterChefCaster.h"
#include "battle/casters/JumpCasters.h"
#include "battle/casters/MecaIglooCaster.h"
#include "battle/casters/PondOfRestCaster.h"
#include "battle/casters/RageElephantCaster.h"
#include "battle/casters/RelocateCasters.h"
#include "battle/casters/SalamanderCaster.h"
#include "battle/casters/SpaghettiCaster.h"
#include "battle/casters/SurtrCaster.h"

namespace platform {
class GameObject;
}

// The authored keys of the moving and boss casters beyond the common ones: speeds, delays and curves
// (curve records), and child objects by name. Other classes read none here.
namespace MovingCasterContent {

using Json = nlohmann::ordered_json;

// Catches every type without an overload and does nothing. A class derived from a listed caster
// lands here too, because the template matches it exactly while the base overload needs a
// conversion. A new caster must therefore be declared below: without that the call still compiles
// and its keys are silently ignored.
template <class T> void ApplyOwn(T&, const Json&, platform::GameObject&) {}
void ApplyOwn(Caster_Beetle& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Gazelle& caster, const Json& params, platform::GameObject& object);
// Reads two groups of keys, those of the charge casters and those of the flight casters.
void ApplyOwn(Caster_Goat& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_PolarHare& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Shackles& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_P_Ladybug& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Umbrella& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_ElfFire& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_LiquidCat& caster, const Json& params, platform::GameObject& object);
// Child references and lists are reset even when their keys are absent, so run this before setting
// them by other means.
void ApplyOwn(Caster_Salamander& caster, const Json& params, platform::GameObject& object);
// An authored spline array replaces the caster's whole list; it does not add to it.
void ApplyOwn(Caster_Spaghetti& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_AlphaGod& caster, const Json& params, platform::GameObject& object);
// The child references may be filled only when the object wakes, not by the time this returns.
void ApplyOwn(Caster_B2Stingray& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_ChilliBrothers& caster, const Json& params, platform::GameObject& object);
// The offset is set on return, but the laser child may be bound as late as wake.
void ApplyOwn(Caster_CrystalDragon& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Defender& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_DevilPiano& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_EternityCube& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Guardian& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_KingIbex& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_LordOfTerror2& caster, const Json& params, platform::GameObject& object);
// Also points the relays on the wrap effects back at this caster.
void ApplyOwn(Caster_MasterChef& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_MecaIgloo& caster, const Json& params, platform::GameObject& object);
// Sets the rain effect that Configure hides, so it has to run before Configure for the effect to
// start hidden.
void ApplyOwn(Caster_PondOfRest& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_RageElephant& caster, const Json& params, platform::GameObject& object);
void ApplyOwn(Caster_Surtr& caster, const Json& params, platform::GameObject& object);

} // namespace MovingCasterContent
