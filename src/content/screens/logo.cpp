/*
 * Draws the title art from outlines, in a space 640 wide and 240 tall with y going up. PaintLogo
 * works from back to front: a backing shared by the head and the words, then the letters with
 * their sides, then the two halves of the head. Placed moves, scales, slants or mirrors an
 * outline, and Fill and FillSwollen turn the result into paint. The art is painted once, when
 * first shown, and each logo shows that same sprite at its own size.
 */
#include "content/screens/logo.h"

#include <map>

#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "platform/ui/image.h"

using namespace palette;

namespace {

constexpr Vec2 Size{640, 640 / LogoAspect};
constexpr float UsualWidth = 560;
constexpr float Slant = .22f;
constexpr float CapHeight = 100;
// From a letter's face to the far end of its sides: a little to the right, and down.
constexpr Vec2 Depth{2, -7};
constexpr Color Navy = Lerp(Ink, Blue, .1f);

// A silhouette, which runs clockwise, and then its holes, which run the other way.
using Figure = std::vector<Outline>;

// Upright, and `CapHeight` tall.
const Figure& Letter(char name) {
    // clang-format off
    static const std::map<char, Figure> letters{
        {'A', {{{0, 0}, {28, 100}, {70, 100}, {98, 0}, {66, 0}, {62, 18}, {36, 18}, {32, 0}},
               {{41, 42}, {57, 42}, {49, 75}}}},
        {'B', {{{0, 0}, {0, 100}, {72, 100}, {90, 84}, {90, 61}, {80, 51}, {92, 41}, {92, 17}, {74, 0}},
               {{30, 23}, {62, 23}, {62, 39}, {30, 39}}, {{30, 62}, {60, 62}, {60, 77}, {30, 77}}}},
        {'I', {{{0, 0}, {0, 100}, {31, 100}, {31, 0}}}},
        {'L', {{{0, 14}, {0, 100}, {31, 100}, {31, 28}, {70, 28}, {70, 0}, {14, 0}}}},
        {'O', {{{0, 19}, {0, 81}, {19, 100}, {77, 100}, {96, 81}, {96, 19}, {77, 0}, {19, 0}},
               {{36, 26}, {60, 26}, {66, 32}, {66, 68}, {60, 74}, {36, 74}, {30, 68}, {30, 32}}}},
        {'R', {{{0, 0}, {0, 100}, {66, 100}, {85, 82}, {85, 52}, {71, 39}, {91, 0}, {57, 0}, {41, 34},
                {30, 34}, {30, 0}},
               {{30, 57}, {51, 57}, {56, 62}, {56, 71}, {51, 76}, {30, 76}}}},
        {'T', {{{0, 73}, {0, 100}, {92, 100}, {92, 73}, {62, 73}, {62, 0}, {30, 0}, {30, 73}}}},
    };
    // clang-format on
    return letters.at(name);
}

// The slant moves a corner right in proportion to its scaled height: the top of a letter 98 tall
// goes 98 * .22 = 21.6 across, while its foot stays put. A negative x in `scale` mirrors the
// outline.
Outline Placed(Outline outline, Vec2 origin, Vec2 scale = Vec2(1), float slant = 0) {
    for (Vec2& corner : outline) corner = origin + corner * scale + Vec2(corner.y * scale.y * slant, 0);
    return outline;
}

// Painter's lines don't close themselves here, so the first corner is repeated at the end. The
// outline must have at least one corner.
Outline Closed(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

struct Word {
    std::string_view text;
    Vec2 origin;
    Vec2 scale;
    Color top;
    Color bottom;
    Color side;

    std::vector<Figure> Figures() const {
        constexpr float Spacing = 9;
        std::vector<Figure> figures;
        Vec2 pen = origin;
        for (char name : text) {
            // A copy, since the shared letter must stay upright for its next use. Only A, B, I, L,
            // O, R and T have figures; `at` throws for another character.
            Figure& figure = figures.emplace_back(Letter(name));
            // Measured before the figure is placed, so it is in the letter's own units. The L of
            // LIRRA is 70 wide and moves the pen by (70 + 9) * .965 = 76.2.
            const float width = std::ranges::max(figure.front(), {}, [](Vec2 corner) { return corner.x; }).x;
            for (Outline& outline : figure) outline = Placed(outline, pen, scale, Slant);
            pen.x += (width + Spacing) * scale.x;
        }
        return figures;
    }

    // From one share of the letters' height to another.
    Brush Upwards(float from, float to, Color low, Color high) const {
        const Vec2 height{0, CapHeight * scale.y};
        // Runs from the word's origin and not a letter's, so the colours lie level across the
        // whole word.
        return Brush::Linear(origin + height * from, origin + height * to, low, high);
    }
};

constexpr Word Words[] = {
    {"LIRRA", {203, 112}, {.965f, .98f}, colors::White, Lerp(Cyan, Teal, .3f), Teal.Shaded(.72f)},
    {"ROBOT", {196, 36}, {.79f, .58f}, Lerp(Gold, White, .2f), Orange, Brick.Shaded(.85f)},
};

// Each hole is joined to the silhouette by a cut of no width.
void Fill(Painter& painter, const Figure& figure, Vec2 offset, const Brush& brush) {
    // The path returns to the silhouette's first corner after each outline, so it goes to a hole
    // and back along the same line. For an A that makes 8 + 2 corners for the silhouette and 3 + 2
    // for the hole, 15 in all.
    Outline path;
    for (const Outline& outline : figure) {
        std::ranges::copy(Closed(outline), std::back_inserter(path));
        path.push_back(figure.front().front());
    }
    painter.Polygon(Placed(path, offset), brush);
}

void FillSwollen(Painter& painter, const Outline& outline, float by, const Brush& brush) {
    // The line is centred on the edge, so a width of 2 * `by` grows the shape by `by`; its other
    // half falls on the fill.
    painter.Polygon(outline, brush).Line(Closed(outline), 2 * by, brush);
}

// Along the edges that face upwards.
void PaintGlints(Painter& painter, const Outline& outline) {
    // Lowered by 1, half the line's width, so that a glint on a level edge stays inside the
    // letter.
    const Outline corners = Closed(Placed(outline, {0, -1}));
    for (size_t i = 1; i < corners.size(); ++i) {
        // A silhouette runs clockwise, so its upper edges go right. A hole runs the other way, so
        // there it is the lower edge that goes right, which is again the letter's own edge facing
        // up. The limit of .6 takes in edges up to about 53 degrees steep.
        if (Normalized(corners[i] - corners[i - 1]).x > .6f)
            painter.Line({corners[i - 1], corners[i]}, 2, Lerp(White, colors::White, .5f));
    }
}

void PaintWord(Painter& painter, const Word& word) {
    constexpr int DepthSteps = 7;
    for (const Figure& figure : word.Figures()) {
        // From the far end towards the face, so nearer copies cover farther ones. The face itself
        // comes after the loop.
        for (int step = DepthSteps; step > 0; --step)
            Fill(painter, figure, Depth * (float(step) / DepthSteps), word.side);
        Fill(painter, figure, {}, word.Upwards(0, .75f, word.bottom, word.top));
        // A step and not a fade: within a hundredth of the height the gloss goes from clear to
        // .55, which lays a hard-edged shine over the upper half.
        Fill(painter, figure, {}, word.Upwards(.46f, .47f, word.top.WithAlpha(0), word.top.WithAlpha(.55f)));
        for (const Outline& outline : figure) PaintGlints(painter, outline);
    }
}

// The head is drawn about the point between its eyes, by its right half.
constexpr Vec2 HeadCenter{112, 112};

Outline OnHead(const Outline& outline, float side = 1) { return Placed(outline, HeadCenter, {side, 1}); }

// Its corners turn up again in the ear and face facets of PaintHalfOfHead. Move one in both
// places, or the border round the head becomes uneven.
Outline HeadSilhouette() {
    return OnHead(Symmetric({{0, 58},
                             {24, 52},
                             {72, 108},
                             {82, 52},
                             {72, 16},
                             {96, -14},
                             {76, -20},
                             {86, -38},
                             {40, -52},
                             {14, -84},
                             {0, -88}}));
}

// Paints facets over one another, so their order matters. `side` is 1 for the right half and -1
// for its mirror image. The swelling of .3 covers the hairlines between neighbouring facets and
// down the middle of the face. The cyan eye skips both the swelling and the shade, so the two eyes
// are equally bright.
void PaintHalfOfHead(Painter& painter, float side) {
    // The light falls from the left.
    const Color shade = side > 0 ? Color{.82f, .87f, .94f} : colors::White;
    const auto facet = [&](Color color, const Outline& outline) {
        FillSwollen(painter, OnHead(outline, side), .3f, color * shade);
    };
    facet(Teal, {{24, 52}, {72, 108}, {82, 52}, {72, 16}});
    facet(Navy, {{37, 49}, {68, 90}, {74, 52}, {68, 30}});
    facet(Orange, {{44, 48}, {66, 79}, {70, 52}, {66, 35}});
    facet(White, {{0, 20}, {72, 16}, {96, -14}, {76, -20}, {86, -38}, {40, -52}, {14, -84}, {0, -88}});
    facet(Silver, {{76, -20}, {86, -38}, {40, -52}, {14, -84}, {24, -38}});
    facet(Lerp(Teal, Cyan, .2f), {{0, 58}, {24, 52}, {60, 34}, {74, 14}, {20, -4}, {0, -30}});
    facet(Navy, {{12, -16}, {19, -1}, {73, 21}, {68, -6}, {48, -23}, {17, -27}});
    painter.Polygon(OnHead({{24, -19}, {26, -7}, {63, 9}, {60, -3}, {45, -16}}, side), Cyan);
    facet(Orange, {{0, 72}, {13, 46}, {0, 2}});
    facet(Navy, {{0, -58}, {15, -58}, {13, -67}, {0, -77}});
}

// Takes just the silhouette of each letter, so holes are filled in, and draws it at the face and
// at the end of the sides, so that the border goes round both.
void PaintBacking(Painter& painter, Vec2 offset, float reach, const Brush& brush) {
    FillSwollen(painter, Placed(HeadSilhouette(), offset), reach, brush);
    const Outline plate{{130, 29},  {150, 150}, {213, 160}, {225, 210},
                        {598, 210}, {609, 199}, {609, 72},  {574, 29}};
    FillSwollen(painter, Placed(plate, offset), reach, brush);
    for (const Word& word : Words) {
        for (const Figure& figure : word.Figures()) {
            for (Vec2 layer : {Vec2(0), Depth})
                FillSwollen(painter, Placed(figure.front(), offset + layer), reach, brush);
        }
    }
}

void PaintLogo(Painter& painter) {
    constexpr float Border = 8, Rim = 3;
    // First a shadow moved down and right, then white grown by 11, then navy grown by 8, which
    // leaves a white rim 3 wide.
    PaintBacking(painter, {2, -6}, Border + Rim, Navy);
    PaintBacking(painter, {}, Border + Rim, White);
    PaintBacking(painter, {}, Border, Navy);
    for (const Word& word : Words) PaintWord(painter, word);
    for (float side : {-1.f, 1.f}) PaintHalfOfHead(painter, side);
}

}  // namespace

Object& AddLogo(Object& parent, const theme::Place& place) {
    static const Sprite art = Sprite::PaintWhenShown(Size, PaintLogo);
    // The place gives the width alone; a height in it is ignored. LogoCorner, with 440 and 0,
    // yields 440 by 165.
    const float width = place.SizeOr(Vec2(UsualWidth)).x;
    Object& logo =
        theme::AddPlaced(parent, "Logo", {place.anchor, place.offset, {width, width / LogoAspect}});
    logo.Add<Image>(art).KeepsAspect = true;
    return logo;
}
