// The secret mode's fight, wave after wave: the first wave at once, each later one when the hero walks
// into the area of the wave just cleared, and the street won when the last is empty.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class BoxCollider;

namespace secret_mode {

struct EnemyWave {
    std::string WaveName;
    // While the wave runs the camera stops at it; once it is cleared, walking into it starts the next.
    Ref<BoxCollider> AreaCollider;
    // Hidden until the wave starts.
    std::vector<Ref<Object>> EnemyList;

    bool waveComplete() const { return EnemyList.empty(); }
    void RemoveEnemyFromWave(const Object& enemy);
};

class EnemyWaveSystem : public Component {
public:
    static inline Ref<EnemyWaveSystem> Instance;

    // How many enemies may attack at once.
    int MaxAttackers = 3;
    std::vector<EnemyWave> EnemyWaves;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 1.5f;
    bool loadNewLevel = false;
    std::string levelName;

    void StartNewWave();
    void UpdateAreaColliders();
    Routine LevelComplete();
    bool allWavesCompleted() const;
    void SetEnemyTactics();
    void DisableAllEnemies();
    // Back to the open world.
    void LOAD_FUN();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void onUnitDestroy(Object& unit);
};

// Put on the area of a cleared wave: the hero walking in starts the next.
class AreaColliderTrigger : public Component {
public:
    Ref<::secret_mode::EnemyWaveSystem> EnemyWaveSystem;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace secret_mode
