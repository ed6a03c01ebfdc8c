/*
 * Builds the dome, the sun with the stars, and the clouds as meshes around the origin, where the
 * viewer is taken to be. All of them are sheets: `AddSheet` asks a callback for rows of vertices
 * and joins each row to the one before. Discs and clouds are laid out flat, one unit ahead, and
 * then turned to their place in the sky. Soft edges come from rows whose alpha falls to 0.
 */
#include "platform/render/sky_meshes.h"

#include "platform/math/random.h"
#include "platform/math/rotation.h"

namespace sky_meshes {
namespace {

// Rings crowd where the colour changes fastest.
constexpr std::array<float, 15> RingElevations{-90, 0, 2, 4.5f, 7.5f, 11, 15, 20, 26, 33, 41, 50, 60, 73, 90};
constexpr uint32_t DomeSides = 32;

// Sizes are in radians, near enough.
constexpr float SunRadius = 0.042f;
constexpr float SunFringe = 0.05f;
constexpr float StarFringe = 0.0026f;
constexpr float CloudFringe = 0.003f;
constexpr float LowestCloud = 4;
constexpr float HighestCloud = 26;

Vec2 OnCircle(float turns) { return {std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)}; }

// Elevation counts upwards but pitch counts downwards, hence the minus.
Quat Facing(float elevation, float heading) { return Euler(-elevation, heading, 0); }

// At distance 1 a small offset nearly equals its angle, so sizes can be given in radians. `glow`
// carries the cover here, which must stay within 0 and 1 to fit the byte: 0.65 is stored as 165.
Vertex SkyVertex(Quat facing, Vec2 offset, Color color, float cover = 1) {
    return {.position = facing * Vec3(offset, 1), .color = color.Bytes(), .glow = uint8_t(255 * cover)};
}

// Joins the last two rows of `length` vertices.
void JoinRows(Mesh& mesh, uint32_t length) {
    const uint32_t first = mesh.vertices.size() - 2 * length;
    // With rows of 3, the first square gives the triangles 0, 1, 3 and 1, 4, 3. The loop stops one
    // short of the row's end, as each square needs a right neighbour.
    for (uint32_t at = first; at + 1 < first + length; ++at) {
        mesh.indices.insert(mesh.indices.end(),
                            {at, at + 1, at + length, at + 1, at + length + 1, at + length});
    }
}

// Rows that follow one another, each joined to the one before: `vertexAt(row, along)`, with `along` 0..1.
template <class VertexAt>
void AddSheet(Mesh& mesh, size_t rows, uint32_t steps, VertexAt vertexAt) {
    for (size_t row = 0; row < rows; ++row) {
        // One vertex more than there are steps, so that `along` reaches both 0 and 1.
        for (uint32_t step = 0; step <= steps; ++step) {
            mesh.vertices.push_back(vertexAt(row, static_cast<float>(step) / steps));
        }
        if (row > 0) JoinRows(mesh, steps + 1);
    }
}

struct Ring {
    float radius;
    float alpha;
};

// Rings run from the middle outwards. One of radius 0 puts its whole row on the centre, so the
// first band becomes a fan.
void AddDisc(Mesh& mesh, Quat facing, Color color, uint32_t sides, std::initializer_list<Ring> rings) {
    AddSheet(mesh, rings.size(), sides, [&](size_t row, float along) {
        const Ring& ring = rings.begin()[row];
        return SkyVertex(facing, OnCircle(along) * ring.radius, color.WithAlpha(color.a * ring.alpha));
    });
}

// A row of round puffs on a flat base, the tallest near the middle.
class CloudOutline {
public:
    explicit CloudOutline(RandomSource& random) {
        const int count = random.Range(4, 6);
        for (int i = 0; i < count; ++i) {
            // Five puffs stand at -0.8, -0.4, 0, 0.4 and 0.8. The outer two have radius 0.2, while
            // the middle one has between 0.296 and 0.52.
            const float across = Lerp(-0.8f, 0.8f, static_cast<float>(i) / (count - 1));
            const float radius = 0.2f + (0.8f - std::abs(across)) * random.Range(0.12f, 0.4f);
            // The middle is lower than the radius, so each circle dips below 0, where `SpanAt`
            // cuts it off to make the flat base.
            puffs.push_back({across, radius * 0.75f, radius});
        }
    }

