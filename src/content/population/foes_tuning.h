// How hard the city's enemies hit and how much they take. A new hero of 1000 hit points should live through
// a first fight: a lone soldier, firing about once a second, needs two minutes to bring down a
// hero who just stands there, and the five that roam round the hero about half a minute; the first pistol
// fells a soldier in three shots.
#pragma once

namespace foes::tuning {

// What one shot, bite or blast takes off the hero.
inline constexpr int SoldierShot = 8;
inline constexpr int PolicemanShot = 8;
inline constexpr int GangsterShot = 8;
inline constexpr int DogBite = 10;
inline constexpr int BotShot = 10;
inline constexpr int DroidShot = 8;
inline constexpr int RobotBolt = 8;
inline constexpr int TankShell = 40;
inline constexpr int Missile = 50;
inline constexpr int SquadFireball = 15;

// Hit points. A bullet takes 50, a blow 100.
inline constexpr float SoldierHealth = 150;
inline constexpr float PolicemanHealth = 100;
inline constexpr float GangsterHealth = 100;
inline constexpr float DogHealth = 100;
inline constexpr float PoliceRobotHealth = 200;
inline constexpr float DragonHealth = 400;
inline constexpr int BotHealth = 150;
inline constexpr int GunshipHealth = 150;
inline constexpr int CarHealth = 300;
inline constexpr int TankHealth = 600;
inline constexpr int HelicopterHealth = 400;
inline constexpr int FighterHealth = 200;
inline constexpr int BossHealth = 1000;

// Kill points for the manager's tally.
inline constexpr int FootDeathPoints = 10;
inline constexpr int MachineDeathPoints = 20;
inline constexpr int DragonDeathPoints = 100;

// Range spheres, in metres.
inline constexpr float SoldierRange = 25;
inline constexpr float DogRange = 8;
inline constexpr float BotRange = 25;
inline constexpr float TankRange = 40;
inline constexpr float HelicopterRange = 60;
inline constexpr float DragonRange = 50;
inline constexpr float SquadRange = 60;
// A roaming robot left this far behind goes, to come back ahead of the hero.
inline constexpr float RoamingReach = 120;

// Running paces, in metres a second.
inline constexpr float SoldierPace = 4;
inline constexpr float DogPace = 6.5f;
inline constexpr float RobotPace = 3;
inline constexpr float TankPace = 4;

}  // namespace foes::tuning
