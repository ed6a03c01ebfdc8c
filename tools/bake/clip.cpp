/*
 * Masters a rendered clip: it checks the name, applies drive, echo, reverb and filters to each
 * channel, trims the silence, and scales the loudest sample to the wanted level. A one-shot clip
 * grows by its echoes and is cut back once they are inaudible. A loop keeps its length, so
 * whatever runs past its end is wrapped round instead.
 */
#include "bake/clip.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// 60 dB down: where a sound counts as over.
constexpr double Inaudible = 0.001;
// Nothing below this is heard, but it would use up headroom.
constexpr double LowestHertz = 25;
constexpr double FadeInSeconds = 0.0005;
constexpr double FadeOutSeconds = 0.008;

// Feeds the signal back into itself after `delay`, a little duller each time, until that has died away.
Signal Echoes(Signal signal, double delay, double feedback) {
    constexpr double Brightness = 0.6;
    const size_t gap = Samples(delay);
    // Makes room for the repeats until they are inaudible. With a feedback of 0.5 that is ln 0.001
    // / ln 0.5 = 9.97, so 10 gaps. The feedback must lie between 0 and 1, or the count makes no
    // sense.
    signal.resize(signal.size() + gap * std::lround(std::ceil(std::log(Inaudible) / std::log(feedback))));
    double dulled = 0;
    for (size_t i = gap; i < signal.size(); ++i) {
        // Reads samples that already contain earlier echoes, so a single pass produces the whole
        // chain, and each repeat goes through the smoothing once more.
        dulled += (signal[i - gap] - dulled) * Brightness;
        signal[i] += dulled * feedback;
    }
    return signal;
}

// An all-pass filter: smears each echo into many without colouring the sound.
void Diffuse(Signal& signal, double delay) {
    constexpr float Feedback = 0.6f;
    const size_t gap = Samples(delay);
    // The filter needs the untouched input from one gap back, which the loop has already
    // overwritten in `signal`.
    const Signal dry = signal;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = -Feedback * dry[i] + (i < gap ? 0 : dry[i - gap] + Feedback * signal[i - gap]);
    }
}

void AddReverb(Signal& signal, double seconds, double share) {
    // No two have a common beat, or the room would ring at it.
    constexpr double WallDelays[] = {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437};
    Signal room;
    for (double delay : WallDelays) {
        // The feedback is chosen so that every wall dies away in the same time. For 1 second and a
        // delay of 0.0253 it is 0.001 to the power 0.0253, about 0.84, which takes 40 echoes to
        // fade.
        MixInto(room, Echoes(signal, delay, std::pow(Inaudible, delay / seconds)), Samples(delay));
    }
    for (double delay : {0.0113, 0.0051, 0.0017}) Diffuse(room, delay);
    // Six unrelated signals add up to about the square root of six times the loudness of one, so
    // dividing by that keeps `share` independent of the number of walls.
    MixInto(signal, room, 0, share / std::sqrt(std::size(WallDelays)));
}

void TrimSilence(std::vector<Signal>& channels, float peak) {
    size_t length = 0;
    for (const Signal& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(),
                                       [&](float sample) { return std::abs(sample) > peak * Inaudible; });
        // The longest channel decides for all, so that they stay equally long and in step. A
        // channel with nothing audible contributes 0.
        length = std::max<size_t>(length, channel.rend() - last);
    }
    for (Signal& channel : channels) {
        channel.resize(length + Samples(FadeOutSeconds));
        FadeEnds(channel, FadeInSeconds, FadeOutSeconds);
    }
}

float Peak(const Clip& clip) {
    float peak = 0;
    // Qualified, because the plain name would find only this function, which hides the one for
    // signals.
    for (const Signal& channel : clip.channels) peak = std::max(peak, bake::Peak(channel));
    return peak;
}

}  // namespace

Mastering::Mastering(Line& head)
    : level(head.TakeNumber("level", -3, {-40, -1})),
      highPass(head.TakeNumber("highpass", LowestHertz, {LowestHertz, 10000})),
      lowPass(head.TakeNumber("lowpass", 0, {50, 20000})),
      drive(head.TakeNumber("drive", 0, {0, 50})),
      echo(head.TakeNumbers("echo", {{0.001, 2}, {0.01, 0.9}})),
      reverb(head.TakeNumbers("reverb", {{0.1, 8}, {0, 1}})) {}

void Mastering::Finish(Clip& clip, size_t loop, const Line& line) const {
    if (clip.name.empty() ||
        clip.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != clip.name.npos) {
        line.Fail("\"{}\" is not a name of small letters, digits and '_'", clip.name);
    }
    for (Signal& channel : clip.channels) Treat(channel, loop);
    // Has to come before the gain, which divides by the peak.
    if (Peak(clip) == 0) line.Fail("\"{}\" is silent", clip.name);
    if (loop == 0) TrimSilence(clip.channels, Peak(clip));

    // A level of -3 gives a peak of 0.708. One gain serves all channels, which preserves the
    // balance between them.
    const double gain = std::pow(10, level / 20) / Peak(clip);
    for (Signal& channel : clip.channels) Scale(channel, gain);
}

void Mastering::Treat(Signal& signal, size_t loop) const {
    if (loop > 0) Wrap(signal, loop);
    Drive(signal, drive);
    if (!echo.empty()) signal = Echoes(signal, echo[0], echo[1]);
    if (!reverb.empty()) AddReverb(signal, reverb[0], reverb[1]);
    // Echo and reverb have lengthened the signal again, so their tails are wrapped too before the
    // filters run over the loop.
    if (loop > 0) Wrap(signal, loop);
    Apply(Filter(Filter::Kind::HighPass), signal, loop > 0, [&](double) { return highPass; });
    if (lowPass > 0) Apply(Filter(Filter::Kind::LowPass), signal, loop > 0, [&](double) { return lowPass; });
}

}  // namespace bake
