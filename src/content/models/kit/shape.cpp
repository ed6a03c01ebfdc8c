/*
 * Turns a stack of level cross-sections into a mesh. The shaping calls rewrite `sections` at once,
 * so their order matters: a `Taper` after a `Bevel` scales the cut edges too. Paints, bands and
 * finishes are merely noted, and take effect when `Form` joins each section to the next, corner by
 * corner, and hands the faces to `AddFace`. That pairing needs the same number of corners in every
 * section, which `CutEdges` takes care to keep.
 */
#include "content/models/kit/shape.h"

#include <utility>

namespace {

// Wide enough for a sloping windscreen, too narrow for a bevel.
constexpr float FacingDegrees = 40;
// A hexagon's corners count as round already.
constexpr float SharpDegrees = 65;
// An inlay stands proud by this share of its margin, so that large ones do not flicker from afar.
constexpr float InlayLift = .08f;

float Height(const Polygon& section) { return section.front().y; }

Polygon Between(Polygon from, const Polygon& to, float distance) {
    // Slides each corner along the skin, so the new section follows a taper. With sections .4
    // apart, a distance of .05 gives a factor of .125; the cap at half keeps the cuts from both
    // ends from passing each other.
    const float factor = std::min(distance / std::abs(Height(to) - Height(from)), .5f);
    for (size_t i = 0; i < from.size(); ++i) from[i] = Lerp(from[i], to[i], factor);
    return from;
}

std::vector<bool> SharpCorners(const Polygon& corners) {
    std::vector<bool> sharp;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec3 arriving = corners[i] - corners[(i + count - 1) % count];
        // The turn at the corner, not the angle inside it: 90 for a square, 60 for a hexagon.
        sharp.push_back(Angle(arriving, corners[(i + 1) % count] - corners[i]) > SharpDegrees);
    }
    return sharp;
}

// Each sharp corner becomes two, `size` along its edges but never past their middles.
Polygon CutCorners(const Polygon& corners, const std::vector<bool>& sharp, float size) {
    Polygon cut;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        if (!sharp[i]) {
            cut.push_back(corners[i]);
            continue;
        }
        // The neighbour before comes first, which keeps the winding. A `size` of 0 still yields
        // two corners, both in the old place, so that the count matches the other sections.
        for (Vec3 neighbour : {corners[(i + count - 1) % count], corners[(i + 1) % count]}) {
            cut.push_back(MoveTowards(corners[i], (corners[i] + neighbour) / 2.f, size));
        }
    }
    return cut;
}

void AddPolygon(Mesh& mesh, const Polygon& corners, Paint paint, int bone) {
    // Each polygon brings its own vertices, as neighbours that shared them could not each have a
    // flat normal. The bone number has to fit in a byte, and glow must lie in 0..1.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const Vec3 normal = polygon::Normal(corners);
    for (Vec3 corner : corners) {
        mesh.vertices.push_back({corner, normal, paint.SwatchPoint(), paint.color.Bytes(),
                                 static_cast<uint8_t>(bone), static_cast<uint8_t>(paint.glow * 255)});
    }
    for (const auto& triangle : polygon::Triangulate(corners)) {
        for (int corner : triangle) mesh.indices.push_back(first + corner);
    }
}

}  // namespace

Shape::Shape(std::vector<Polygon> stack, Paint paint, int bone, const Mat4& frame)
    : bands(stack.size(), paint), endPaint(paint), bone(bone), frame(frame) {
    // Whichever way they were listed, the sections must wind about the direction in which the stack grows.
    float winding = 0;
    for (const Polygon& corners : stack) winding += polygon::Normal(corners).y;
    const bool backwards = Sign(winding) != Sign(Height(stack.back()) - Height(stack.front()));
    for (Polygon& corners : stack) {
        if (backwards) std::ranges::reverse(corners);
        // `band` is the section's original place in the stack. It stays with the section when
        // `CutEdges` adds more, so `Band` means the same before and after a cut.
        sections.push_back({std::move(corners), static_cast<int>(sections.size())});
    }
}

Shape& Shape::Deform(auto change) {
    // Both heights are read before any corner changes, so that all are measured against the same
    // length.
    const float start = Height(sections.front().corners), end = Height(sections.back().corners);
    for (Section& section : sections) {
        for (Vec3& corner : section.corners) change(corner, InverseLerp(start, end, corner.y));
    }
    return *this;
}

Shape& Shape::Taper(float width, float depth) {
    return Deform([&](Vec3& corner, float along) { corner *= Lerp(Vec3(1), Vec3(width, 1, depth), along); });
}

Shape& Shape::Lean(Vec3 offset) {
    // `AddFace` applies `frame` later, so its turn is undone here: `offset` is meant in the
    // directions of the shape as it finally lies.
    const Vec3 slide = glm::inverse(glm::mat3(frame)) * offset;
    return Deform([&](Vec3& corner, float along) { corner += slide * along; });
}

