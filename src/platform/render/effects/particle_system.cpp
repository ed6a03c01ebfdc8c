/*
 * Runs effects made of several layers, each built from one recipe. Enabled systems sit in a
 * per-run roster, and `AdvanceAll` takes each through its frame: move the particles and gather
 * their hits, report the hits, then carry out the ending if nothing is left. The flag `underWay`
 * ties playing to ending: starting or emitting raises it, the ending or a disable lowers it, and
 * while it is down the system does not advance.
 */
#include "platform/render/effects/particle_system.h"

#include "platform/base/per_run.h"
#include "platform/scene/spawn.h"

namespace {

Roster<ParticleSystem>& Systems() { return PerRun<Roster<ParticleSystem>>(); }

}  // namespace

ParticleSystem::ParticleSystem(std::vector<ParticleRecipe> recipes) : random(Serial()) {
    for (ParticleRecipe& recipe : recipes) layers.emplace_back(std::move(recipe));
}

void ParticleSystem::Play() {
    // This has to come first, as `Start` does nothing on a system that is not running.
    if (Ending == WhenDone::Hide) Show();
    for (const auto& system : Self().GetAllInTree<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Self().GetAllInTree<ParticleSystem>()) {
        for (ParticleLayer& layer : system->layers) layer.Stop();
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Self().GetAllInTree<ParticleSystem>()) {
        for (ParticleLayer& layer : system->layers) layer.Clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    return IsBusy() || std::ranges::any_of(Self().GetAllInTree<ParticleSystem>(),
                                           [](const auto& system) { return system->IsBusy(); });
}

void ParticleSystem::Emit(int count) {
    if (!IsRunning()) return;
    // Even a system that was never started must now advance, or the new particles would hang where
    // they were born.
    underWay = true;
    for (ParticleLayer& layer : layers) layer.Emit(count, Now());
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const ParticleLayer& layer : layers) count += layer.Count();
    return count;
}

// The longest layer counts, not the sum. A delay of 0.5, a round of 2 and lives up to 1.5 at a
// `LifeScale` of 2 give 5.5.
float ParticleSystem::Duration() const {
    float longest = 0;
    for (const ParticleLayer& layer : layers) {
        const ParticleRecipe& recipe = layer.Recipe();
        longest = std::max(longest, recipe.delay + recipe.duration + recipe.life.high * LifeScale);
    }
    return longest;
}

// One point for each hit, so an object struck three times gives three. They last until the next
// `Advance` clears them.
std::vector<Vec3> ParticleSystem::CollisionPoints(const Object& other) const {
    std::vector<Vec3> points;
    for (const ParticleHit& hit : hits) {
        if (hit.other.Ptr() == &other) points.push_back(hit.point);
    }
    return points;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const ParticleLayer& layer : layers) bounds.Include(layer.WorldBounds(Self().WorldPose()));
    return bounds;
}

void ParticleSystem::Draw(DrawQueue& queue) const {
    for (const ParticleLayer& layer : layers) layer.Draw(queue, Self().WorldPose(), Tint);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Systems().Add(*this);
    if (PlayOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Systems().Remove(*this);
    for (ParticleLayer& layer : layers) {
        layer.Stop();
        layer.Clear();
    }
    // Otherwise the way to wherever it is next enabled would count as travel.
    lastPosition.reset();
    underWay = false;
}

void ParticleSystem::AdvanceAll() {
    Systems().ForEach([](ParticleSystem& system) {
        system.Advance();
        // Reported before the ending, so that a last particle that dies on impact is still heard
        // of before its object goes.
        system.ReportHits();
        system.EndIfDone();
    });
}

void ParticleSystem::Start() {
    if (!IsRunning()) return;
    underWay = true;
    // It may have been moved here just to be played.
    if (std::ranges::none_of(layers, &ParticleLayer::IsEmitting)) lastPosition.reset();
    for (ParticleLayer& layer : layers) layer.Start();
}

bool ParticleSystem::IsBusy() const {
    return ParticleCount() > 0 || std::ranges::any_of(layers, &ParticleLayer::IsEmitting);
}

// Without a last position the travel is zero. The largest axis sets the scale, whatever its sign:
// (-2, 1, 0.5) gives 2.
ParticleLayer::Moment ParticleSystem::Now() {
    const Vec3 scale = glm::abs(Self().WorldScale());
    return {.pose = Self().WorldPose(),
            .travelled = Position() - lastPosition.value_or(Position()),
            .scale = std::max({scale.x, scale.y, scale.z}),
            .lifeScale = LifeScale,
            .seconds = Time::Delta(Clock),
            .random = random};
}

void ParticleSystem::Advance() {
    // Ahead of the early returns, or a paused system would report its old hits again.
    hits.clear();
    if (!underWay) return;
    const ParticleLayer::Moment now = Now();
    // Set only after `Now` has read the old one, and even while time stands still, so that a move
    // during a pause is not made up for later.
    lastPosition = now.pose.position;
    if (now.seconds == 0) return;
    for (ParticleLayer& layer : layers) layer.Advance(now, hits);
}

// Once for each object, however many particles struck it.
void ParticleSystem::ReportHits() {
    // A hit counts only if it is the first with its object: of hits on A, B and A, the third is
    // skipped.
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        if (std::ranges::find(hits, hit->other, &ParticleHit::other) != hit) continue;
        Self().Send(&Component::OnParticleCollision, *hit->other);
        hit->other->Send(&Component::OnParticleCollision, Self());
    }
}

void ParticleSystem::EndIfDone() {
    // `IsPlaying` asks the whole tree, so a parent's ending waits for the systems below it.
    if (!underWay || IsPlaying()) return;
    underWay = false;
    if (Ending == WhenDone::Hide) Hide();
    if (Ending == WhenDone::Destroy) Destroy(Self());
}
