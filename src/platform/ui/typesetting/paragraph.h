// A text broken into lines and placed in a box. It is set in canvas units, so it breaks the same on any
// screen.
#pragma once

#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/text_style.h"
#include "platform/ui/typesetting/markup.h"

class Paragraph {
public:
    Paragraph(const Markup& markup, const TextStyle& style, Vec2 box);

    Vec2 Box() const { return box; }
    // What the lines take up.
    Vec2 Extent() const { return extent; }
    // An index into the markup's links, or -1.
    int LinkAt(Vec2 localPoint) const;
    void Draw(OverlayWriter& writer, Color color) const;

private:
    struct Letter {
        MarkedLetter marked;
        Typeface face;
        uint32_t glyph;
        float kerning;  // with the one before, in ems
        float advance;  // in ems
        Vec2 pen;
        bool hangs = false;  // a blank at the end of a line

        bool Is(char32_t code) const { return !marked.isIcon && marked.code == code; }
        bool IsBlank() const { return Is(U' ') || Is(U'\n'); }
    };
    struct Line {
        size_t begin;
        size_t end;
        float width;  // in ems, without blanks at the end
    };

    std::vector<Line> BreakLines() const;
    Line NextLine(size_t begin) const;
    Vec2 ExtentOf(const std::vector<Line>& lines) const;
    void PlaceLetters(const std::vector<Line>& lines);
    void DrawLetter(OverlayWriter& writer, const Letter& letter, Vec2 shift, Color color,
                    float outline) const;

    TextStyle style;  // with the size that it has shrunk to
    Vec2 box;
    Vec2 extent;
    std::vector<Letter> letters;
};
