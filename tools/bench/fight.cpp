#include "bench/fight.h"

#include <cmath>
#include <numbers>

#include "app/game.h"
#include "content/population/foes_foot.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_health.h"

namespace {

// Near enough that they open fire at once, far enough that an area attack catches only some of them.
constexpr float RingRadius = 9;

// A key held for `hold` seconds, then nothing until `lasts` seconds have passed.
struct Move {
    const char* key;
    float hold;
    float lasts;
};

// The attacks' fan stays open once opened, and comes back after each attack that hides it.
const Move Moves[] = {
    {"R", .1f, .5f},                                       // open the fan
    {"F", 2.5f, 3},                                        // the fists' combo
    {"1", .1f, 2},    {"2", .1f, 2.5f}, {"3", .1f, 2.5f},  // kick, ground smash, thunder
    {"4", 2, 2.5f},                                        // laser eye, held
    {"5", .1f, 2.5f}, {"6", .1f, 2.5f},                    // fire ball, shark
    {"7", .1f, 3},    {"7", .1f, 1},                       // tornado form, and its end
    {"8", .1f, 3.5f}, {"9", .1f, 2.5f}, {"0", .1f, 5},     // attraction, run smash, weather
    {"T", .1f, 3},    {"Y", .1f, 2.5f}, {"U", .1f, 9},     // missiles, whirl, torch
    {"I", .1f, 2.5f},                                      // cloth change
    {"X", .1f, .5f},  {"5", .1f, .5f},  {"F", 10, 10.5f},  // the rifle, from the weapon screen
    {"X", .1f, .5f},  {"6", .1f, .5f},                     // and back to the fists
};

void Key(const char* name, bool down) {
    if (const auto key = KeyCode::Named(name)) input_queue::AddKey(*key, down);
}

}  // namespace

float Fight::Seconds() {
    float total = 0;
    for (const Move& step : Moves) total += step.lasts;
    return total;
}

void Fight::Begin() {
    if (const Ref<Object> hero = FindHeroModel()) middle = hero->Position();
    ring.resize(Soldiers);
    KeepTheRing();
}

void Fight::Frame(float seconds) {
    if (GameManager::Instance) GameManager::Instance->PlayerInvincible = true;
    KeepTheRing();
    Press(seconds);
}

void Fight::KeepTheRing() {
    for (int i = 0; i < Soldiers; ++i) {
        Ref<EnemyHealth>& soldier = ring[i];
        if (soldier && !soldier->Dead) continue;
        if (soldier) Destroy(soldier->Self());
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Soldiers;
        const Vec3 place = middle + Vec3(std::sin(angle), 0, std::cos(angle)) * RingRadius;
        soldier = Spawn(foes::Soldier(++spawned), place).Get<EnemyHealth>();
    }
}

void Fight::Press(float seconds) {
    while (move < std::size(Moves) && seconds - moveStart >= Moves[move].lasts) {
        if (held) Key(Moves[move].key, false);
        held = false;
        moveStart += Moves[move].lasts;
        ++move;
    }
    if (move >= std::size(Moves)) return;
    const bool down = seconds - moveStart < Moves[move].hold;
    if (down != held) Key(Moves[move].key, down);
    held = down;
}