Shape& Shape::Chamfer(float size) { return CutEdges(size, false); }
Shape& Shape::Bevel(float size) { return CutEdges(size, true); }

Shape& Shape::CutEdges(float size, bool ends) {
    const auto hasArea = [](const Section& section) { return polygon::Normal(section.corners) != Vec3(0); };
    const auto typical = std::ranges::find_if(sections, hasArea);
    if (typical == sections.end()) return *this;
    // One section decides for the whole stack which corners are sharp. An end tapered to a point
    // has no angles to measure, and separate answers would give the sections different corner
    // counts.
    const std::vector<bool> sharp = SharpCorners(typical->corners);

    const std::vector<Section> whole = std::exchange(sections, {});
    const auto add = [&](const Polygon& corners, float cut, int band) {
        sections.push_back({CutCorners(corners, sharp, cut), band});
    };
    for (size_t i = 0; i < whole.size(); ++i) {
        const auto& [corners, band] = whole[i];
        const bool isFirst = i == 0, isLast = i + 1 == whole.size();
        if (!ends || isFirst == isLast || !hasArea(whole[i])) {
            add(corners, size, band);
        } else if (isFirst) {
            // The end itself shrinks by `size`, and the full outline moves `size` along the skin.
            // For a box the ring between them has four quads and four triangles, 12 triangles in
            // all; two rings, 16 for the sides and 4 for the ends make 44.
            add(polygon::Inset(corners, size), 0, band);
            add(Between(corners, whole[i + 1].corners, size), size, band);
        } else {
            // The ring that starts here still belongs to the skin before the last section, so it
            // takes that one's band.
            add(Between(corners, whole[i - 1].corners, size), size, whole[i - 1].band);
            add(polygon::Inset(corners, size), 0, band);
        }
    }
    return *this;
}

Shape& Shape::Band(int index, Paint paint) {
    bands.at(index) = paint;
    return *this;
}

Shape& Shape::Ends(Paint paint) {
    endPaint = paint;
    return *this;
}

Shape& Shape::Open() {
    endPaint.reset();
    return *this;
}

// A margin of 0 is the mark by which `AddFace` tells a repaint from an inlay.
Shape& Shape::Face(Vec3 direction, Paint paint) { return Inlay(direction, 0, paint); }

Shape& Shape::Inlay(Vec3 direction, float margin, Paint paint) {
    finishes.push_back({direction, paint, margin});
    return *this;
}

Shape& Shape::Without(Vec3 direction) {
    finishes.push_back({direction});
    return *this;
}

// Measures the shape as it is now, before placing: an underside at -.1 raises it by .1.
Placement& Shape::On(float x, float y, float z) { return At(x, y - Form().Extent().min.y, z); }

Mesh Shape::Form() const {
    Mesh mesh;
    for (size_t level = 1; level < sections.size(); ++level) {
        const auto& [from, band] = sections[level - 1];
        const Polygon& to = sections[level].corners;
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            AddFace(mesh, {from[i], from[next], to[next], to[i]}, bands[band]);
        }
    }
    if (!endPaint) return mesh;
    const Polygon& start = sections.front().corners;
    // The sections wind about the direction of the stack, so the last one faces outwards as it is
    // and the first must be reversed. A single section skips this and stays one-sided.
    if (sections.size() > 1) AddFace(mesh, {start.rbegin(), start.rend()}, *endPaint);
    AddFace(mesh, sections.back().corners, *endPaint);
    return mesh;
}

void Shape::AddFace(Mesh& mesh, Polygon corners, Paint paint) const {
    // Where a section has shrunk to a ridge or a point, a quad becomes a triangle or vanishes;
    // what has no area is dropped below.
    corners = polygon::Distinct(std::move(corners));
    for (Vec3& corner : corners) corner = TransformPoint(frame, corner);
    const Vec3 normal = polygon::Normal(corners);
    if (normal == Vec3(0)) return;

    // Finishes apply in the order of the calls, over the band's paint: a later `Face` wins over an
    // earlier one, while each inlay adds a panel of its own. The normal is taken after `frame` but
    // before placing.
    for (const Finish& finish : finishes) {
        if (Angle(normal, finish.direction) > FacingDegrees) continue;
        if (!finish.paint) return;
        if (finish.inlayMargin == 0) {
            paint = *finish.paint;
            continue;
        }
        Polygon panel = polygon::Inset(corners, finish.inlayMargin);
        // A margin of .1 lifts the panel by .008.
        for (Vec3& corner : panel) corner += normal * (finish.inlayMargin * InlayLift);
        AddPolygon(mesh, panel, *finish.paint, bone);
    }
    AddPolygon(mesh, corners, paint, bone);
}
