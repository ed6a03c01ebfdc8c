// The tags that rules tell objects apart by.
#pragma once

namespace tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* BossEnemy = "BossEnemy";
inline constexpr const char* Dragon = "Dragon";
inline constexpr const char* FlyingEnemy = "FlyingEnemy";
inline constexpr const char* NPC = "NPC";
inline constexpr const char* TrafficCar = "TrafficCar";
inline constexpr const char* DummyCar = "DummyCar";
inline constexpr const char* Police = "Police";
inline constexpr const char* BotsAI = "BotsAI";
inline constexpr const char* CarAI = "CarAI";
// Placed pick-ups keep clear of these.
inline constexpr const char* Hydrant = "hydrant";
inline constexpr const char* Chests = "chests";
inline constexpr const char* Jumper = "Jumper";
// What the rope pulls the hero to and lets it climb.
inline constexpr const char* Buildings = "Buildings";
// Ground that the quest start counts as standing on.
inline constexpr const char* Env = "Env";
// The island's edge: debris that lands on it does not burst.
inline constexpr const char* Boundary = "boundary";
// Enemy projectiles fly through each other.
inline constexpr const char* Bullet = "Bullet";
// The robot form's attack colliders act only while they carry their family's tag.
inline constexpr const char* KickCollider = "KickCollider";
inline constexpr const char* SmashCollider = "SmashCollider";
inline constexpr const char* EnergyCollider = "EnergyCollider";
// The jet robot's kick button shows only while its reach carries this.
inline constexpr const char* KickDetector = "KickDetector";
// A lesson's arrow, hidden with its step.
inline constexpr const char* TutorialPointer = "TutorialPointer";

}  // namespace tags
