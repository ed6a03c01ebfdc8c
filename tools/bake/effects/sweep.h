// A value that moves while a layer sounds: "900>200@0.1>150" is 900 at first, 200 after 0.1 s and 150 at the
// end.
#pragma once

#include "bake/line.h"

namespace bake {

class Sweep {
public:
    // Frequencies glide by equal intervals and may be note names; amounts move in straight lines.
    enum class Unit { Hertz, Amount };

    // Empty when the line has no such option.
    static std::optional<Sweep> Take(Line& line, const std::string& key, Unit unit, double length);

    double operator()(double seconds) const;
    bool EndsAsItBegins() const { return points.front().value == points.back().value; }

private:
    struct Point {
        double time;
        double value;
    };

    Unit unit = Unit::Amount;
    std::vector<Point> points;
};

}  // namespace bake
