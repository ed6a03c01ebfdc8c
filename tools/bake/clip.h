// A rendered clip, and the last steps that every kind goes through.
#pragma once

#include "bake/line.h"
#include "bake/signal.h"

namespace bake {

struct Clip {
    std::string name;
    std::vector<Signal> channels;
    std::string caption;
};

// The options of a heading line that treat the whole clip.
class Mastering {
public:
    explicit Mastering(Line& head);

    // `loop` is the length of a seamless loop in samples; with 0 the clip plays once and ends in silence.
    // `line` is blamed for a bad name or a silent clip.
    void Finish(Clip& clip, size_t loop, const Line& line) const;

private:
    void Treat(Signal& signal, size_t loop) const;

    double level;  // of the peak, in decibels
    double highPass;
    double lowPass;
    double drive;
    std::vector<double> echo;    // delay, feedback
    std::vector<double> reverb;  // seconds, share
};

}  // namespace bake
