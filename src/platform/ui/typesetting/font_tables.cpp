#include "platform/ui/typesetting/font_tables.h"

#include <optional>
#include <ranges>

namespace {

constexpr uint32_t LigatureLookup = 4;
constexpr uint32_t KerningByPairs = 0;
constexpr uint32_t KerningByClasses = 2;

// A record of a table: big-endian 16-bit fields, some of them offsets to other records. Whatever lies past
// the end reads as 0.
struct Record {
    std::span<const uint8_t> bytes;

    uint32_t operator[](size_t field) const {
        return 2 * field + 1 < bytes.size() ? bytes[2 * field] << 8 | bytes[2 * field + 1] : 0;
    }
    Record Skip(size_t count) const { return {bytes.subspan(std::min(count, bytes.size()))}; }
    Record Follow(size_t field) const { return Skip((*this)[field]); }
};

// Fields: format, count, then glyphs (format 1) or runs of first glyph, last glyph and first index.
std::optional<uint32_t> IndexIn(Record coverage, uint32_t glyph) {
    const bool runs = coverage[0] == 2;
    for (uint32_t i = 0; i < coverage[1]; ++i) {
        if (!runs && coverage[2 + i] == glyph) return i;
        const uint32_t run = 2 + 3 * i;
        if (runs && coverage[run] <= glyph && glyph <= coverage[run + 1]) {
            return coverage[run + 2] + glyph - coverage[run];
        }
    }
    return {};
}

// Fields: the glyph, the length, then all glyphs but the first.
bool Spells(Record ligature, std::span<const uint32_t> glyphs) {
    bool same = ligature[1] == glyphs.size();
    for (size_t i = 1; same && i < glyphs.size(); ++i) same = ligature[1 + i] == glyphs[i];
    return same;
}

// Fields: format, coverage, count, then a counted set of ligatures for each first glyph.
uint32_t FindIn(Record subtable, std::span<const uint32_t> glyphs) {
    const auto index = IndexIn(subtable.Follow(1), glyphs.front());
    if (!index) return 0;
    const Record set = subtable.Follow(3 + *index);
    for (uint32_t i = 0; i < set[0]; ++i) {
        if (Spells(set.Follow(1 + i), glyphs)) return set.Follow(1 + i)[0];
    }
    return 0;
}

// Fields from the fifth: count, three for searching, then left, right and value of each pair, in order.
int16_t KerningOfPair(Record subtable, uint32_t left, uint32_t right) {
    const auto pairAt = [&](uint32_t i) { return std::pair(subtable[8 + 3 * i], subtable[9 + 3 * i]); };
    const auto indices = std::views::iota(0u, subtable[4]);
    const auto found = std::ranges::lower_bound(indices, std::pair(left, right), {}, pairAt);
    if (found == indices.end() || pairAt(*found) != std::pair(left, right)) return 0;
    return static_cast<int16_t>(subtable[10 + 3 * *found]);
}

// Fields from the sixth: the left classes, the right classes and the values. Each list of classes has a first
// glyph, a count, then offsets; a left and a right one add up to that of their value.
int16_t KerningOfClasses(Record subtable, uint32_t left, uint32_t right) {
    const auto offsetIn = [](Record classes, uint32_t glyph) {
        return glyph - classes[0] < classes[1] ? classes[2 + glyph - classes[0]] : 0;
    };
    const uint32_t row = offsetIn(subtable.Follow(5), left);
    if (row < subtable[7]) return 0;
    return static_cast<int16_t>(subtable[(row + offsetIn(subtable.Follow(6), right)) / 2]);
}

}  // namespace

uint32_t FindLigature(std::span<const uint8_t> table, std::span<const uint32_t> glyphs) {
    if (glyphs.empty()) return 0;
    const Record lookups = Record{table}.Follow(4);
    for (uint32_t i = 0; i < lookups[0]; ++i) {
        // Fields: type, flags, count, then the subtables.
        const Record lookup = lookups.Follow(1 + i);
        for (uint32_t j = 0; lookup[0] == LigatureLookup && j < lookup[2]; ++j) {
            if (const uint32_t glyph = FindIn(lookup.Follow(3 + j), glyphs)) return glyph;
        }
    }
    return 0;
}

int FindKerning(std::span<const uint8_t> table, uint32_t left, uint32_t right) {
    // Fields: two of version, two of count. Each subtable opens with two of length, then its format.
    const Record header{table};
    if (header[0] != 1) return 0;
    Record subtable = header.Skip(8);
    int kerning = 0;
    for (uint32_t i = 0; kerning == 0 && i < header[3]; ++i) {
        if (subtable[2] == KerningByPairs) kerning = KerningOfPair(subtable, left, right);
        if (subtable[2] == KerningByClasses) kerning = KerningOfClasses(subtable, left, right);
        subtable = subtable.Skip(subtable[0] << 16 | subtable[1]);
    }
    return kerning;
}
