// A particle effect: one or more recipes, drawn in the order given. Content builds them (see
// `content/effects`) and rules show, play and stop them. Hiding or disabling one removes its particles at
// once.
//
// It is simulated whether or not it is drawn, and has chance of its own, so it never shifts the rules' luck.
#pragma once

#include "platform/base/time.h"
#include "platform/render/effects/particle_layer.h"
#include "platform/scene/object.h"

// What becomes of an effect's object when it and the systems below it have stopped and the last particle is
// gone.
enum class WhenDone { Stay, Hide, Destroy };

class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(std::vector<ParticleRecipe> recipes);

    bool PlayOnEnable = true;
    WhenDone Ending = WhenDone::Stay;
    Time::Base Clock = Time::Base::Game;
    // Multiplies the colours of all its particles.
    Color Tint;
    // Multiplies the lives of those born from now on: a throttle for a jet.
    float LifeScale = 1;

    // These four take in the systems on active objects below it.

    // A loop that is playing carries on; anything else starts over, and its older particles live on. An
    // effect that hides itself when done is shown again first.
    void Play();
    // It stops emitting; what is in the air lives out its life.
    void Stop();
    void Clear();
    // It is emitting, or has particles left.
    bool IsPlaying() const;

    // That many more of each recipe, at once.
    void Emit(int count);
    int ParticleCount() const;
    // From its start until the last particle of one round can be gone.
    float Duration() const;
    // Where its particles struck `other` in the last frame: for `OnParticleCollision`.
    std::vector<Vec3> CollisionPoints(const Object& other) const;

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;
    void OnEnable() override;
    void OnDisable() override;

    // For the runtime.
    static void AdvanceAll();

private:
    void Start();
    bool IsBusy() const;
    ParticleLayer::Moment Now();
    void Advance();
    void ReportHits();
    void EndIfDone();

    std::vector<ParticleLayer> layers;
    RandomSource random;
    std::vector<ParticleHit> hits;
    std::optional<Vec3> lastPosition;
    bool underWay = false;  // it has played, and its ending is still to come
};
