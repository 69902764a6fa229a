#pragma once

#include <cstdio>
#include <string>

// Where the headless battle prints its lines: one per event, prefixed with the frame count.
void SetRunnerOutput(std::FILE* out);
void Print(const std::string& line);
// A number with two decimals, the same on every run.
std::string Fixed(float value);
void FlushRunnerOutput();
