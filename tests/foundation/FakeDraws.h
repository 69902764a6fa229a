#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// A generator that hands out the given values in order and counts what was taken, so a test can choose
// the draws and see how many were made.
struct FakeDraws {
    explicit FakeDraws(std::vector<double> doubles_ = {}, std::vector<int> ints_ = {})
        : doubles(std::move(doubles_)), ints(std::move(ints_)) {}

    std::vector<double> doubles;
    std::vector<int> ints;
    size_t doublesTaken = 0;
    size_t intsTaken = 0;
    std::vector<int> bounds; // the n of every Next(n)

    double NextDouble() {
        if (doublesTaken >= doubles.size()) throw std::logic_error("no draw left");
        return doubles[doublesTaken++];
    }
    int Next(int n) {
        if (intsTaken >= ints.size()) throw std::logic_error("no draw left");
        bounds.push_back(n);
        return ints[intsTaken++];
    }
};
