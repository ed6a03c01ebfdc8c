/*
 * Paints a sunset and sets it moving: a stretched strip of sky, a still sun, and then bands of
 * clouds and buildings that slide left at their own speeds. AddSunsetCity keeps the sprites in
 * statics, so all the screens share one set. Each band is a single texture, painted by PaintBand
 * with the function it is given and repeated sideways, and AddBand moves it by less than one
 * repeat. Whatever is painted into a band must therefore meet itself at the left and right edges.
 * The random numbers come from fixed seeds, so the city looks the same each time.
 */
#include "content/screens/loading/sunset_city.h"

#include "content/palette.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/theme/place.h"
#include "platform/math/random.h"

using namespace palette;
using namespace theme;

namespace {

// A band repeats after this width, and enough copies lie side by side for the widest screen.
constexpr float BandWidth = 1100;
// Four copies are 4400 wide. A band slides left by up to one copy, so at least 3300 are still
// there to cover the screen.
constexpr int BandCopies = 4;
// Pixels to a unit. What is far off may be soft, and is quicker to paint so.
constexpr float Soft = 1, Sharp = 1.5f;

constexpr Color Dusk = Lerp(Violet, Ink, 0.3f);
constexpr Color Haze = Lerp(Coral, Gold, 0.45f);

// One band of buildings. `height` is also the seed of the row's random numbers, so changing it
// reshuffles the buildings as well as resizing them. A `windowGlow` of 0 leaves the windows out
// altogether; above 0 it scales their alpha. `speed` is in units a second, and grows towards the
// front to give depth.
struct BuildingRow {
    float height;
    float usualWidth;
    Color top;
    Color foot;
    float windowGlow;
    float speed;
    float density;
};

// From the back to the front.
constexpr std::array Rows{
    BuildingRow{410, 52, Lerp(Coral, Violet, 0.3f), Haze, 0, 14, Soft},
    BuildingRow{340, 74, Lerp(Coral, Dusk, 0.72f), Lerp(Coral, Violet, 0.25f), 0.5f, 42, Soft},
    BuildingRow{280, 104, Lerp(Violet, Ink, 0.72f), Lerp(Violet, Ink, 0.55f), 0.95f, 110, Sharp},
};

// Seven tones make six steps of 32, so the picture is 192 tall and one wide. Each step runs from
// one tone to the next, which leaves no break where two steps meet.
Sprite PaintSky() {
    constexpr float Step = 32;
    // From the bottom up.
    constexpr std::array Tones{Gold,
                               Lerp(Gold, Cream, 0.3f),
                               Haze,
                               Coral,
                               Lerp(Coral, Violet, 0.6f),
                               Lerp(Dusk, Blue, 0.2f),
                               Lerp(Ink, Lerp(Violet, Blue, 0.6f), 0.45f)};
    Painter painter({1, Step * (Tones.size() - 1)});
    for (size_t i = 1; i < Tones.size(); ++i) {
        const Rect step{{0, Step * (i - 1)}, {1, Step * i}};
        painter.Box(step, Brush::Linear(step.min, {0, step.max.y}, Tones[i - 1], Tones[i]));
    }
    return std::make_shared<Texture>(painter.Finish());
}

void PaintSun(Painter& painter) {
    const Vec2 center = painter.Area().Center();
    const float radius = center.x * 0.46f;
    // The three halos add up towards the middle. The widest reaches the edge of the picture just
    // as its alpha gets to 0, so no square outline shows.
    for (float reach : {1.f, 0.8f, 0.62f})
        painter.Circle(center, center.x * reach,
                       Brush::Radial(center, center.x * reach, Cream.WithAlpha(0.55f), Gold.WithAlpha(0)));
    painter.Circle(center, radius,
                   Brush::Linear(center + Vec2(0, radius), center - Vec2(0, radius), White, Gold));
}

void PaintClouds(Painter& painter) {
    constexpr int Count = 5;
    constexpr float Thickness = 16;
    RandomSource chance(7);
    for (int cloud = 0; cloud < Count; ++cloud) {
        // Multiplying by 3 modulo 5 gives 0, 3, 1, 4, 2, so the heights are 20, 164, 68, 212 and
        // 116: each is used once, and neighbours stand well apart. Across, the first cloud is
        // centred on 110 and reaches at most 85 + 22 = 107 to the left, so no cloud crosses the
        // band's seam.
        const Vec2 middle{(cloud + 0.5f) * BandWidth / Count, 20 + (cloud * 3 % Count) * 48.f};
        const Color color = Lerp(Lerp(Cream, Coral, 0.25f), Lerp(Coral, Violet, 0.4f), middle.y / 220);
        for (int layer = 0; layer < 3; ++layer) {
            // Layers are 12 apart but 16 thick, so they overlap by 4 and read as one cloud.
            const Vec2 at = middle + Vec2(chance.Range(-22.f, 22.f), layer * (Thickness - 4));
            painter.Box(Rect::Around(at, {170.f - layer * 52, Thickness}), color, Thickness / 2);
        }
    }
}

enum class Roof { Mast, Slope, Aerials, Ledge };

void PaintRoof(Painter& painter, Rect walls, const Brush& brush, Roof roof) {
    const Vec2 top = PointOf(walls, anchor::Top);
    const float width = walls.Size().x;
    // `across` is a share of the width from the middle, the sizes are in units. The block runs
    // from 2 below the top of the walls up to `high`, so no gap opens between the two.
    const auto block = [&](float across, float wide, float high) {
        painter.Box(Rect::Around(top + Vec2(across * width, high / 2 - 1), {wide, high + 2}), brush);
    };
    switch (roof) {
        case Roof::Mast:
            block(0, width * 0.7f, 12);
            block(0, width * 0.36f, 24);
            block(0, 3, 52);
            break;
        case Roof::Slope:
            painter.Polygon({{walls.min.x, top.y - 1}, {walls.max.x, top.y + 22}, walls.max - Vec2(0, 1)},
                            brush);
            break;
        case Roof::Aerials:
            block(-0.18f, width * 0.36f, 12);
            block(0.22f, 2, 28);
            block(0.32f, 2, 18);
            break;
        case Roof::Ledge: block(0, width * 0.84f, 6);
    }
}

void PaintWindows(Painter& painter, Rect walls, const BuildingRow& row, RandomSource& chance) {
    // Lower ones would shine through the words over the bar.
    constexpr float LowestWindow = 128;
    const Vec2 cell = Vec2(0.17f, 0.2f) * row.usualWidth;
    // One column fewer than would fit keeps a margin at the sides. In the front row a cell is 0.17
    // * 104 = 17.68 wide, so walls 88 wide get 4 - 1 = 3 columns.
    const int columns = static_cast<int>(walls.Size().x / cell.x) - 1;
    for (float y = walls.max.y - cell.y; y > LowestWindow; y -= cell.y) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at{walls.Center().x + (column - (columns - 1) / 2.f) * cell.x, y};
            const Color pane =
                chance.Chance(0.3f) ? Lerp(Gold, Cream, chance.Value()) : Cream.WithAlpha(0.08f);
            painter.Box(Rect::Around(at, cell * 0.48f), pane.WithAlpha(pane.a * row.windowGlow));
        }
    }
}

