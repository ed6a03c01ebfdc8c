/*
 * Simulates the particles of one recipe and turns them into world-space triangles. `Advance` moves
 * the living, drops the dead, rebuilds the bounds and only then spawns what has come due, so
 * newborns are not moved twice in one frame. Particles and bounds are kept in the world, or
 * relative to the object if the recipe is local, and `Space` gives the pose that leads from there
 * to the world.
 */
#include "platform/render/effects/particle_layer.h"

#include "platform/physics/physics.h"

namespace {

// A ray that began on the surface would count as inside it, and the particle would fall through.
constexpr float Clearance = 0.02f;

const MeshPtr& Square() {
    static const MeshPtr square = [] {
        Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            mesh.vertices.push_back({Vec3(uv - 0.5f, 0), -axis::Forward, uv});
        }
        return std::make_shared<const Mesh>(mesh);
    }();
    return square;
}

}  // namespace

ParticleLayer::ParticleLayer(ParticleRecipe given) : recipe(std::move(given)) {
    if (!recipe.look.mesh) recipe.look.mesh = Square();
    for (const Vertex& vertex : recipe.look.mesh->vertices) {
        // The farthest vertex from the origin, so that the bounds hold the mesh however it is
        // turned.
        meshRadius = std::max(meshRadius, Length(vertex.position));
    }
}

void ParticleLayer::Start() {
    if (emitting && recipe.loop) return;
    emitting = true;
    clock = -recipe.delay;
    // So that even a slow stream shows at once.
    owed = recipe.rate > 0 ? 1 : 0;
}

void ParticleLayer::Clear() {
    particles.clear();
    bounds = {};
}

void ParticleLayer::Emit(int count, const Moment& now) {
    // `Spawn` refuses particles beyond `mostAlive` anyway; the cap spares a huge count its useless
    // turns.
    for (int i = 0; i < std::min(count, recipe.mostAlive); ++i) Spawn(now, 0);
}

void ParticleLayer::Advance(const Moment& now, std::vector<ParticleHit>& hits) {
    for (Particle& particle : particles) Move(particle, now, hits);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    bounds = {};
    for (const Particle& particle : particles) Include(particle);
    if (emitting) EmitDue(now);
}

void ParticleLayer::EmitDue(const Moment& now) {
    // Time spent in the delay emits nothing: a clock at -0.1 and a frame of 0.3 seconds leave 0 to
    // 0.2 to emit for.
    const double from = std::max(clock, 0.0);
    clock += now.seconds;
    if (clock <= 0) return;

    Emit(recipe.burst * TimesDue(0, from, clock), now);
    for (const ParticleBurst& burst : recipe.laterBursts)
        Emit(burst.count * TimesDue(burst.time, from, clock), now);

    const double to = recipe.loop ? clock : std::min<double>(clock, recipe.duration);
    owed += recipe.rate * static_cast<float>(to - from);
    // Each where it would be had it been born at its own moment, or a fast emitter would leave clumps.
    for (; owed >= 1; --owed) Spawn(now, Clamp01((owed - 1) / (recipe.rate * now.seconds)));
    // A clock that lands exactly on the duration gets one more frame, since a burst due at that
    // very moment has not been counted yet.
    emitting = recipe.loop || clock <= recipe.duration;
}

// How often that moment of a round comes from `from` up to, but not at, `to`.
int ParticleLayer::TimesDue(float timeInRound, double from, double to) const {
    if (!recipe.loop || recipe.duration <= 0) return from <= timeInRound && timeInRound < to;
    // Counts the rounds in which the moment came before `time`. For 0.5 in rounds of 2, a frame
    // from 2.4 to 2.6 gives 2 - 1, so once. Frames share their ends, so a moment is neither missed
    // nor counted twice.
    const auto timesBefore = [&](double time) { return std::ceil((time - timeInRound) / recipe.duration); };
    return static_cast<int>(timesBefore(to) - timesBefore(from));
}

void ParticleLayer::Spawn(const Moment& now, float shareOfFrameAgo) {
    // One refused here is not made up for later, as `EmitDue` counts it off all the same.
    if (Count() >= recipe.mostAlive) return;
    RandomSource& random = now.random;
    const Emitter::Birth birth = recipe.emitter.Draw(random);
    // Braced initialisers run in the order written, so moving a field that draws changes what the
    // same random sequence yields.
    Particle particle{.position = birth.position * now.scale,
                      .velocity = birth.direction * recipe.speed.Draw(random) * now.scale,
                      .spinAxis = random.OnUnitSphere(),
                      .angle = recipe.angle.Draw(random),
                      .spin = recipe.spin.Draw(random),
                      .size = recipe.size.Draw(random) * now.scale,
                      .life = recipe.life.Draw(random) * now.lifeScale,
                      .age = shareOfFrameAgo * now.seconds};
    // Turns away one that would have died within the frame, and also a life of 0, by which
    // `Progress` would divide.
    if (!(particle.age < particle.life)) return;
    if (random.Chance(0.5f)) particle.spin = -particle.spin;
    // A particle in the world starts where the object was at its birth: if that moved 2 this frame
    // and the share is 0.5, it starts 1 behind. A local one needs no such step, as it moves with
    // the object.
    if (!recipe.local) {
        particle.position =
            now.pose.position - now.travelled * shareOfFrameAgo + now.pose.rotation * particle.position;
        particle.velocity = now.pose.rotation * particle.velocity;
    }
    particle.position += particle.velocity * particle.age;
    Include(particles.emplace_back(particle));
}

