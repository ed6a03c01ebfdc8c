/*
 * Paints the theme's sprites in code and puts them on widgets. PaintSkin is the common path: it
 * widens the picture by the shadow, paints the shadow, lets the skin's own function paint over it
 * and works out which borders must not stretch. Each function in skins paints on its first call
 * and returns the same object from then on, so callers may hold the reference. Wear and WearRound
 * pass the shadow's width on to the image as its overhang, which keeps the shadow out of the
 * widget's size.
 */
#include "content/screens/theme/skins.h"

#include <array>

namespace theme {
namespace {

using colors::Black;
using colors::White;

constexpr float PanelRadius = 22;
constexpr float SlabRadius = 16;
constexpr Color Navy = Lerp(palette::Ink, palette::Blue, 0.16f);

// Indexed by the enum's value, so the colours must stand in the order of Kind, and a new kind
// needs one here and in OfEachKind.
Color ColorOf(Kind kind) {
    constexpr std::array Colors{Lerp(palette::Slate, palette::Blue, 0.3f), palette::Teal, palette::Red,
                                palette::Gold, palette::Green};
    return Colors[static_cast<int>(kind)];
}

// The white takes on the colour's own alpha, so a see-through colour gets lighter but no more
// solid.
Color Lit(Color color, float share) { return Lerp(color, White.WithAlpha(color.a), share); }

// Darker, and richer: plain shading would turn gold to mud.
Color Deep(Color color, float share) { return Lerp(color, (color * color).Shaded(0.8f), share); }

Brush Downwards(Rect box, Color top, Color bottom) {
    return Brush::Linear(PointOf(box, anchor::Top), PointOf(box, anchor::Bottom), top, bottom);
}

// Only round the box, so that it does not darken what shows through.
void PaintShadow(Painter& painter, Rect box, float radius, float reach) {
    constexpr int Layers = 12;
    constexpr float Darkness = 0.42f;
    // The shadow falls by a third of its reach and spreads by two thirds at most, so it just fits
    // the margin. With a reach of 21 the last layer spreads 14 and drops 7, which is 21 at the
    // bottom and 7 at the top.
    const Vec2 drop{0, -reach / 3};
    for (int layer = 1; layer <= Layers; ++layer) {
        const float share = float(layer) / Layers;
        const float spread = reach * (share - 1 / 3.f);
        // Layers pile up, so the shadow is densest near the box and thins outwards: the alpha runs
        // from about 0.068 in the first to 0.0035 in the last. Together they add up to about 0.43,
        // close to Darkness. The radius grows with the spread to keep the corners concentric.
        painter.Box({box.min + drop - spread, box.max + drop + spread},
                    palette::Ink.WithAlpha(Darkness * 2 * (1.05f - share) / Layers), radius + spread);
    }
    // Stops half a unit short of the edge, so that the shadow still runs under the soft rim of
    // what is painted next.
    painter.Box(Margins(0.5f).Inside(box), Brush::Eraser(), radius);
}

// The size and the radius are those of the box alone; PaintSkin adds the shadow on every side.
// Without stretches the picture gets no borders and scales as a whole.
struct Shape {
    Vec2 size;
    float radius = 0;
    float shadow = 0;
    bool stretches = true;
};

// The lambda below refers to the arguments instead of copying them, so it is good only while this
// call runs.
Skin PaintSkin(Shape shape, const std::function<void(Painter&, Rect)>& paint) {
    const auto paintAll = [&](Painter& painter) {
        const Rect box = Margins(shape.shadow).Inside(painter.Area());
        // The shadow must come first, because it ends by erasing the inside of the box.
        if (shape.shadow > 0) PaintShadow(painter, box, shape.radius, shape.shadow);
        paint(painter, box);
    };
    // A dropped shadow is still curving a little beyond the corner.
    const Vec2 border =
        glm::min(Vec2(shape.radius + shape.shadow / 3 + 4), shape.size / 2.f - 1.f) + shape.shadow;
    // For Panel the border is 22 + 7 + 4 = 33, plus 21 of shadow, which is 54. The picture is 80 +
    // 42 = 122 wide, so 14 are left in the middle to stretch. The limit of half the size less 1
    // matters for Pill, whose height would otherwise be all border: it leaves 2.
    const Margins borders = shape.stretches ? Margins(border.x, border.y) : Margins();
    return {Sprite::Paint(shape.size + 2 * shape.shadow, paintAll, borders), shape.shadow};
}

Shape Round(float radius, float shadow) { return {Vec2(2 * radius), radius, shadow, false}; }

// A lit face on a darker lip, like the key of a toy.
void PaintKey(Painter& painter, Rect box, Color color, float radius, float lip) {
    // Only the bottom edge is moved in, so the darker box shows beneath the face as a strip as
    // high as the lip.
    const Rect face = Margins(0, lip, 0, 0).Inside(box);
    painter.Box(box, Deep(color, 0.8f).Shaded(0.72f), radius)
        .Box(face, Downwards(face, Lit(color, 0.16f), Deep(color, 0.35f)), radius)
        .Frame(face, 1.5f, Downwards(face, White.WithAlpha(0.5f), White.WithAlpha(0.06f)), radius);
}

// See-through, for what lies over the scene.
void PaintGlass(Painter& painter, Rect box, float opacity, float rim) {
    // Half the height makes a square box a full circle. The opacity passed in is the middle one:
    // 0.76 runs from 0.70 at the top to 0.82 at the bottom.
    const float radius = box.Size().y / 2;
    painter
        .Box(box, Downwards(box, Navy.WithAlpha(opacity - 0.06f), palette::Ink.WithAlpha(opacity + 0.06f)),
             radius)
        .Frame(box, rim, Downwards(box, White.WithAlpha(0.8f), palette::Sky.WithAlpha(0.65f)), radius);
}

Skin PaintSlab(Kind kind) {
    return PaintSkin({{64, 64}, SlabRadius, 8}, [=](Painter& painter, Rect box) {
        PaintKey(painter, box, ColorOf(kind), SlabRadius, 5);
    });
}

Skin PaintDisc(Kind kind) {
    constexpr float Radius = 48;
    return PaintSkin(Round(Radius, 8), [=](Painter& painter, Rect box) {
        // The secondary disc is glass and leaves before ColorOf, so the first colour there is used
        // for slabs only.
        if (kind == Kind::Secondary) return PaintGlass(painter, box, 0.76f, 3);
        const Color color = ColorOf(kind);
        painter.Box(box, Downwards(box, Lit(color, 0.2f), Deep(color, 0.6f)), Radius)
            .Frame(box, 3, Downwards(box, Lit(color, 0.9f), Lit(color, 0.45f)), Radius)
            .Ring(box.Center(), Radius - 3, 3, palette::Ink.WithAlpha(0.14f));
    });
}

// Slab and Disc index the result by the enum's value, so this order must be that of Kind. All five
// are painted at the first request for any of them.
std::array<Skin, 5> OfEachKind(Skin (*paint)(Kind)) {
    return {paint(Kind::Secondary), paint(Kind::Primary), paint(Kind::Danger), paint(Kind::Gold),
            paint(Kind::Answer)};
}

}  // namespace

Image& Wear(Object& object, const Skin& skin, Color tint) {
    Image& image = object.Add<Image>(skin.sprite, tint);
    image.Overhang = skin.overhang;
    return image;
}

Image& WearRound(Object& object, const Skin& skin, Color tint) {
    // The picture's height without its shadow, which is what the widget's height stands for. A
    // disc painted 96 high with 8 of shadow, on a widget 88 high, gets an overhang of 8 * 88 / 96
    // = 7.33. The object must have its size by now.
    const float painted = skin.sprite.Size().y - 2 * skin.overhang;
    return Wear(object, {skin.sprite, skin.overhang * Widget::Of(object).Size().y / painted}, tint);
}

namespace skins {

const Skin& Panel() {
    static const Skin skin = PaintSkin({{80, 80}, PanelRadius, 21}, [](Painter& painter, Rect box) {
        painter.Box(box, Lerp(palette::Ink, Navy, 0.5f).WithAlpha(0.96f), PanelRadius)
            .Frame(box, 1.5f, palette::Sky.WithAlpha(0.3f), PanelRadius);
    });
    return skin;
}

const Skin& Header() {
    static const Skin skin = PaintSkin({{80, 80}, PanelRadius}, [](Painter& painter, Rect box) {
        // Its lower corners are off the picture, which leaves them square.
        const Rect tall = Margins(0, -2 * PanelRadius, 0, 0).Inside(box);
        // Shaded over the visible box and not the taller one, so that the gradient reaches its
        // lower colour at the edge that is seen.
        const Brush shade =
            Downwards(box, Lerp(Navy, palette::Blue, 0.45f), Lerp(Navy, palette::Blue, 0.14f));
        painter.Box(tall, shade, PanelRadius)
            .Frame(tall, 1.5f, palette::Sky.WithAlpha(0.35f), PanelRadius)
            .Box({box.min, {box.max.x, box.min.y + 3}}, palette::Teal);
    });
    return skin;
}

const Skin& Card() {
    static const Skin skin = PaintSkin({{48, 48}, SlabRadius}, [](Painter& painter, Rect box) {
        painter.Box(box, Lerp(palette::Sky, palette::Blue, 0.5f).WithAlpha(0.15f), SlabRadius)
            .Frame(box, 1, palette::Sky.WithAlpha(0.14f), SlabRadius);
    });
    return skin;
}

const Skin& Pill() {
    static const Skin skin = PaintSkin({{72, 48}, 24, 6}, [](Painter& painter, Rect box) {
        painter.Box(box, palette::Ink.WithAlpha(0.8f), 24).Frame(box, 1.5f, palette::Sky.WithAlpha(0.4f), 24);
    });
    return skin;
}

const Skin& Groove() {
    // The same size and radius as Gloss, so that the full part of a bar has the outline of the
    // empty one.
    static const Skin skin = PaintSkin({{64, 40}, 20}, [](Painter& painter, Rect box) {
        painter.Box(box, palette::Ink.Shaded(0.55f).WithAlpha(0.8f), 20)
            .Frame(box, 2, palette::Sky.WithAlpha(0.3f), 20);
    });
    return skin;
}

const Skin& Gloss() {
    static const Skin skin = PaintSkin({{64, 40}, 20}, [](Painter& painter, Rect box) {
        // White and greys only, so that the tint alone decides the colour. The highlight is 44 by
        // 13, and its radius of 6.5 gives it round ends.
        painter.Box(box, Downwards(box, White.Shaded(0.96f), White.Shaded(0.72f)), 20)
            .Box(Margins(10, 22, 10, 5).Inside(box), White, 6.5f);
    });
    return skin;
}

const Skin& Slab(Kind kind) {
    static const std::array all = OfEachKind(PaintSlab);
    return all[static_cast<int>(kind)];
}

const Skin& KeyCap() {
    // The box is as high as CapSize in key_caps.cpp, and its lip of 3 is the margin that the
    // legend there keeps.
    static const Skin skin = PaintSkin(
        {{26, 26}, 6, 3}, [](Painter& painter, Rect box) { PaintKey(painter, box, palette::White, 6, 3); });
    return skin;
}

const Skin& Disc(Kind kind) {
    static const std::array all = OfEachKind(PaintDisc);
    return all[static_cast<int>(kind)];
}

const Skin& Knob() {
    static const Skin skin = PaintSkin(Round(40, 9), [](Painter& painter, Rect box) {
        const Color shade = Lerp(palette::Silver, palette::Sky, 0.3f);
        // The inner circle runs from shade to white, against the outer one, which makes the middle
        // look hollow.
        painter.Circle(box.Center(), 40, Downwards(box, White, shade.Shaded(0.9f)))
            .Circle(box.Center(), 29, Downwards(box, shade, White))
            .Ring(box.Center(), 31, 4, palette::Teal);
    });
    return skin;
}

const Skin& StickBase() {
    static const Skin skin = PaintSkin(Round(90, 6), [](Painter& painter, Rect box) {
        PaintGlass(painter, box, 0.48f, 3);
        painter.Ring(box.Center(), 58, 1.5f, White.WithAlpha(0.2f));
        for (Vec2 out : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
            const Vec2 foot = box.Center() + out * 69.f;
            // Swapping x and y gives a right angle only for directions along an axis. For (0, 1)
            // it is (9, 0), so the arrow runs from (-9, 69) over its tip at (0, 77) to (9, 69),
            // counted from the centre.
            const Vec2 across = Vec2(out.y, out.x) * 9.f;
            painter.Line({foot - across, foot + out * 8.f, foot + across}, 4, White.WithAlpha(0.85f));
        }
    });
    return skin;
}

const Skin& Badge() {
    static const Skin skin = PaintSkin(Round(22, 4), [](Painter& painter, Rect box) {
        painter.Box(box, Navy, 22).Frame(box, 2, palette::Sky.WithAlpha(0.6f), 22);
    });
    return skin;
}

const Sprite& Coin() {
    static const Sprite sprite = Sprite::Paint({64, 64}, [](Painter& painter) {
        constexpr Color Amber = Lerp(palette::Gold, palette::Orange, 0.65f);
        const Rect box = painter.Area();
        const Vec2 center = box.Center() + Vec2(0, 1.5f);
        std::vector<Vec2> star;
        // Ten corners, 36 degrees apart, take turns at 17 and 8 from the centre. Sine for x and
        // cosine for y put the first one at the top, so the star stands upright.
        for (int corner = 0; corner < 10; ++corner) {
            const float angle = Radians(corner * 36.f);
            star.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? 8.f : 17.f));
        }
        // The dark circle sits 1.5 below the middle and the face 1.5 above it, which leaves a lip
        // of 3 at the bottom. Both reach 31.5 from the middle and so stay within the 32 that the
        // picture has.
        painter.Circle(box.Center() - Vec2(0, 1.5f), 30, Amber.Shaded(0.7f))
            .Circle(center, 30, Downwards(box, Lit(palette::Gold, 0.5f), palette::Gold))
            .Circle(center, 23, Downwards(box, Amber.Shaded(0.9f), Lerp(Amber, palette::Gold, 0.5f)))
            .Polygon(star, Lit(palette::Gold, 0.6f));
    });
    return sprite;
}

}  // namespace skins
}  // namespace theme
