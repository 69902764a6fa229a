/*
 * Builds and edits small vectors by value: spreading one number over all components, combining two
 * vectors component by component, turning vectors into colours and replacing a single component.
 * Nothing is stored and no argument is changed, so callers must use the returned value.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace OrvAsset {

// Component-wise helpers, without checks (a zero divisor gives an infinity).
class VectorExtension {
public:
    using V2 = platform::Vector2;
    using V3 = platform::Vector3;
    using V4 = platform::Vector4;

    static V2 ToVector2(float v) { return {v, v}; }
    static V3 ToVector3(float v) { return {v, v, v}; }
    static V4 ToVector4(float v) { return {v, v, v, v}; }
    // The int overloads take integer arguments by exact match and pass them on as floats; beyond
    // 2^24 an int may be rounded. A double argument is ambiguous between the two and does not
    // compile, so write 0.5f and not 0.5.
    static V2 ToVector2(int v) { return ToVector2(float(v)); }
    static V3 ToVector3(int v) { return ToVector3(float(v)); }
    static V4 ToVector4(int v) { return ToVector4(float(v)); }
    static platform::Vector2Int ToVector2Int(int v) { return {v, v}; }
    static platform::Vector3Int ToVector3Int(int v) { return {v, v, v}; }

    static V2 Reciprocal(V2 v) { return {1.0f / v.x, 1.0f / v.y}; }
    static V3 Reciprocal(V3 v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
    static V4 Reciprocal(V4 v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z, 1.0f / v.w}; }
    static V2 Multiply(V2 a, V2 b) { return {a.x * b.x, a.y * b.y}; }
    static V3 Multiply(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static V4 Multiply(V4 a, V4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Zero divided by zero gives NaN, not an infinity.
    static V2 Devide(V2 a, V2 b) { return {a.x / b.x, a.y / b.y}; }
    static V3 Devide(V3 a, V3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static V4 Devide(V4 a, V4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }

    // Three components carry no alpha, so the colour is made opaque. Neither overload clamps, so
    // components above 1 pass through.
    static platform::Color ToColor(V3 v) { return {v.x, v.y, v.z, 1.0f}; }
    static platform::Color ToColor(V4 v) { return {v.x, v.y, v.z, v.w}; }

    // Works on a copy: v = SetX(v, 5.0f) is needed to change v itself.
    static V2 SetX(V2 v, float x) { return {x, v.y}; }
    static V2 SetY(V2 v, float y) { return {v.x, y}; }
    static V3 SetX(V3 v, float x) { return {x, v.y, v.z}; }
    static V3 SetY(V3 v, float y) { return {v.x, y, v.z}; }
    static V3 SetZ(V3 v, float z) { return {v.x, v.y, z}; }
    static V4 SetX(V4 v, float x) { return {x, v.y, v.z, v.w}; }
    static V4 SetY(V4 v, float y) { return {v.x, y, v.z, v.w}; }
    static V4 SetZ(V4 v, float z) { return {v.x, v.y, z, v.w}; }
    static V4 SetW(V4 v, float w) { return {v.x, v.y, v.z, w}; }
};

} // namespace OrvAsset
