/*
 * Spawns foes driven by the character kit in front of a hero and steps the game until they attack.
 * Bullets are messages sent straight to the foe, so neither aim nor a gun matters. Quest kills and
 * coins are compared before and after a death, because both outlast a single foe.
 */
#include "content/population/foes_fighters.h"
#include "core/settings/keys.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "world/enemy_fixture.h"

namespace {

class KitFoes : public EnemyTest {
protected:
    static void Shoot(Object& foe, int bullets) {
        for (int bullet = 0; bullet < bullets; ++bullet) foe.Send(&ShotReceiver::OnHit, RaycastHit{});
    }
};

// Their blows land through the kit, which leaves the hero's health alone.
TEST_F(KitFoes, ABossRunsAtTheHeroSwingsAndFallsToBulletsOnceCountingTheQuestKill) {
    Manager().EffectOnDestroyTrafficCars.push_back(AddHiddenObject("Wreck"));
    for (Template boss : {foes::AuroraZeta(), foes::MurderWitch()}) {
        Object& giant = Spawn(boss, {0, 0, 20});
        const CharacterAI& ai = *giant.Get<CharacterAI>();
        // Stops at the first swing or after 900 frames, so the checks below are what report a boss
        // that never attacks.
        FramesUntil([&] { return ai.Attacks() > 0; }, 900);
        EXPECT_GT(ai.Attacks(), 0) << giant.Name() << " never swings";
        EXPECT_LT(Distance(giant.Position(), hero->Position()), 6.f);
        EXPECT_EQ(Hurt(), 0);
        const int kills = Manager().QuestKillCount;
        // All 45 hits arrive within one frame, yet the kill may count just once.
        Shoot(giant, 45);
        Step(3);
        EXPECT_FALSE(giant.IsActive()) << giant.Name() << " still stands";
        EXPECT_EQ(Manager().QuestKillCount, kills + 1);
    }
}

TEST_F(KitFoes, AFighterTurnsOnTheHeroAtItsFirstWoundAndItsDeathPaysOnce) {
    Object& fighter = Spawn(foes::KitFighter(2), {0, 0, 12});
    Step(60);
    const CharacterAI& ai = *fighter.Get<CharacterAI>();
    // Sixty frames near the hero must not provoke it. The single bullet that follows does.
    EXPECT_EQ(ai.behaviour, CharacterAI::Behaviour::Passive);
    Shoot(fighter, 1);
    FramesUntil([&] { return ai.Attacks() > 0; }, 600);
    EXPECT_EQ(ai.behaviour, CharacterAI::Behaviour::Aggressive);
    EXPECT_GT(ai.Attacks(), 0);
    const int coins = Settings::GetInt(keys::Coins);
    Shoot(fighter, 6);
    Step(3);
    EXPECT_FALSE(fighter.IsActive());
    // Seven bullets in all bring it down, and the difference leaves out coins saved earlier.
    EXPECT_EQ(Settings::GetInt(keys::Coins) - coins, 75);

    fighter.Show();
    Step();
    EXPECT_TRUE(fighter.Get<CharacterAI>()->IsEnabled()) << "back with its spawner, it fights again";
}

}  // namespace
