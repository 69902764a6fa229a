#pragma once

#include <string>
#include <string_view>

namespace platform {

// Shader property names as numbers: each name gets one id for the whole process, so a component can
// resolve its names once and hand ids around.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // Empty for an id never handed out.
    static const std::string& PropertyName(int id);
};

} // namespace platform
