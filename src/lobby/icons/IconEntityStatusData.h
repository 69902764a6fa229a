#pragma once

#include <cstdint>

// The values lists sort icons by, filled by each icon's refresh: its master order, unlock level, shown
// level, chapter, grade, enhancement, final price, power and acquisition time. A kind fills the keys
// it has and leaves the others 0; an empty icon has them all 0.
struct IconEntityStatusData {
    std::int32_t index = 0;
    std::int32_t level = 0;
    std::int32_t dataLevel = 0;
    std::int32_t chapter = 0;
    std::int32_t grade = 0;
    std::int32_t enhance = 0;
    std::int32_t resource = 0;
    std::int32_t power = 0;
    std::int64_t time = 0;

    bool operator==(const IconEntityStatusData&) const = default;
};
