/*
 * Draws a soft dark disc on the ground below an object. The constructor derives the size and the
 * greatest height from the drawable, and Reach turns them into bounds that also set how far down
 * Draw looks. All blobs share one material, so size, tilt and strength go into the vertices.
 */
#include "platform/render/blob_shadow.h"

#include "platform/physics/physics.h"

namespace {

constexpr Color Shade{0.05f, 0.06f, 0.18f, 0.5f};
// The share of the picture's radius that is fully dark, and how much wider than the given size it is drawn so
// that the soft edge straddles that size.
constexpr float Core = 0.45f;
// The dark core then ends at about 0.65 of the given radius, and the soft edge at 1.45.
constexpr float Spread = 1.45f;
constexpr float SpreadWhenHigh = 2.1f;
// A large thing keeps its shadow up to a greater height.
constexpr float LeastFadeHeight = 5;
// A thing of 2 by 4 metres loses its shadow at 5 + 5 * 4 = 25 metres.
constexpr float FadeHeightPerMetre = 5;
constexpr float FadeStartDistance = 70;
constexpr float FadeEndDistance = 100;
// Clear of the ground and of what is painted on it.
constexpr float Lift = 0.04f;

Bitmap SoftDisc() {
    constexpr int Side = 32;
    Bitmap disc(IVec2{Side});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Pixels 0 to 31 become -1 to 1 with the middle at 0. Alpha falls to zero at radius 1,
            // so the square outline of the picture does not show.
            const float radius = Length(Vec2(x, y) / (Side - 1.f) * 2.f - 1.f);
            disc.At(x, y) = colors::White.WithAlpha(SmoothStep(InverseLerp(1, Core, radius))).Bytes();
        }
    }
    return disc;
}

const MaterialPtr& SharedMaterial() {
    static const MaterialPtr material = MakeMaterial({.color = Shade,
                                                      .texture = std::make_shared<Texture>(SoftDisc()),
                                                      .blend = Blend::Alpha,
                                                      .lit = false,
                                                      .fogged = false});
    return material;
}

std::optional<RaycastHit> GroundBelow(const Object& caster, Vec3 start, float distance) {
    for (const RaycastHit& hit : Physics::RaycastAll({start, -axis::Up}, distance, {.triggers = false})) {
        const Object& struck = hit.collider->Self();
        // Whatever has a body is passed over, as are the caster's own parts, so a shadow falls on
        // the street and not on the roof of a car.
        if (!hit.collider->Body() && !struck.IsWithin(caster)) return hit;
    }
    return {};
}

}  // namespace

BlobShadow::BlobShadow(const Drawable& drawable, const Bounds& bounds)
    : caster(drawable.Self()),
      bounds(bounds),
      size(drawable.ShadowSize * glm::abs(Vec2(caster.WorldScale().x, caster.WorldScale().z))),
      greatestHeight(LeastFadeHeight + FadeHeightPerMetre * std::max(size.x, size.y)) {}

Bounds BlobShadow::Reach() const {
    // The diagonal at the widest spread leaves room for any heading: a size of 3 by 4 gives 5 *
    // 2.1 = 10.5.
    Bounds reach = Bounds::Around(bounds.Center(), Vec3(Length(size) * SpreadWhenHigh));
    reach.min.y = bounds.min.y - greatestHeight;
    return reach;
}

void BlobShadow::Draw(DrawQueue& queue) const {
    const Vec3 center = bounds.Center();
    // Full up to 70 from the camera, a half at 85 and gone at 100.
    const float nearness =
        InverseLerp(FadeEndDistance, FadeStartDistance, Distance(center, queue.Eye().position));
    if (nearness == 0) return;
    // The ray starts at the centre, so it still finds ground that the underside has sunk into.
    // With the centre at 1, the underside at 0 and a greatest height of 15, it is 16 long.
    const std::optional<RaycastHit> ground = GroundBelow(caster, center, center.y - Reach().min.y);
    if (!ground) return;

    // This runs from 0 on the ground to 1 at the greatest height, and the blob grows wider and
    // fainter along with it.
    const float height = InverseLerp(0, greatestHeight, bounds.min.y - ground->point.y);
    const Rgba8 strength = colors::White.WithAlpha(nearness * (1 - height)).Bytes();
    const Vec2 whole = size * Lerp(Spread, SpreadWhenHigh, height);
    // The right-hand turn applies first: the blob takes the caster's heading and is then tilted
    // onto the slope.
    const Quat lie = FromToRotation(axis::Up, ground->normal) * LookRotation(Flat(caster.Forward()));
    const auto corner = [&](float u, float v) {
        // The lift is turned along with the corner, so it points away from the slope and not
        // straight up.
        const Vec3 offset{(u - 0.5f) * whole.x, Lift, (v - 0.5f) * whole.y};
        return Vertex{.position = ground->point + lie * offset, .uv = {u, v}, .color = strength};
    };
    queue.AddTriangles(SharedMaterial(), std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)},
                       std::array{0u, 1u, 2u, 0u, 2u, 3u});
}
