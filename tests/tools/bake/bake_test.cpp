/*
 * Feeds short sound, score and line scripts to the baker as in-memory text, then checks either the
 * error thrown or the clip that comes back. Bake passes on a pretend file name, whose extension
 * changes with the kind of script, and keeps the first clip. The sound tests read that clip's
 * first channel: Strength weighs one frequency inside a short window, and Kink finds how sharply
 * the wave bends over a run of samples.
 */
#include "bake/bake.h"

#include <sstream>

#include <gmock/gmock.h>

#include "platform/math/vector.h"

namespace {

using bake::Signal;

bake::Clip Bake(const std::string& file, const std::string& text) {
    std::istringstream in(text);
    return bake::Render(file, in).at(0);
}

// How much of that frequency there is in a tenth of a second from `start`.
double Strength(const Signal& signal, double hertz, double start) {
    // Sums the signal against a cosine and a sine of the frequency, so the length of the result
    // does not depend on the tone's phase. It grows with loudness and window size, so only compare
    // strengths with each other.
    Vec2 sum;
    for (size_t i = bake::Samples(start); i < bake::Samples(start + 0.1); ++i) {
        const double angle = bake::Turn * hertz * bake::Seconds(i);
        sum += Vec2(std::cos(angle), std::sin(angle)) * signal.at(i);
    }
    return Length(sum);
}

// The sharpest corner at any of these samples, going round the end.
float Kink(const Signal& signal, size_t first, size_t last) {
    // The wrap makes index size() mean sample 0, which lets a check run across the seam. `first`
    // must be at least 1, because i - 1 is unsigned.
    const auto at = [&](size_t i) { return signal[i % signal.size()]; };
    float most = 0;
    // This second difference is 0 on a straight line and large at a corner: 0, 1, 2 gives 0, while
    // 0, 1, 0 gives 2.
    for (size_t i = first; i <= last; ++i) most = std::max(most, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return most;
}

TEST(Baking, ABadLineIsRejectedWithItsPlace) {
    const std::string song = "song s\n track t\n section a bars=4\n";
    const std::array<std::string, 3> cases[] = {
        {"a.sounds", "effect e\n\n # note\n hum pitch=100 decay=1", "a.sounds:4: unknown wave"},
        {"a.sounds", "effect e\n sine pitch=100 decay=1 gian=2", ":2: unknown option \"gian\""},
        {"a.sounds", "effect e\n sine pitch=100>nan decay=1", ":2: nan is outside"},
        {"a.sounds", "effect e\n sine pitch=100", ":2: a layer needs a length"},
        {"a.sounds", "effect e loop=1\n sine pitch=100>200", ":2: in a loop"},
        {"a.sounds", "effect e level=3\n noise decay=1", ":1: 3 is outside"},
        {"a.sounds", "effect e\n noise decay=1 gain=0", ":1: \"e\" is silent"},
        {"a.sounds", "effect ../e\n noise decay=1", ":1: \"../e\" is not a name"},
        {"a.sounds", "effect e\n noise decay=1\neffect e\n noise decay=1", ":3: \"e\" is defined twice"},
        {"a.score", song + " t c4 h4\n play a", "a.score:4: \"h4\" is not a note"},
        {"a.score", song + " t c4 | d4 | e4\n play a", ":4: 3 bars do not go into"},
        {"a.score", song + " t x\n play a", ":4: the section has no chords"},
        {"a.score", song + " t c4\n play b", ":5: unknown section"},
        {"a.lines", "speaker s\n hello \"Hello", "a.lines:2: a quotation is not closed"},
        {"a.lines", "speaker s voice=nobody\n hello Hello", ":2: espeak-ng cannot"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Bake(bad[0], bad[1]); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad[2])));
    }
}

TEST(Baking, LoopsHaveNoSeamAndComeOutTheSameEachTime) {
    const std::pair<std::string, std::string> loops[] = {
        {"a.sounds",
         "effect e loop=0.5 echo=0.13,0.5\n sine pitch=101.3 fm=1 ratio=1.37 vibrato=3.3,1 tremolo=4.7,0.5\n"
         " noise lowpass=200 q=4\n sine pitch=333 start=0.45 attack=0.02 decay=0.3"},
        {"a.score", "song s tempo=240\n track t instrument=74 gate=1\n section a bars=1\n t . c4\n play a"},
    };
    for (const auto& [file, text] : loops) {
        const Signal loop = Bake(file, text).channels.front();
        const size_t end = loop.size();
        // The seam takes in two bends, one centred on the last sample and one on sample 0. Neither
        // may be sharper than the sharpest bend inside the loop.
        EXPECT_LE(Kink(loop, end - 1, end), Kink(loop, 1, end - 2)) << file;
        EXPECT_TRUE(Bake(file, text).channels.front() == loop) << file;
    }
}

TEST(Baking, AScorePlaysItsNotesAndChordTonesOnTime) {
    const Signal song = Bake("a.score",
                             "song s tempo=120\n track t instrument=74 base=c4 reverb=0\n"
                             " section a bars=2\n chords C | Dm\n t a4 - 3 .\n play a")
                            .channels.front();
    // At 120 beats a minute a bar of four beats lasts 2 s, so two bars make 4 s. The four steps
    // fill one bar and repeat in the next: `a4` is held until 1 s, and `3` sounds from 1 s and
    // again from 3 s.
    EXPECT_EQ(song.size(), bake::Samples(4));
    constexpr double A = 440, E = 329.6, F = 349.2;
    EXPECT_GT(Strength(song, A, 0.7), 5 * Strength(song, E, 0.7));
    // The same `3` is E over the C chord and F over the D minor chord.
    EXPECT_GT(Strength(song, E, 1.2), 5 * Strength(song, F, 1.2));
    EXPECT_GT(Strength(song, F, 3.2), 5 * Strength(song, E, 3.2));
}

TEST(Baking, ALineIsSpokenWhateverCharactersItHolds) {
    const bake::Clip clip = Bake("a.lines", "speaker s\n odd \"--help; it's $(false) = #1\"");
    EXPECT_EQ(clip.caption, "--help; it's $(false) = #1");
    EXPECT_GT(clip.channels.front().size(), bake::Samples(1));
}

}  // namespace
