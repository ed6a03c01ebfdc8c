/*
 * Draws shapes with cairo and turns the result into a bitmap whose colours are not multiplied by
 * alpha. Each shape traces a path with the pen, then fills or strokes it, which also uses the path
 * up, so the next shape starts afresh. The pen's transform turns units counted from the bottom
 * left into pixel rows counted from the top. `Finish` only reads the surface, so painting may go
 * on after it.
 */
#include "platform/render/painter.h"

#include <cairo.h>

namespace {

// `otherEnd` is the colour at the gradient's other stop. From white to clear, the clear stop
// becomes white with alpha 0, so the middle is white at half strength.
void AddStop(cairo_pattern_t* gradient, double offset, Color color, Color otherEnd) {
    // Fading towards transparent black would pass through grey.
    if (color.a == 0) color = otherEnd.WithAlpha(0);
    cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a);
}

// The caller owns the pattern and must destroy it.
cairo_pattern_t* MakePattern(const Brush& brush) {
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient = nullptr;
    if (brush.kind == Brush::Kind::Linear) {
        gradient = cairo_pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y);
    } else if (brush.kind == Brush::Kind::Radial) {
        // The radius is the distance between the two points, which is why `Brush::Radial` puts
        // `to` one radius to the right of the centre.
        gradient = cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, Distance(from, brush.to));
    } else {
        return cairo_pattern_create_rgba(brush.first.r, brush.first.g, brush.first.b, brush.first.a);
    }
    AddStop(gradient, 0, brush.first, brush.last);
    AddStop(gradient, 1, brush.last, brush.first);
    return gradient;
}

// Cairo stores each channel already multiplied by alpha; this divides it out again, rounding to
// the nearest. Alpha 128 with red 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 must return first,
// as it would divide by zero.
Rgba8 Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Smooth sampling mixes in the colour of transparent pixels, so each takes that of its nearest painted one.
void SpreadColors(Bitmap& picture) {
    const IVec2 size = picture.Size();
    std::vector<bool> colored(static_cast<size_t>(size.x) * size.y);
    std::vector<IVec2> queue;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            colored[y * size.x + x] = picture.At(x, y)[3] > 0;
            if (colored[y * size.x + x]) queue.emplace_back(x, y);
        }
    }
    // A flood from all painted pixels at once: the queue grows as it is read, so near pixels are
    // reached before far ones. It is walked by index, and `source` is a copy, because `push_back`
    // may move the elements. A blank picture leaves the queue empty and stays as it is.
    for (size_t i = 0; i < queue.size(); ++i) {
        const IVec2 source = queue[i];
        const Rgba8 color = picture.At(source.x, source.y);
        for (IVec2 step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            // At an edge the clamp gives back the source pixel itself, which is already coloured
            // and so is skipped.
            const IVec2 next = glm::clamp(source + step, IVec2(0), size - 1);
            if (colored[next.y * size.x + next.x]) continue;
            colored[next.y * size.x + next.x] = true;
            // Alpha stays 0: only the hidden colour changes, not the look of the picture.
            picture.At(next.x, next.y) = {color[0], color[1], color[2], 0};
            queue.push_back(next);
        }
    }
}

}  // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, Color atFrom, Color atTo) {
    Brush brush(atFrom);
    brush.kind = Kind::Linear;
    brush.last = atTo;
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush Brush::Radial(Vec2 center, float radius, Color inner, Color outer) {
    Brush brush = Linear(center, center + Vec2(radius, 0), inner, outer);
    brush.kind = Kind::Radial;
    return brush;
}

Brush Brush::Eraser() {
    // With `CAIRO_OPERATOR_DEST_OUT` only the alpha of this colour counts; being full, it removes
    // all paint under the shape.
    Brush brush(colors::White);
    brush.kind = Kind::Eraser;
    return brush;
}

