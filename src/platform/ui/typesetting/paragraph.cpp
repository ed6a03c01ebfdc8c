/*
 * Sets letters in a box in two stages. The constructor first measures each letter in ems, which do
 * not depend on the text size, then breaks lines, shrinks the size until they fit or the least
 * size is reached, and only then fixes each pen position in canvas units. Drawing and link lookup
 * just read those positions, whose origin is the bottom left corner of the box.
 */
#include "platform/ui/typesetting/paragraph.h"

namespace {

// All in ems. The baseline lies so that capitals are in the middle of their line.
constexpr float LineHeight = 1.2f;
constexpr float MiddleOfCapitals = 0.33f;
constexpr float IconSize = 1.2f;
constexpr float ShadowOffset = 0.07f;
constexpr float OutlineWidth = 0.07f;
constexpr float UnderlineDepth = 0.16f;
constexpr float UnderlineWidth = 0.075f;

constexpr float ShrinkStep = 0.95f;
// In canvas units. A box made to a text's own measure must hold it, whatever the rounding.
constexpr float Slack = 0.01f;

}  // namespace

Paragraph::Paragraph(const Markup& markup, const TextStyle& wanted, Vec2 box) : style(wanted), box(box) {
    const Fonts& fonts = Fonts::Get();
    for (const MarkedLetter& marked : markup.letters) {
        if (marked.isIcon) {
            // An icon is a square as wide as it is drawn. Its typeface differs from that of text,
            // so no letter after it is kerned against it.
            letters.push_back({marked, Typeface::Icons, marked.code, 0, IconSize});
            continue;
        }
        const Typeface face = marked.bold || style.bold ? Typeface::Bold : Typeface::Regular;
        const uint32_t glyph = fonts.GlyphOf(face, marked.code);
        const bool follows = !letters.empty() && letters.back().face == face;
        const float kerning = follows ? fonts.Kerning(face, letters.back().glyph, glyph) : 0;
        letters.push_back({marked, face, glyph, kerning, fonts.Advance(face, glyph)});
    }

    std::vector<Line> lines = BreakLines();
    // Fewer ems fit on a line at a larger size, so lines must be broken again after each change of
    // size. A least size of 0 turns shrinking off.
    const auto sticksOut = [&] { return glm::any(glm::greaterThan(ExtentOf(lines), box + Slack)); };
    while (style.leastSize > 0 && style.size > style.leastSize && sticksOut()) {
        // From 40 with a least size of 30 this tries 38, 36.1 and so on, and ends on exactly 30 if
        // nothing before it fits.
        style.size = std::max(style.size * ShrinkStep, style.leastSize);
        lines = BreakLines();
    }
    extent = ExtentOf(lines);
    PlaceLetters(lines);
}

int Paragraph::LinkAt(Vec2 localPoint) const {
    // A finger is wider than a letter, so the nearest link within a line's height counts.
    float nearest = LineHeight * style.size;
    int link = -1;
    for (const Letter& letter : letters) {
        const Vec2 middle = letter.pen + Vec2(letter.advance / 2, MiddleOfCapitals) * style.size;
        // Since `nearest` starts at the reach and shrinks with each hit, one comparison checks
        // both the reach and the best so far. Of two equally near letters the earlier wins.
        if (letter.marked.link < 0 || Distance(middle, localPoint) >= nearest) continue;
        nearest = Distance(middle, localPoint);
        link = letter.marked.link;
    }
    return link;
}

