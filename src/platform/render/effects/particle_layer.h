// The living particles of one recipe. Private to `ParticleSystem`.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/effects/particle_recipe.h"

struct ParticleHit {
    Ref<Object> other;
    Vec3 point;
};

class ParticleLayer {
public:
    // What the system tells its layers about this frame.
    struct Moment {
        Pose pose;
        Vec3 travelled;  // since the last frame
        float scale;
        float lifeScale;
        float seconds;
        RandomSource& random;
    };

    explicit ParticleLayer(ParticleRecipe recipe);

    const ParticleRecipe& Recipe() const { return recipe; }
    int Count() const { return static_cast<int>(particles.size()); }
    bool IsEmitting() const { return emitting; }

    // A loop that is under way carries on; anything else starts over.
    void Start();
    void Stop() { emitting = false; }
    void Clear();
    void Emit(int count, const Moment& now);
    // Adds the collisions that are to be reported to `hits`.
    void Advance(const Moment& now, std::vector<ParticleHit>& hits);

    Bounds WorldBounds(Pose pose) const;
    void Draw(DrawQueue& queue, Pose pose, Color tint) const;

private:
    // In the world, or if the recipe is local, relative to the object's position and rotation.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float spin;
        float size;
        float life;
        float age = 0;

        float Progress() const { return age / life; }
    };

    Pose Space(Pose objectPose) const { return recipe.local ? objectPose : Pose{{}, NoRotation}; }
    void EmitDue(const Moment& now);
    int TimesDue(float timeInRound, double from, double to) const;
    void Spawn(const Moment& now, float shareOfFrameAgo);
    void Move(Particle& particle, const Moment& now, std::vector<ParticleHit>& hits) const;
    void Include(const Particle& particle);
    Vec3 Extent(const Particle& particle) const;
    Quat Orientation(const Particle& particle, Pose space, Pose eye) const;

    ParticleRecipe recipe;
    float meshRadius = 0;
    std::vector<Particle> particles;  // oldest first
    Bounds bounds;
    bool emitting = false;
    double clock = 0;  // below 0 during the delay
    float owed = 0;    // the part of a particle that the rate has built up
};
