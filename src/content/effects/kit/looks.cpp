/*
 * Makes the stuff of particles and ribbons: pictures painted point by point for the blended looks,
 * sculpted meshes for the solid ones. A shading function turns a point into a colour, Painted runs
 * it over a bitmap and wraps the result in an unlit, two-sided material, and the public functions
 * pair that with a facing. Painted materials and the column are made through BuiltOnce, so a look
 * can be asked for in every recipe.
 */
#include "content/effects/kit/looks.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace effects::looks {
namespace {

constexpr int TextureSide = 64;

// `Shade` gives the colour at each point, from (-1, -1) at the bottom left to (1, 1).
template <auto Shade, class... Arguments>
MaterialPtr Painted(Blend blend, const Arguments&... arguments) {
    // Captures nothing: whatever shapes the picture has to come in as an argument, and so passes
    // through BuiltOnce too.
    const auto build = [](Blend how, const Arguments&... each) {
        Bitmap picture({TextureSide, TextureSide});
        for (int y = 0; y < TextureSide; ++y) {
            for (int x = 0; x < TextureSide; ++x) {
                // Rows run downwards but y runs up, hence the flip: pixel (0, 0) is point (-1, 1)
                // and pixel (63, 63) is (1, -1). Dividing by 63, not 64, puts the outermost pixels
                // exactly on the border, where a round spot has faded to nothing.
                const Vec2 point = Vec2(x, TextureSide - 1 - y) * (2.f / (TextureSide - 1)) - 1.f;
                picture.At(x, y) = Shade(point, each...).Bytes();
            }
        }
        return MakeMaterial({.texture = std::make_shared<Texture>(std::move(picture)),
                             .blend = how,
                             .lit = false,
                             .twoSided = true});
    };
    return BuiltOnce(build, blend, arguments...);
}

// 1 at `inside`, easing to 0 at `outside`.
float Edge(float value, float inside, float outside) {
    // Works in both directions, as `inside` may be the larger: Edge(.84, .86, .82) is half-way, so
    // .5.
    return SmoothStep(InverseLerp(outside, inside, value));
}
Color Cover(float alpha) { return colors::White.WithAlpha(alpha); }

Color ShadeSpot(Vec2 point) { return Cover(Edge(Length(point), 0.1f, 1)); }
Color ShadeDrop(Vec2 point) { return Cover(Edge(Length(point), 0.7f, 1)); }
Color ShadeStar(Vec2 point) {
    // A power below 1 bends the outline inwards between the points: it reaches 1 along an axis,
    // but only about .45 along a diagonal.
    return Cover(Edge(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f), 0.9f, 1));
}
Color ShadeBang(Vec2 point) {
    // The angle runs from -7 to 7 and PingPong repeats every 2, which makes seven spikes. The
    // factor must stay whole, or the outline would break where the angle wraps round. Squaring
    // thins the spikes, whose outline lies between .4 and 1.
    const float spikes = PingPong(std::atan2(point.y, point.x) / Pi * 7, 1);
    return Cover(Edge(Length(point) / Lerp(0.4f, 1, spikes * spikes), 0.92f, 1));
}
Color ShadeRing(Vec2 point) {
    const float radius = Length(point);
    // A full rim from .86 to .95, with a fainter glow inside it that sinks from .45 at the rim to
    // nothing at radius .45.
    return Cover(Edge(radius, 0.95f, 1) *
                 std::max(Edge(radius, 0.86f, 0.82f), 0.45f * Edge(radius, 0.85f, 0.45f)));
}
Color ShadeBand(Vec2 point) { return Cover(Edge(std::abs(point.y), 0.45f, 1)); }
Color ShadeCore(Vec2 point, Color edge) {
    // The white is gone by .32 and the band starts to fade at .45, which leaves a strip of pure
    // edge colour between them.
    return Lerp(edge, colors::White, Edge(std::abs(point.y), 0.1f, 0.32f)) * ShadeBand(point);
}

void SculptBall(ModelBuilder& m, float glow) { m.Sphere(.5f, Glow(colors::White, glow), 7); }

void SculptShard(ModelBuilder& m) { m.Cylinder(.25f, .8f, colors::White, 3).Taper(.4f).Lean({.2f, 0, 0}); }

void SculptCoin(ModelBuilder& m) {
    const Paint rim = Glow(Lerp(palette::Gold, palette::Orange, .55f), .5f);
    m.Cylinder(.5f, .14f, rim).Ends(Glow(palette::Gold, .6f)).Pitch(90);
    m.Panel({.16f, .56f}, rim).At(0, 0, .08f).Around(2);
}

MeshPtr ColumnMesh() {
    constexpr uint32_t Sides = 16;
    Mesh mesh;
    for (uint32_t side = 0; side < Sides; ++side) {
        // Half a metre from the middle, so that the column is 1 across and a recipe's size is its
        // width.
        const Vec3 foot = AngleAxis(360.f * side / Sides, axis::Up) * axis::Forward / 2.f;
        mesh.vertices.push_back({.position = foot});
        // The upper vertex is clear, so the wall fades upwards between the two without a texture.
        mesh.vertices.push_back({.position = foot + axis::Up / 2.f, .color = Cover(0).Bytes()});
        const uint32_t here = 2 * side;
        // The last side joins up with the first: side 15 has `here` 30 and `next` 0. Without the
        // remainder it would point past the 32 vertices.
        const uint32_t next = 2 * ((side + 1) % Sides);
        mesh.indices.insert(mesh.indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

ParticleLook Solid(const ModelData& model) { return {.facing = Facing::Tumbling, .mesh = model.mesh}; }

}  // namespace

ParticleLook Puff() { return Solid(Built<SculptBall>(.6f)); }
ParticleLook Ember() { return Solid(Built<SculptBall>(.8f)); }

ParticleLook Tongue(float seconds) {
    return {.facing = Facing::Motion, .mesh = Ember().mesh, .stretch = seconds};
}

ParticleLook Shard() { return Solid(Built<SculptShard>()); }
ParticleLook Coin() { return Solid(Built<SculptCoin>()); }

ParticleLook Haze() { return {Painted<ShadeSpot>(Blend::Alpha)}; }
ParticleLook Flash() { return {Painted<ShadeSpot>(Blend::Additive)}; }
ParticleLook Star() { return {Painted<ShadeStar>(Blend::Alpha)}; }
ParticleLook Bang() { return {Painted<ShadeBang>(Blend::Alpha)}; }
ParticleLook GroundRing() { return {Painted<ShadeRing>(Blend::Alpha), Facing::Ground}; }

ParticleLook Streak(float seconds) {
    return {.material = Painted<ShadeDrop>(Blend::Alpha), .facing = Facing::Motion, .stretch = seconds};
}

ParticleLook Column() {
    return BuiltOnce([] {
        return ParticleLook{MakeMaterial({.blend = Blend::Alpha, .lit = false, .twoSided = true}),
                            Facing::Upright, ColumnMesh()};
    });
}

// Here the colour is painted into the picture itself, while the other pictures stay white.
MaterialPtr HotCore(Color edge) { return Painted<ShadeCore>(Blend::Alpha, edge); }
MaterialPtr SoftBand() { return Painted<ShadeBand>(Blend::Alpha); }

}  // namespace effects::looks
