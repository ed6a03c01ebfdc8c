/*
 * Turns each line of a speaker's block into a clip. The heading is read once, into one speaker and
 * one mastering that all the lines share. Each line is then spoken by a child process into a
 * temporary wave file, read back at our rate, ring modulated and mastered.
 */
#include "bake/voices/speaker.h"

#include <cmath>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/audio/wave_file.h"
#include "platform/storage/temporary_folder.h"

namespace bake {
namespace {

// No shell sees the arguments, so a line may hold any character.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These point into the strings of `command`, which is taken by value so that they are writable
    // and stay alive until the child has ended.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The child is waited for only if it started. A status of 0 means a normal exit with code 0,
    // so death by a signal counts as a failure too.
    return posix_spawn(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// To our rate, with a windowed sinc: straight lines between the samples would add a hiss.
Signal Resample(const WaveFile& file) {
    constexpr long Reach = 8;
    const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(Turn / 2 * x) / (Turn / 2 * x); };
    const std::vector<int16_t> samples = file.ReadAll();
    Signal signal(Samples(file.Seconds()));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double at = Seconds(i) * file.Format().rate;
        // The window covers 16 samples of the file and is cut off at its ends: around position
        // 10.5 it runs from 3 to 18.
        const long last = std::min<long>(static_cast<long>(at) + Reach, std::ssize(samples) - 1);
        for (long k = std::max(0l, static_cast<long>(at) - Reach + 1); k <= last; ++k) {
            signal[i] += samples[k] * sinc(at - k) * sinc((at - k) / Reach);
        }
    }
    return signal;
}

class Speaker {
public:
    explicit Speaker(Line& head)
        : voice(head.TakeOption("voice").value_or("en")),
          pitch(head.TakeNumber("pitch", 50, {0, 99})),
          speed(head.TakeNumber("speed", 160, {80, 400})),
          ring(head.TakeNumber("ring", 0, {0, 2000})) {}

    Signal Say(const std::string& words, const Line& line) const {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "line.wav";
        // After `--`, words that begin with a dash are not taken for options.
        if (!Run({ESPEAK, "-v", voice, "-p", fmt::format("{:.0f}", pitch), "-s", fmt::format("{:.0f}", speed),
                  "-a", Amplitude, "-w", file, "--", words})) {
            line.Fail("espeak-ng cannot say this in the voice \"{}\"", voice);
        }
        Signal signal = Resample(WaveFile(file));
        // At 0 hertz the cosine stays 1 and the voice is left as it is.
        for (size_t i = 0; i < signal.size(); ++i) signal[i] *= std::cos(Turn * ring * Seconds(i));
        return signal;
    }

private:
    // Well under its usual 100, for headroom: the level is set afterwards.
    static constexpr const char* Amplitude = "60";

    std::string voice;
    double pitch;
    double speed;
    double ring;  // hertz of the ring modulation that makes a robot
};

}  // namespace

std::vector<Clip> RenderSpeaker(Block& block) {
    // The name has to be there but is not kept: the clips are named by their lines.
    block.head.TakeWord("a name");
    const Speaker speaker(block.head);
    const Mastering mastering(block.head);

    std::vector<Clip> clips;
    for (Line& line : block.body) {
        Clip clip{.name = line.Keyword(), .caption = line.TakeWord("the words, in quotes")};
        if (clip.caption.empty()) line.Fail("there are no words");
        // The `say` option changes what is spoken and leaves the caption as written.
        clip.channels = {speaker.Say(line.TakeOption("say").value_or(clip.caption), line)};
        mastering.Finish(clip, 0, line);
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace bake
