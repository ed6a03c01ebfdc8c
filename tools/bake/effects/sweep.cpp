/*
 * Turns an option's text into timed points and works out the value between two of them at any
 * moment, relying on times that never run backwards.
 */
#include "bake/effects/sweep.h"

#include <cmath>

#include "bake/note.h"

namespace bake {
namespace {

double ReadValue(const Line& line, const std::string& text, Sweep::Unit unit) {
    if (unit == Sweep::Unit::Amount) return line.Number(text, {0, 50});
    const auto key = KeyOf(text);
    return key ? Hertz(*key) : line.Number(text, {1, 20000});
}

}  // namespace

std::optional<Sweep> Sweep::Take(Line& line, const std::string& key, Unit unit, double length) {
    const auto text = line.TakeOption(key);
    if (!text) return {};
    Sweep sweep;
    sweep.unit = unit;
    const std::vector<std::string> steps = Split(*text, '>');
    double time = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const size_t at = steps[i].find('@');
        if (at != std::string::npos) {
            // The lower limit is the time reached so far, which keeps the points in order.
            time = line.Number(steps[i].substr(at + 1), {time, length});
        } else if (i > 0) {
            time += (length - time) / (steps.size() - i);
        }
        sweep.points.push_back({time, ReadValue(line, steps[i].substr(0, at), unit)});
    }
    return sweep;
}

double Sweep::operator()(double seconds) const {
    if (seconds <= points.front().time) return points.front().value;
    for (size_t next = 1; next < points.size(); ++next) {
        const Point& from = points[next - 1];
        const Point& to = points[next];
        // Past this check `to` is later than `from`, even when points share a time, so the
        // division cannot be by zero.
        if (seconds >= to.time) continue;
        const double share = (seconds - from.time) / (to.time - from.time);
        // Half way from 100 to 400 is 200 Hertz, but an amount of 250.
        return unit == Unit::Hertz ? from.value * std::pow(to.value / from.value, share)
                                   : std::lerp(from.value, to.value, share);
    }
    return points.back().value;
}

}  // namespace bake
