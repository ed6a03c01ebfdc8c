#include "bench/timings.h"

#include <algorithm>
#include <cmath>

// Takes the nearest rank in a sorted copy: of 10 values, the 99th percentile is the tenth. No
// values give 0.
double Timings::Percentile(double percent) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}
