// The files that baked clips are kept in: 16-bit WAV, with a chunk of our own for the caption. `tools/bake`
// writes them and the sound system reads them. Whatever goes wrong throws `std::runtime_error`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct WaveFormat {
    int channels = 1;
    int rate = 44100;  // frames a second; a frame is one sample of each channel
};

class WaveFile {
public:
    // Reads all but the samples.
    explicit WaveFile(std::filesystem::path path);

    static void Write(const std::filesystem::path& path, WaveFormat format, std::span<const int16_t> samples,
                      const std::string& caption);

    WaveFormat Format() const { return format; }
    int Frames() const { return frames; }
    double Seconds() const { return static_cast<double>(frames) / format.rate; }
    const std::string& Caption() const { return caption; }

    // Interleaved; fewer than `count` frames when the clip ends first.
    std::vector<int16_t> Read(int first, int count) const;
    std::vector<int16_t> ReadAll() const { return Read(0, frames); }

private:
    std::filesystem::path path;
    WaveFormat format;
    int frames = 0;
    std::streamoff samplesAt = 0;
    std::string caption;
};
