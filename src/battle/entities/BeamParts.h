#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/FromTo01Curve.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
} // namespace platform

// What the battle's beams (the hit laser and the chain line) share: their lines, the particle effects
// under their start and end parts, and how an authored beam names them.
namespace BeamParts {

using Lines = std::vector<platform::Ref<platform::LineRenderer>>;
using Particles = std::vector<platform::Ref<platform::ParticleSystem>>;

// Every particle effect under the part (itself included) whose emission is on now; none without a part.
void CollectEmitting(const platform::Transform* part, Particles& into);
void SetEmitting(const Particles& particles, bool emitting);
void SetWidthMultiplier(const Lines& lines, float multiplier);
// Puts every line in world coordinates and shows it.
void PrepareLines(const Lines& lines);

// The lines an authored beam names under "lines" (child paths), else every line renderer below it; a
// name without a line is logged with the owner's class.
Lines FindLines(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params);
// The curve record under the key into the curve; without the key it stays, and a bad record is logged.
void ReadCurve(const char* owner, const platform::GameObject& object, const nlohmann::ordered_json& params, const char* key,
               OrvAsset::FromTo01Curve& curve);
// The child at the path named under the key; none when the key is absent, logged when the child is.
platform::Transform* FindPart(const char* owner, platform::GameObject& object, const nlohmann::ordered_json& params,
                              const char* key);

} // namespace BeamParts

namespace BeamParts {

// A copy of the object's tree under the parent (names, active flags, layers, local poses, and the line,
// particle and sprite renderers with their looks): the engine stand-in clones no objects, and a pooled
// beam's copies must look like the authored one.
platform::GameObject* CopyLook(const platform::GameObject& source, platform::Transform* parent);
// The path of the object below the root ("A/B"), empty for the root itself or an object outside it.
std::string PathBelow(const platform::Transform& root, const platform::Transform* object);

} // namespace BeamParts
