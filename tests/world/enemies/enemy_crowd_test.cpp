/*
 * Times a frame with thirty armed enemies around the hero and fails if the average reaches 5 ms.
 * Sixty frames run before the clock starts, which keeps spawning and start-up out of the figure.
 */
#include <chrono>
#include <iostream>

#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemy_fixture.h"

namespace {

class EnemyCrowd : public EnemyTest {};

// Thirty shooters with their range spheres round the hero, half of them in range, must leave the frame cheap.
TEST_F(EnemyCrowd, ThirtyEnemiesKeepTheFrameCheap) {
    for (int i = 0; i < 30; ++i) {
        // Steps of 12 degrees, so thirty enemies make one full circle.
        const float angle = static_cast<float>(i) * 12.f * Pi / 180.f;
        // Odd ones stand at 6, inside the range of 8, and even ones at 40, outside it.
        const float radius = i % 2 ? 6.f : 40.f;
        AddEnemy({std::sin(angle) * radius, HeroHeight, std::cos(angle) * radius}, 8, i % 3 != 2,
                 [i](Object& enemy) {
                     EnemyRangeAI* ai = nullptr;
                     // Every third enemy flies, ten in all, and five of those have odd numbers and
                     // so stand in range.
                     if (i % 3 == 2) {
                         auto& flyer = enemy.Add<FlyingEnemyAI>();
                         flyer.Fireball = [](Object& ball) { ball.Add<Rigidbody>().SetGravity(false); };
                         ai = &flyer;
                     } else {
                         ai = &enemy.Add<EnemyAIPre>();
                     }
                     ai->GunBulletSpawner = Gun(enemy);
                 });
    }
    Step(60);
    constexpr int Frames = 300;
    const auto start = std::chrono::steady_clock::now();
    Step(Frames);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Frames;
    std::cout << "thirty enemies: " << ms << " ms a frame\n";
    // Stored in the test report too, so the figure is kept even when the limit holds.
    RecordProperty("FrameMilliseconds", std::to_string(ms));
    EXPECT_LT(ms, 5.0);
}

}  // namespace