void PaintRow(Painter& painter, const BuildingRow& row) {
    using enum Roof;
    constexpr std::array Roofs{Mast, Ledge, Aerials, Slope, Ledge, Mast, Aerials};
    // Kept free above the tallest walls. The highest roof piece is the mast, at 52.
    constexpr float RoofRoom = 56;
    RandomSource chance(static_cast<uint64_t>(row.height));
    const Brush brush = Brush::Linear({0, row.height * 0.2f}, {0, row.height * 0.75f}, row.foot, row.top);
    // Rounding to a whole number of plots makes the row end exactly at the band's edge. A usual
    // width of 74 gives 14 buildings on plots of 78.6, and none is cut at the seam.
    const int count = static_cast<int>(BandWidth / row.usualWidth);
    const float plot = BandWidth / count;
    // Closes the lower part of the gaps between buildings. At 0.45 of the row's height it stays
    // below the shortest walls: in the front row 126 against 224 * 0.65 = 145.6.
    painter.Box({{}, {BandWidth, row.height * 0.45f}}, brush);
    for (int i = 0; i < count; ++i) {
        // Odd buildings are lower than even ones, so the skyline keeps its steps whatever the
        // random numbers say.
        const float height =
            (row.height - RoofRoom) * (i % 2 ? chance.Range(0.65f, 0.8f) : chance.Range(0.8f, 1.f));
        const Rect walls{{plot * i, 0}, {plot * (i + chance.Range(0.8f, 0.97f)), height}};
        painter.Box(walls, brush);
        PaintRoof(painter, walls, brush, Roofs[i % Roofs.size()]);
        if (row.windowGlow > 0) PaintWindows(painter, walls, row, chance);
    }
}