void Paragraph::Draw(OverlayWriter& writer, Color color) const {
    const auto colorOf = [&](const Letter& letter) {
        const std::optional<Color>& own = letter.marked.color;
        return own ? own->WithAlpha(own->a * color.a) : color;
    };
    // The edges of all letters go first, or the edge of one would lie over the face of its
    // neighbour.
    if (style.edge != TextEdge::None) {
        const bool shadow = style.edge == TextEdge::Shadow;
        const Vec2 shift = shadow ? Vec2(ShadowOffset, -ShadowOffset) * style.size : Vec2();
        for (const Letter& letter : letters) {
            const Color edgeColor = style.edgeColor.WithAlpha(style.edgeColor.a * colorOf(letter).a);
            DrawLetter(writer, letter, shift, edgeColor, shadow ? 0 : OutlineWidth * style.size);
        }
    }
    for (const Letter& letter : letters) {
        DrawLetter(writer, letter, {}, colorOf(letter), 0);
        if (letter.marked.link < 0 || letter.hangs) continue;
        const Vec2 start = letter.pen - Vec2(0, UnderlineDepth * style.size);
        writer.AddPlain({start, start + Vec2(letter.advance, UnderlineWidth) * style.size}, colorOf(letter));
    }
}

std::vector<Paragraph::Line> Paragraph::BreakLines() const {
    std::vector<Line> lines;
    // Each line starts where the last one ended, and NextLine takes at least one letter, so this
    // ends and no letter is lost. An empty text has no lines.
    for (size_t begin = 0; begin < letters.size(); begin = lines.back().end) lines.push_back(NextLine(begin));
    return lines;
}

// A word wider than the box is never split: it sticks out, or makes the text shrink.
Paragraph::Line Paragraph::NextLine(size_t begin) const {
    const float room = style.wraps ? (box.x + Slack) / style.size : Infinity;
    Line line{begin, begin, 0};
    std::optional<Line> beforeThisWord;
    // Cancels the kerning that the loop adds for the first letter, which has no neighbour on this
    // line. PlaceLetters leaves it out too.
    float x = -letters[begin].kerning;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end++];
        // `end` is already past the newline, which thus belongs to the line that it closes.
        if (letter.Is(U'\n')) break;
        x += letter.kerning + letter.advance;
        if (!letter.IsBlank()) {
            // With room for 5 and letters 1 wide, "ab cde" overflows at the e. The line saved at
            // the blank comes back, with end 3 and width 2, and the next one begins at the c.
            if (x > room && beforeThisWord) return *beforeThisWord;
            line.width = x;
        } else if (line.width > 0) {
            // Saved with the blank inside but not in the width. Blanks that lead a line have no
            // width before them, so they give no place to break.
            beforeThisWord = line;
        }
    }
    return line;
}

Vec2 Paragraph::ExtentOf(const std::vector<Line>& lines) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vec2(width, lines.size() * LineHeight) * style.size;
}

void Paragraph::PlaceLetters(const std::vector<Line>& lines) {
    // With align.y 1 the top line touches the top of the box; with 0 the last line rests on its
    // bottom.
    const float top = (box.y - extent.y) * style.align.y + extent.y;
    // The middle of a line is 0.6 em below its top and the baseline another 0.33 em lower, so at
    // size 100 the first baseline is 93 below the top.
    Vec2 pen(0, top - (LineHeight / 2 + MiddleOfCapitals) * style.size);
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * style.size) * style.align.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += letters[i].kerning * style.size;
            letters[i].pen = pen;
            pen.x += letters[i].advance * style.size;
        }
        for (size_t i = line.end; i > line.begin && letters[i - 1].IsBlank(); --i)
            letters[i - 1].hangs = true;
        pen.y -= LineHeight * style.size;
    }
}

void Paragraph::DrawLetter(OverlayWriter& writer, const Letter& letter, Vec2 shift, Color color,
                           float outline) const {
    if (letter.IsBlank()) return;
    float size = style.size;
    if (letter.marked.isIcon) {
        // Puts the middle of the icon level with the middle of the capitals. This needs the text's
        // size, so it comes before `size` grows.
        shift.y += (MiddleOfCapitals - IconSize / 2) * size;
        size *= IconSize;
    }
    writer.AddGlyph(letter.face, letter.glyph, letter.pen + shift, size, color, outline);
}
