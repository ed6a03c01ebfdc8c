// Durations of many frames, and what the bench prints of them.
#pragma once

#include <string>
#include <vector>

class Timings {
public:
    void Add(double value) { values.push_back(value); }
    double Median() const { return Percentile(50); }
    double Percentile(double percent) const;
    double Max() const { return Percentile(100); }

private:
    std::vector<double> values;
};