struct Band {
    Sprite sprite;
    float height = 0;
};

// Painted when first shown: a scene started directly never shows them.
Band PaintBand(float height, float density, std::function<void(Painter&)> paint) {
    const Vec2 size{BandWidth, height};
    // Runs later, when PaintBand has returned, so it holds its own copies of the size, the density
    // and the paint function.
    const auto painted = [size, density, paint = std::move(paint)] {
        Painter painter(size, density);
        paint(painter);
        return painter.Finish();
    };
    // Short of the top and the bottom, which would wrap round into each other.
    const float edge = 1 / height;
    const auto texture =
        std::make_shared<Texture>(Painter::PixelsFor(size, density), painted, Sampling{.repeat = true});
    // Across, the sprite runs from 0 to 4 on a repeating texture, which shows the one painted band
    // four times.
    return {Sprite(texture, {{0, edge}, {BandCopies, 1 - edge}}), height};
}

void AddBand(Object& sky, const Band& band, Vec2 point, float speed) {
    Object& object = AddPlaced(sky, "Band", {point}, {BandCopies * BandWidth, band.height});
    object.Add<Image>(band.sprite);
    object.Add<Flourish>(
        [speed](float seconds) {
            // Going back to 0 after exactly one copy puts an identical picture in the same place,
            // so the jump can't be seen. The front row, at 110 a second, takes 10 seconds to come
            // round.
            return Look{.shift{-Repeat(seconds * speed, BandWidth), 0}};
        },
        Flourish::Since::Launch);
}

}  // namespace

Image& AddSunsetCity(Object& parent) {
    static const Sprite tones = PaintSky();
    static const Sprite sun = Sprite::PaintWhenShown({250, 250}, PaintSun);
    static const Band clouds = PaintBand(260, Soft, PaintClouds);
    static const auto rows = [] {
        std::array<Band, Rows.size()> bands;
        for (size_t i = 0; i < Rows.size(); ++i)
            bands[i] = PaintBand(Rows[i].height, Rows[i].density,
                                 [i](Painter& painter) { PaintRow(painter, Rows[i]); });
        return bands;
    }();

    Object& sky = AddWidget(parent, "Sky").Self();
    AddPlaced(sky, "Sun", {anchor::Bottom, {250, 0}}, {860, 860}).Add<Image>(sun);
    AddBand(sky, clouds, {0, 0.76f}, 7);
    // Children added later lie in front, so the order of `Rows` is what puts the near buildings
    // over the far ones.
    for (size_t i = 0; i < Rows.size(); ++i) AddBand(sky, rows[i], anchor::BottomLeft, Rows[i].speed);
    return sky.Add<Image>(tones);
}
