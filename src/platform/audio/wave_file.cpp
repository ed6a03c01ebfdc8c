/*
 * Reads and writes 16-bit wave files, which are a RIFF head, the id WAVE and then a run of chunks,
 * each with an id and a size. The constructor walks the chunks only to learn the format, the
 * caption and where the samples lie. `Read` opens the file again for each stretch of samples, so
 * it can fail later even though construction succeeded.
 */
#include "platform/audio/wave_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace {

static_assert(std::endian::native == std::endian::little,
              "the records below are read and written as they lie");

using ChunkId = std::array<char, 4>;
constexpr ChunkId RiffId{'R', 'I', 'F', 'F'};
constexpr ChunkId WaveId{'W', 'A', 'V', 'E'};
constexpr ChunkId FormatId{'f', 'm', 't', ' '};
constexpr ChunkId CaptionId{'c', 'a', 'p', 't'};
constexpr ChunkId SamplesId{'d', 'a', 't', 'a'};

struct ChunkHead {
    ChunkId id{};
    uint32_t size = 0;
};

// The fields fill 16 bytes without padding, just as they lie in the file; reordering or resizing
// them breaks both reading and writing.
struct FormatChunk {
    uint16_t encoding = 1;  // plain samples
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
};

template <class Record>
Record ReadRecord(std::istream& in) {
    // A file that ends early leaves the missing bytes at their defaults and the stream failed,
    // which ends the constructor's loop.
    Record record{};
    in.read(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

template <class Record>
std::string_view BytesOf(const Record* records, size_t count = 1) {
    return {reinterpret_cast<const char*>(records), count * sizeof(Record)};
}

// Chunks start at even offsets.
std::string Chunk(ChunkId id, std::string_view body) {
    // The size leaves out the padding byte: a caption of 5 bytes is stored as 8 + 5 + 1 = 14, with
    // 5 in the head.
    const ChunkHead head{id, static_cast<uint32_t>(body.size())};
    return std::string(BytesOf(&head)).append(body).append(body.size() % 2, '\0');
}

}  // namespace

WaveFile::WaveFile(std::filesystem::path file) : path(std::move(file)) {
    std::ifstream in(path, std::ios::binary);
    const bool isWave = ReadRecord<ChunkHead>(in).id == RiffId && ReadRecord<ChunkId>(in) == WaveId;
    FormatChunk found;
    // Stops at the first chunk with samples, so a caption must come before it, as `Write` puts it.
    while (isWave && in && frames == 0) {
        const auto head = ReadRecord<ChunkHead>(in);
        const std::streamoff body = in.tellg();
        if (head.id == FormatId) found = ReadRecord<FormatChunk>(in);
        if (head.id == CaptionId) {
            caption.resize(head.size);
            in.read(caption.data(), head.size);
        }
        // Zero until a format chunk has been read, so samples that come before their format are
        // passed over rather than divided by 0.
        if (head.id == SamplesId && found.bytesPerFrame > 0) {
            samplesAt = body;
            frames = static_cast<int>(head.size / found.bytesPerFrame);
        }
        // Seeks from the body's start, however much of it was read, which also skips unknown
        // chunks and longer format chunks.
        in.seekg(body + head.size + head.size % 2);
    }
    if (frames == 0 || found.bitsPerSample != 16) throw std::runtime_error(path.string() + " holds no sound");
    format = {found.channels, static_cast<int>(found.rate)};
}

void WaveFile::Write(const std::filesystem::path& path, WaveFormat format, std::span<const int16_t> samples,
                     const std::string& caption) {
    FormatChunk chunk{.channels = static_cast<uint16_t>(format.channels),
                      .rate = static_cast<uint32_t>(format.rate),
                      .bytesPerFrame = static_cast<uint16_t>(format.channels * sizeof(int16_t))};
    // For stereo at 44100 Hz that is 4 bytes a frame and 176400 a second.
    chunk.bytesPerSecond = chunk.rate * chunk.bytesPerFrame;

    std::string body(BytesOf(&WaveId));
    body += Chunk(FormatId, BytesOf(&chunk));
    if (!caption.empty()) body += Chunk(CaptionId, caption);
    body += Chunk(SamplesId, BytesOf(samples.data(), samples.size()));

    std::ofstream out(path, std::ios::binary);
    // The flush brings out a failure, such as a full disk, while it can still be reported.
    if (!(out << Chunk(RiffId, body)).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<int16_t> WaveFile::Read(int first, int count) const {
    // Cut off at the end of the clip: of 100 stereo frames, `Read(90, 20)` returns 10 frames,
    // which is 20 samples, and a start past the end returns none.
    std::vector<int16_t> samples(std::clamp(frames - first, 0, count) * format.channels);
    std::ifstream in(path, std::ios::binary);
    in.seekg(samplesAt + first * format.channels * sizeof(int16_t));
    in.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
    // A read that comes up short also fails the stream, so a file cut off since construction
    // throws here.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return samples;
}
