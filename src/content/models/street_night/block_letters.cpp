/*
 * Turns a word into horizontal strokes on a grid of cells, for a sign maker to draw in its own
 * size and paint. ForEachStroke looks up each character's glyph, scans it row by row and reports
 * the lit runs through a callback; WordWidth gives the matching width, so that callers can centre
 * the word. Both space letters by LetterPitch and must keep doing so.
 */
#include "content/models/street_night/block_letters.h"

#include <array>
#include <cctype>

namespace street_night {
namespace {

// Top row first; '#' is lit.
using Glyph = std::array<const char*, LetterRows>;

// Finds a glyph in tables indexed by distance from 'A' or '0', so their order matters. The tables
// are static, which keeps the returned pointer valid. Gives null for a character without a glyph,
// such as a space.
const Glyph* GlyphOf(char letter) {
    static const Glyph glyphs[] = {
        {"###", "#.#", "###", "#.#", "#.#"},  // A
        {"##.", "#.#", "##.", "#.#", "##."},  // B
        {"###", "#..", "#..", "#..", "###"},  // C
        {"##.", "#.#", "#.#", "#.#", "##."},  // D
        {"###", "#..", "##.", "#..", "###"},  // E
        {"###", "#..", "##.", "#..", "#.."},  // F
        {"###", "#..", "#.#", "#.#", "###"},  // G
        {"#.#", "#.#", "###", "#.#", "#.#"},  // H
        {"###", ".#.", ".#.", ".#.", "###"},  // I
        {"..#", "..#", "..#", "#.#", "###"},  // J
        {"#.#", "#.#", "##.", "#.#", "#.#"},  // K
        {"#..", "#..", "#..", "#..", "###"},  // L
        {"#.#", "###", "###", "#.#", "#.#"},  // M
        {"##.", "#.#", "#.#", "#.#", "#.#"},  // N
        {"###", "#.#", "#.#", "#.#", "###"},  // O
        {"###", "#.#", "###", "#..", "#.."},  // P
        {"###", "#.#", "#.#", "###", "..#"},  // Q
        {"##.", "#.#", "##.", "#.#", "#.#"},  // R
        {"###", "#..", "###", "..#", "###"},  // S
        {"###", ".#.", ".#.", ".#.", ".#."},  // T
        {"#.#", "#.#", "#.#", "#.#", "###"},  // U
        {"#.#", "#.#", "#.#", "#.#", ".#."},  // V
        {"#.#", "#.#", "###", "###", "#.#"},  // W
        {"#.#", "#.#", ".#.", "#.#", "#.#"},  // X
        {"#.#", "#.#", ".#.", ".#.", ".#."},  // Y
        {"###", "..#", ".#.", "#..", "###"},  // Z
    };
    static const Glyph digits[] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
        {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
        {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
        {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
    };
    static const Glyph bang{".#.", ".#.", ".#.", "...", ".#."};
    // toupper is undefined for negative values other than EOF, so a plain char goes through
    // unsigned char first.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper >= 'A' && upper <= 'Z') return &glyphs[upper - 'A'];
    if (upper >= '0' && upper <= '9') return &digits[upper - '0'];
    if (upper == '!') return &bang;
    return nullptr;
}

}  // namespace

// Only the gaps between letters count, so the last one is taken off: "HI" is 2 * 4 - 1 = 7 cells.
// An empty word would otherwise come out as -1.
float WordWidth(std::string_view word) { return word.empty() ? 0 : word.size() * LetterPitch - LetterGap; }

void ForEachStroke(std::string_view word, const std::function<void(Vec2 at, float length)>& cell) {
    for (size_t index = 0; index < word.size(); ++index) {
        const Glyph* glyph = GlyphOf(word[index]);
        // The character is skipped but its place is kept, since positions come from the index. A
        // space therefore leaves a letter's width blank.
        if (!glyph) continue;
        for (int row = 0; row < LetterRows; ++row) {
            const char* line = (*glyph)[row];
            // The column is advanced in the body, by one past a dark cell or to the end of a lit
            // run.
            for (int column = 0; column < LetterColumns;) {
                if (line[column] != '#') {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < LetterColumns && line[end] == '#') ++end;
                // Glyphs are stored from the top and y counts from the bottom, so row 0 becomes y
                // 4. An 'A' in second place gives (4, 4) with length 3, then (4, 3) and (6, 3)
                // with length 1.
                cell({index * LetterPitch + column, LetterRows - 1 - row}, static_cast<float>(end - column));
                column = end;
            }
        }
    }
}

}  // namespace street_night