// Owns the cairo image and its pen. It cannot be copied, since both copies would then free the
// same two.
struct Painter::Surface {
    explicit Surface(IVec2 pixels)
        : pixels(pixels),
          image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y)),
          pen(cairo_create(image)) {}
    Surface(const Surface&) = delete;
    ~Surface() {
        cairo_destroy(pen);
        cairo_surface_destroy(image);
    }

    void TraceBox(Rect box, float radius) const {
        // A box of 40 by 20 with radius 30 gets 10, a pill. Negative radii become 0, which `Frame`
        // relies on when its corners are sharp.
        radius = Clamp(radius, 0, std::min(box.Size().x, box.Size().y) / 2);
        const Vec2 low = box.min + radius;
        const Vec2 high = box.max - radius;
        float angle = 0;
        // Cairo's angle 0 points right and, with the y axis flipped, grows anticlockwise, so the
        // quarter turns start at the top right corner. `cairo_arc` itself draws the straight line
        // from the end of one arc to the start of the next.
        for (Vec2 center : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
            cairo_arc(pen, center.x, center.y, radius, angle, angle + Pi / 2);
            angle += Pi / 2;
        }
        // Without this a stroke would have two loose ends here instead of a joint.
        cairo_close_path(pen);
    }

    void TracePoints(const std::vector<Vec2>& points) const {
        // With no path begun, the first `cairo_line_to` only moves the pen there.
        for (Vec2 point : points) cairo_line_to(pen, point.x, point.y);
    }

    void Fill(const Brush& brush) const {
        Dip(brush);
        cairo_fill(pen);
    }

    void Stroke(float width, const Brush& brush, bool rounded) const {
        Dip(brush);
        cairo_set_line_width(pen, width);
        cairo_set_line_cap(pen, rounded ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(pen, rounded ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_stroke(pen);
    }

    void Dip(const Brush& brush) const {
        cairo_pattern_t* pattern = MakePattern(brush);
        // The pen takes its own reference, so ours can go at once. Gradient points are read in the
        // pen's present units, the same as the shape's.
        cairo_set_source(pen, pattern);
        cairo_pattern_destroy(pattern);
        // Set for each shape, or an eraser would go on erasing with the next brush.
        cairo_set_operator(pen,
                           brush.kind == Brush::Kind::Eraser ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    }

    // The constructor fills these in the order they are declared, and the pen needs the image.
    IVec2 pixels;
    cairo_surface_t* image;
    cairo_t* pen;
};

Painter::Painter(Vec2 size, float density)
    : size(size), surface(std::make_unique<Surface>(PixelsFor(size, density))) {
    // The translation must come first, so that it counts in pixels and is not scaled. With height
    // 64 and density 2, y = 0 lands on row 128, the bottom edge, and y = 64 on row 0.
    cairo_translate(surface->pen, 0, surface->pixels.y);
    cairo_scale(surface->pen, density, -density);
}

Painter::~Painter() = default;

Painter& Painter::Box(Rect box, const Brush& brush, float cornerRadius) {
    surface->TraceBox(box, cornerRadius);
    surface->Fill(brush);
    return *this;
}

Painter& Painter::Frame(Rect box, float width, const Brush& brush, float cornerRadius) {
    // A stroke lies half on each side of its path, so the path moves in by half the width. With
    // width 4 and corner radius 10, the path's radius is 8 and the outer edge's is 10 again.
    surface->TraceBox({box.min + width / 2, box.max - width / 2}, cornerRadius - width / 2);
    surface->Stroke(width, brush, false);
    return *this;
}

Painter& Painter::Circle(Vec2 center, float radius, const Brush& brush) {
    return Box(Rect::Around(center, Vec2(2 * radius)), brush, radius);
}

Painter& Painter::Ring(Vec2 center, float radius, float width, const Brush& brush, float fromDegrees,
                       float toDegrees) {
    // Turns clockwise from the top into anticlockwise from the right, which also swaps the ends: 0
    // to 90 degrees becomes an arc from 0 to 90, the upper right quarter.
    cairo_arc(surface->pen, center.x, center.y, radius - width / 2, Radians(90 - toDegrees),
              Radians(90 - fromDegrees));
    surface->Stroke(width, brush, false);
    return *this;
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, const Brush& brush) {
    surface->TracePoints(corners);
    surface->Fill(brush);
    return *this;
}

Painter& Painter::Line(const std::vector<Vec2>& points, float width, const Brush& brush) {
    surface->TracePoints(points);
    surface->Stroke(width, brush, true);
    return *this;
}

Bitmap Painter::Finish() const {
    // Completes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface->image);
    // Rows of four-byte pixels are never padded.
    const auto* painted = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface->image));
    Bitmap picture(surface->pixels);
    std::transform(painted, painted + surface->pixels.x * surface->pixels.y, picture.Data(), Unpremultiplied);
    SpreadColors(picture);
    return picture;
}