void ParticleLayer::Move(Particle& particle, const Moment& now, std::vector<ParticleHit>& hits) const {
    const Pose space = Space(now.pose);
    // Gravity and ray hits are in world space; this turns them into the particle's.
    const Quat toSpace = Inverse(space.rotation);
    particle.age += now.seconds;
    particle.angle += particle.spin * now.seconds;
    particle.velocity += toSpace * Physics::Gravity * (recipe.gravity * now.scale * now.seconds);
    particle.velocity *= 1 - Approach(recipe.drag, now.seconds);
    const Vec3 step = particle.velocity * now.seconds;

    std::optional<RaycastHit> hit;
    if (recipe.collisions) {
        const Vec3 from = space.position + space.rotation * particle.position;
        // The ray reaches past the step by the clearance, so a particle about to stop just short
        // of a surface counts as hitting it.
        hit = Physics::Raycast({from, space.rotation * step}, Length(step) + Clearance,
                               {recipe.collisions->mask, false});
    }
    if (!hit) {
        particle.position += step;
        return;
    }
    // The rest of the step is dropped, and the particle waits just off the surface, where the next
    // ray can start.
    particle.position = toSpace * (hit->point + hit->normal * Clearance - space.position);
    particle.velocity = glm::reflect(particle.velocity, toSpace * hit->normal) * recipe.collisions->bounce;
    particle.spin *= recipe.collisions->bounce;
    // `Advance` removes the dead after all have moved, so it is gone this same frame.
    if (recipe.collisions->dies) particle.age = particle.life;
    if (recipe.collisions->reports) hits.push_back({hit->collider->Self(), hit->point});
}

void ParticleLayer::Include(const Particle& particle) {
    // A cube sized by y, the side that stretching lengthens, because the turn may depend on an eye
    // that is not known here.
    bounds.Include(Bounds::Around(particle.position, Vec3(2 * meshRadius * Extent(particle).y)));
}

Vec3 ParticleLayer::Extent(const Particle& particle) const {
    const float size = particle.size * recipe.sizeOverLife(particle.Progress());
    return {size, size + Length(particle.velocity) * recipe.look.stretch, size};
}

Bounds ParticleLayer::WorldBounds(Pose pose) const {
    return recipe.local ? bounds.Transformed(Compose(pose.position, pose.rotation)) : bounds;
}

Quat ParticleLayer::Orientation(const Particle& particle, Pose space, Pose eye) const {
    switch (recipe.look.facing) {
        case Facing::Camera: return eye.rotation * AngleAxis(particle.angle, axis::Forward);
        case Facing::Ground: return Euler(90, particle.angle, 0);
        case Facing::Upright: return space.rotation * AngleAxis(particle.angle, axis::Up);
        case Facing::Tumbling: return space.rotation * AngleAxis(particle.angle, particle.spinAxis);
        case Facing::Motion: break;
    }
    const Vec3 heading = space.rotation * particle.velocity;
    const Vec3 away = space.position + space.rotation * particle.position - eye.position;
    // The mesh's y axis follows the motion, which is where `Extent` puts the stretch, and the mesh
    // turns about it to face the eye.
    return LookRotation(ProjectOnPlane(away, heading), heading);
}

void ParticleLayer::Draw(DrawQueue& queue, Pose pose, Color tint) const {
    const Pose space = Space(pose);
    const Pose eye = queue.Eye();
    const Mesh& shape = *recipe.look.mesh;
    Mesh all;
    all.vertices.reserve(particles.size() * shape.vertices.size());
    all.indices.reserve(particles.size() * shape.indices.size());
    for (const Particle& particle : particles) {
        Color color = recipe.color(particle.Progress()) * tint;
        color.a *= recipe.opacity(particle.Progress());
        // Vertex colours are bytes: a factor above 1 could push a channel past 255.
        const Vec4 paint = glm::clamp(color.Channels(), 0.f, 1.f);
        const Vec3 center = space.position + space.rotation * particle.position;
        const glm::mat3 turn(Orientation(particle, space, eye));
        const Vec3 extent = Extent(particle);

        for (uint32_t index : shape.indices) all.indices.push_back(all.vertices.size() + index);
        for (Vertex vertex : shape.vertices) {
            vertex.position = center + turn * (vertex.position * extent);
            vertex.normal = turn * vertex.normal;
            for (int i = 0; i < 4; ++i) vertex.color[i] = static_cast<uint8_t>(vertex.color[i] * paint[i]);
            all.vertices.push_back(vertex);
        }
    }
    // Particles go in as stored, oldest first, and are not sorted by depth among themselves.
    queue.AddTriangles(recipe.look.material, all.vertices, all.indices);
}
