// The secret mode's sound player: every name that its rules and clips play ("Music", "FootStep",
// "DefendHit", "Drop", "EnemyDeath", "ButtonStart", the blows, the props and the pick-ups), each with its
// baked clips. `LevelInit` makes it from the build's resource "AudioPlayer".
//
//     blow.hitSFX = street_sounds::PunchHit;
#pragma once

class Object;

void BuildStreetAudioPlayer(Object& player);

// The names that the player knows, for the move tables, the props and the fighters' voices. The rules' own
// ("FootStep", "DefendHit", "Drop", "EnemyDeath", "ButtonStart") are among them.
namespace street_sounds {

inline constexpr const char* Music = "Music";
// The boss's fight, from its arrival on.
inline constexpr const char* BossMusic = "BossMusic";

inline constexpr const char* FootStep = "FootStep";
inline constexpr const char* DefendHit = "DefendHit";
inline constexpr const char* Drop = "Drop";
inline constexpr const char* EnemyDeath = "EnemyDeath";
inline constexpr const char* ButtonStart = "ButtonStart";

// Blows that land, by weight, and the swish of one that misses.
inline constexpr const char* PunchHit = "PunchHit";
inline constexpr const char* KickHit = "KickHit";
inline constexpr const char* HeavyHit = "HeavyHit";
inline constexpr const char* Whoosh = "Whoosh";

inline constexpr const char* CrateBreak = "CrateBreak";
inline constexpr const char* BarrelBreak = "BarrelBreak";
inline constexpr const char* HealthPickup = "HealthPickup";
inline constexpr const char* WeaponPickup = "WeaponPickup";
inline constexpr const char* BatSwing = "BatSwing";
inline constexpr const char* BatHit = "BatHit";
inline constexpr const char* BatBreak = "BatBreak";
// The special weapon: thrown, spinning through the air, and striking.
inline constexpr const char* SpecialThrow = "SpecialThrow";
inline constexpr const char* SpecialSpin = "SpecialSpin";
inline constexpr const char* SpecialHit = "SpecialHit";
// The hand that points the way on.
inline constexpr const char* HandPointer = "HandPointer";

// The hero's voice: a jump, a landing, a blow taken, a knock-down and its last.
inline constexpr const char* HeroJump = "HeroJump";
inline constexpr const char* HeroLand = "HeroLand";
inline constexpr const char* HeroHit = "HeroHit";
inline constexpr const char* HeroKnockdown = "HeroKnockdown";
inline constexpr const char* HeroDeath = "HeroDeath";
// The gang's and their boss's.
inline constexpr const char* EnemyHit = "EnemyHit";
inline constexpr const char* BossHit = "BossHit";
inline constexpr const char* BossTaunt = "BossTaunt";
// A shout from the gang as a wave comes on.
inline constexpr const char* GangShout = "GangShout";

// Every name above, for whoever lists or checks them.
inline constexpr const char* All[] = {
    Music,   BossMusic,     FootStep,     DefendHit,   Drop,        EnemyDeath,   ButtonStart,  PunchHit,
    KickHit, HeavyHit,      Whoosh,       CrateBreak,  BarrelBreak, HealthPickup, WeaponPickup, BatSwing,
    BatHit,  BatBreak,      SpecialThrow, SpecialSpin, SpecialHit,  HandPointer,  HeroJump,     HeroLand,
    HeroHit, HeroKnockdown, HeroDeath,    EnemyHit,    BossHit,     BossTaunt,    GangShout,
};

}  // namespace street_sounds
