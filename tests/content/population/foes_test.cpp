#include <set>
#include <string>

#include "content/population/foes_creatures.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_machines.h"
#include "content/population/foes_police.h"
#include "core/settings/keys.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemy_fixture.h"

namespace {

// How an enemy finds the hero: it walks up to it, or turns to it where it stands.
enum class Finds { Chases, Turns, LooksAhead };

struct Foe {
    const char* name;
    Template (*make)();
    Vec3 at;
    Finds finds;
    // Bullets that bring it down, and the coins that its death pays.
    int bullets;
    int coins;
    bool flyingForm = false;
};

Template Soldier() { return foes::Soldier(3); }
Template Policeman() { return foes::Policeman(3); }

const Foe Kinds[] = {
    {"Soldier", Soldier, {0, 0, 35}, Finds::Chases, 3, 75},
    {"AttackDog", foes::AttackDog, {0, 0, 20}, Finds::Chases, 2, 75},
    {"Policeman", Policeman, {0, 0, 35}, Finds::Chases, 2, 75},
    {"PoliceRobot", foes::PoliceRobot, {0, 0, 35}, Finds::Chases, 4, 75},
    {"GunBot", foes::GunBot, {0, 0, 15}, Finds::LooksAhead, 3, 0},
    {"Droid", foes::Droid, {6, 0, 18}, Finds::Turns, 2, 0},
    {"RoamingRobot", foes::RoamingRobot, {0, 0, 40}, Finds::Chases, 2, 0},
    {"Gunship", foes::Gunship, {10, 12, 30}, Finds::Turns, 3, 75, true},
    {"Dragon", foes::Dragon, {10, 6, 30}, Finds::Turns, 8, 75},
    {"Tank", foes::Tank, {0, 0, 60}, Finds::Chases, 12, 0},
    {"Helicopter", foes::Helicopter, {0, 0, 80}, Finds::Chases, 8, 0},
    {"PoliceCar", foes::PoliceCar, {0, 0, 40}, Finds::Chases, 6, 0},
    {"TransformingPoliceCar", foes::TransformingPoliceCar, {0, 0, 40}, Finds::Chases, 6, 0},
};

// The names of what shows a shot: the beam, the flash, the breath, and what is fired.
const std::set<std::string> ShotParts{"TargetLine", "GunMuzzle", "Particles_Dragoen"};
const char* const Fired[] = {"Bolt", "Fireball", "DragonFireball", "Rocket", "Policeman", "PoliceRobot"};

class Foes : public EnemyTest, public testing::WithParamInterface<Foe> {
protected:
    Foes() {
        // A reset machine stands on its own body again, which needs something to stand on.
        AddObject("Floor").Add<BoxCollider>(Vec3(300, 1, 300), Vec3(0, -.5f, 0));
        if (GetParam().flyingForm) {
            auto& forms = *TransformationAnimationManager::Instance;
            forms.CurrentAcivePlayer = Players::Eagel;
            forms.PlayerData[static_cast<int>(Players::Eagel)].PlayerModel = hero;
        }
    }

    Object& Place() {
        const Vec3 at = GetParam().at;
        const Vec3 towards = Vec3(hero->Position().x, at.y, hero->Position().z) - at;
        return Spawn(GetParam().make(), at,
                     GetParam().finds == Finds::Turns ? Euler(0, 90, 0) : LookRotation(towards));
    }

    static bool ShotSeen(Object& enemy) {
        bool seen = false;
        enemy.ForEachInTree(Search::Active, [&](Object& part) { seen |= ShotParts.contains(part.Name()); });
        for (const char* name : Fired) seen |= static_cast<bool>(FindNamed(name));
        return seen;
    }

    // Frames until the hero is hurt, noting whether a shot could be seen on the way.
    bool HurtsTheHero(Object& enemy, bool& seen) {
        const int before = Manager().Health;
        FramesUntil(
            [&] {
                seen |= ShotSeen(enemy);
                return Manager().Health < before;
            },
            1200);
        return Manager().Health < before;
    }

    static int Coins() { return Settings::GetInt(keys::Coins); }
};

TEST_P(Foes, FindsAndHurtsTheHeroDiesToBulletsComesBackAndKillsTheHero) {
    Object& enemy = Place();
    Step();
    const float away = Distance(enemy.Position(), hero->Position());
    bool seen = false;
    ASSERT_TRUE(HurtsTheHero(enemy, seen)) << "the hero is never hurt";
    EXPECT_TRUE(seen) << "no beam, flash or shot was seen";
    const Vec3 toHero = Normalized(hero->Position() - enemy.Position());
    switch (GetParam().finds) {
        case Finds::Chases: EXPECT_LT(Distance(enemy.Position(), hero->Position()), away - 5); break;
        case Finds::Turns:
            EXPECT_GT(Dot(Normalized(Vec3(enemy.Forward().x, 0, enemy.Forward().z)),
                          Normalized(Vec3(toHero.x, 0, toHero.z))),
                      .8f);
            break;
        case Finds::LooksAhead: EXPECT_GT(Dot(enemy.Forward(), toHero), .9f); break;
    }

    const Vec3 stood = enemy.Position();
    const int coins = Coins();
    for (int bullet = 0; bullet < GetParam().bullets + 2; ++bullet)
        enemy.Send(&ShotReceiver::OnHit, RaycastHit{});
    Wait(4s);
    EXPECT_FALSE(enemy.IsActive()) << "it is not gone";
    EXPECT_EQ(Coins() - coins, GetParam().coins) << "a death pays once, as its rules say";

    // Its owner brings it back where it stood, with its AI switched on.
    enemy.SetPosition(stood);
    enemy.Show();
    if (Ref<EnemyAIPre> ai = enemy.Get<EnemyAIPre>()) ai->Enable();
    // The hero walks off and comes back: it finds it afresh.
    const Vec3 home = hero->Position();
    hero->SetPosition(home + Vec3(0, 0, -150));
    Step(3);
    hero->SetPosition(home);
    seen = false;
    EXPECT_TRUE(HurtsTheHero(enemy, seen)) << "back, it does not fight";

    Manager().Health = 1;
    FramesUntil([&] { return Manager().Dead; }, 1200);
    EXPECT_TRUE(Manager().Dead) << "it cannot finish the hero";
}

INSTANTIATE_TEST_SUITE_P(All, Foes, testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
