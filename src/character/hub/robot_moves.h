// The names by which the robot's fighting rules steer its animator, and the moment of each blow. The clips
// are made so that every blow lands inside its window; the rules' state call-backs take their windows from
// here. Times are the state's normalised time, 0 at its start and 1 at its end.
#pragma once

namespace moves {

struct Window {
    float from, to;
};

// Parameters.
inline constexpr const char* WeaponId = "weaponId";  // int: 0 bare hands or a blade's own
inline constexpr const char* IsAiming = "isAiming";
inline constexpr const char* AttackInput = "attackInput";
inline constexpr const char* Reload = "reload";  // trigger
inline constexpr const char* CanDoCombat = "canDoCombat";
inline constexpr const char* CombatId = "combatId";  // int: the combo's step
inline constexpr const char* CanDoMeleeAttack = "canDoMeleeAttack";
inline constexpr const char* LayerEye = "layerEye";  // bool

// The "weaponId" of each way of holding a weapon, the same numbers as the arsenal's holds. The gun layer
// holds up the three guns; a blade, or any other id, it leaves to the whole body's swings.
inline constexpr int BladeGrip = 1;
inline constexpr int PistolGrip = 2;
inline constexpr int TwoHandedGrip = 3;
inline constexpr int LauncherGrip = 4;

// The gun layer's reload; its exit ends the reload.
inline constexpr const char* ReloadState = "Reload";

// The fist-and-foot combo, one state a step; the limb counts in the order left leg, right leg, left hand,
// right hand.
struct ComboStep {
    const char* state;
    int limb;
    Window window;
};
inline constexpr ComboStep Combo[] = {
    {"Jab", 2, {.2f, .45f}},
    {"Cross", 3, {.25f, .5f}},
    {"Knee", 1, {.3f, .55f}},
    {"SpinKick", 0, {.35f, .65f}},
};
inline constexpr const char* MeleeSwings[] = {"Slash", "BackSlash", "Overhead"};

// Special attacks: their states, and the blow's window where the rules need one.
inline constexpr const char* RodeSmash = "RodeSmash";
inline constexpr const char* Thunder = "Thunder";
inline constexpr const char* Shark = "Shark";
inline constexpr const char* Tornado = "Tornado";
inline constexpr const char* RunSmash = "RunSmash";
inline constexpr const char* SuperKick = "SuperKick";
inline constexpr Window SuperKickWindow{.3f, .55f};
inline constexpr const char* Attrection = "Attrection";
// Both hands light as "FireBall" begins; "FireBallThrow" throws left, then right.
inline constexpr const char* FireBall = "FireBall";
inline constexpr const char* FireBallThrow = "FireBallThrow";
inline constexpr const char* FireTorch = "FireTorch";
inline constexpr const char* RunAttack = "RunAttack";
inline constexpr const char* WeatherAttack = "WeatherAttack";
inline constexpr const char* ChangeCloth = "ChangeCloth";
inline constexpr Window ChangeClothBlast{.5f, .6f};

}  // namespace moves