    // Its lowest and highest points; `across` runs from -1 to 1.
    Vec2 SpanAt(float across) const {
        // The last puff stands for both ends, as they mirror each other. Beyond their middles the
        // span starts at the middle's height, 0.15, instead of the base, so the outline rounds off
        // and closes to a point at -1 and 1.
        const bool betweenEnds = std::abs(across) < puffs.back().x;
        Vec2 span{betweenEnds ? 0 : puffs.back().y, puffs.back().y};
        for (Vec3 puff : puffs) {
            const float squared = puff.z * puff.z - (across - puff.x) * (across - puff.x);
            if (squared <= 0) continue;
            span = {Clamp(puff.y - std::sqrt(squared), 0, span.x),
                    std::max(span.y, puff.y + std::sqrt(squared))};
        }
        return span;
    }

private:
    std::vector<Vec3> puffs;  // middle and radius
};

// Low clouds are far ones: smaller, flatter and paler.
void AddCloud(Mesh& mesh, const Sky& sky, float nearness, float heading, RandomSource& random) {
    constexpr uint32_t Steps = 32;
    const CloudOutline outline(random);
    const Quat facing = Facing(Lerp(LowestCloud, HighestCloud, nearness), heading);
    const float halfWidth = Lerp(0.1f, 0.17f, nearness) * random.Range(0.7f, 1.25f);
    const float height = halfWidth * Lerp(0.5f, 0.8f, nearness);
    const float cover = Lerp(0.65f, 1, 2 * nearness);

    // From below: the soft edge, the base, the top and the soft edge again.
    AddSheet(mesh, 4, Steps, [&](size_t row, float along) {
        // The sine crowds the steps towards both ends, where the outline is steepest.
        const float across = std::sin((along - 0.5f) * Pi);
        // Rows 0 and 1 take the lowest point, rows 2 and 3 the highest.
        const float rise = outline.SpanAt(across)[row / 2];
        const float fringe = row == 0 ? -CloudFringe : row == 3 ? CloudFringe : 0;
        // The comparison serves as the alpha: 1 for the base and the top, 0 for the soft edges.
        const Color color = Lerp(sky.cloudBase, sky.cloudTop, 2.2f * rise).WithAlpha(fringe == 0);
        return SkyVertex(facing, {across * (halfWidth + std::abs(fringe)), rise * height + fringe}, color,
                         cover);
    });
}

}  // namespace

MeshPtr Dome() {
    auto mesh = std::make_shared<Mesh>();
    AddSheet(*mesh, RingElevations.size(), DomeSides, [](size_t row, float along) {
        // The last vertex of a ring wraps to heading 0 and so falls exactly on the first, leaving
        // no gap.
        return SkyVertex(Facing(RingElevations[row], 360 * Repeat(along, 1)), {}, colors::White, 0);
    });
    return mesh;
}

MeshPtr SunAndStars(const Sky& sky) {
    auto mesh = std::make_shared<Mesh>();
    RandomSource random;
    for (int i = 0; i < sky.stars; ++i) {
        // Choosing the height evenly and taking its arcsine spreads stars evenly over the sky's
        // area; even elevations would crowd them overhead. The lower limit of 0.1 keeps them about
        // 6 degrees above the horizon.
        const float elevation = Degrees(std::asin(random.Range(0.1f, 1.f)));
        const Quat facing = Facing(elevation, random.Range(0.f, 360.f));
        const float brightness = random.Range(0.5f, 1.f);
        // A star is a diamond that fades outwards, and brighter ones are larger: 0.0026 across the
        // radius at brightness 0.5, 0.0039 at 1.
        AddDisc(*mesh, facing, colors::White, 4, {{0, brightness}, {StarFringe * (0.5f + brightness), 0}});
    }
    if (sky.sunDisc.a > 0) {
        // Full strength up to the disc's radius, a quick drop to 0.35 just outside it, then a slow
        // fade.
        AddDisc(*mesh, LookRotation(sky.sunDirection), sky.sunDisc, 24,
                {{0, 1}, {SunRadius, 1}, {SunRadius * 1.1f, 0.35f}, {SunRadius + SunFringe, 0}});
    }
    return mesh;
}

MeshPtr Clouds(const Sky& sky) {
    // Stepping by the golden angle spreads any number of clouds evenly round the sky.
    constexpr float GoldenAngle = 137.5f;
    auto mesh = std::make_shared<Mesh>();
    RandomSource random;
    for (int i = 0; i < sky.clouds; ++i) {
        const float share = static_cast<float>(i) / sky.clouds;
        // Squaring crowds the clouds towards the horizon: of 22, number 11 has a share of 0.5 but
        // a nearness of 0.25, which puts it at 9.5 degrees.
        AddCloud(*mesh, sky, share * share, i * GoldenAngle + random.Range(-10.f, 10.f), random);
    }
    return mesh;
}

}  // namespace sky_meshes
