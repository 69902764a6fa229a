#pragma once

#include <cstdint>

// Counts the heap allocations made through the global operator new of this program, so that a bench
// can report how many a steady frame makes (the budget is none once the pools are warm).
namespace allocationcounter {

std::int64_t Count();

} // namespace allocationcounter
