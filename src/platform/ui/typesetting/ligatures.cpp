#include "platform/ui/typesetting/ligatures.h"

#include <optional>

namespace {

constexpr uint32_t LigatureLookup = 4;

// A record of the table: big-endian 16-bit fields, some of them offsets to other records. Whatever lies past
// the end reads as 0, so a damaged font only loses icons.
struct Record {
    std::span<const uint8_t> bytes;

    uint32_t operator[](size_t field) const {
        return 2 * field + 1 < bytes.size() ? bytes[2 * field] << 8 | bytes[2 * field + 1] : 0;
    }
    Record Follow(size_t field) const {
        return {bytes.subspan(std::min<size_t>((*this)[field], bytes.size()))};
    }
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
