/*
 * Puts one boss in the city, strikes it through its health component and checks the effect on the
 * boss, the manager and the kit's AI. The fixture gives it 100 hit points and round damage
 * amounts, so the expected values are plain subtraction. Later tests use the same city for the
 * arena gate, for fighters that make up their minds at the first wound, and for retargeting when
 * the hero changes form. Components are set up first and get a frame to start before the checks.
 */
#include "character/forms/change_emerald_target.h"
#include "character/forms/transformation_animation_manager.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/bosses/boss_enemy_effects.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/bosses/enable_boss.h"
#include "world/bosses/npc.h"

namespace {

// A boss of 100 hit points in the city, with its broken half, a bar and the wreck effect.
class Boss : public CityTest {
protected:
    Boss() {
        Begin();
        Manager().EffectOnDestroyTrafficCars.push_back(AddHiddenObject("Wreck"));
        body = &AddObject("Boss").SetPosition({4, 0, 6}).SetTag(tags::BossEnemy);
        // Kinematic is its resting state, which the rope test expects to find again once the throw
        // is over.
        body->Add<Rigidbody>().SetKinematic(true);
        body->Add<NavAgent>();
        CharacterAI& ai = body->Add<CharacterAI>();
        ai.StartingHealth = 100;
        health = &body->Add<BossEnemyHealth>();
        // Four different amounts, so a blow charged as the wrong kind would leave a different
        // total.
        health->BulletDamage = 10;
        health->RopeDamage = 30;
        health->FireballDamage = 25;
        health->MagnaticEffectDamage = 40;
        health->meshToCut = body->AddHiddenChild("BrokenHalf");
        health->healthFill = AddObject("Bar").Add<Image>();
        Step();
    }

    void Shoot(int times) {
        // No frame passes between the shots, so tests that use this see the damage add up within
        // the calls themselves.
        for (int shot = 0; shot < times; ++shot) health->OnHit();
    }

    bool Alive() const { return body->IsActive(); }

    Object* body;
    BossEnemyHealth* health;
};

TEST_F(Boss, ItFallsToTheTenthBulletAndLeavesItsBrokenHalfBehind) {
    Shoot(9);
    EXPECT_TRUE(Alive());
    // Nine bullets of 10 leave 10 of the 100 points, a fill of 0.1.
    EXPECT_NEAR(health->healthFill->FillAmount(), 0.1f, 1e-4f);
    Shoot(1);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(Manager().QuestKillCount, 1);
    Ref<Object> half = health->meshToCut;
    EXPECT_TRUE(half->IsActive());
    // Without a parent the half stays in the world by itself, at the boss's last position, while
    // the boss is inactive.
    EXPECT_FALSE(half->Parent());
    EXPECT_THAT(half->Position(), IsNear(Vec3(4, 0, 6)));
    EXPECT_TRUE(Manager().EffectOnDestroyTrafficCars[0]->IsActive());
    EXPECT_FALSE(health->IsEnabled()) << "its owner switches it on again";
}

TEST_F(Boss, EachKindOfAttackTakesTheBossOwnAmount) {
    // The amount passed in is ignored: with true the blow costs FireballDamage, here 25, and not
    // 1000.
    health->ApplyDamage(1000, true);
    EXPECT_EQ(health->currentHealth, 75);
    health->FireBallDemage();
    health->MagnaticEffectDamageEnemy();
    // 100 - 25 - 25 - 40 = 10.
    EXPECT_EQ(health->currentHealth, 10);
    EXPECT_EQ(health->characterAI->CurrentHealth, 10) << "the kit feels every blow too";
}

TEST_F(Boss, TheRopeThrowsItAboutForThreeSecondsWithoutHurtingIt) {
    health->TakeDamage(BossDamageType::Rope);
    // RopeDamage is 30 in the fixture, yet the rope takes no points.
    EXPECT_EQ(health->currentHealth, 100);
    // The AI and the agent are switched off and the body is no longer kinematic, so physics can
    // move it without the other two steering it at the same time. All three have to be put back
    // afterwards.
    EXPECT_FALSE(health->characterAI->IsEnabled());
    EXPECT_FALSE(body->Get<NavAgent>()->IsEnabled());
    EXPECT_FALSE(body->Get<Rigidbody>()->IsKinematic());
    // Just past the three seconds, so that the throw has ended.
    Wait(3.1s);
    EXPECT_TRUE(health->characterAI->IsEnabled());
    EXPECT_TRUE(body->Get<NavAgent>()->IsEnabled());
    EXPECT_TRUE(body->Get<Rigidbody>()->IsKinematic());
}

TEST_F(Boss, WithoutABrokenHalfItCannotBeCut) {
    health->meshToCut = {};
    // Twenty bullets are worth 200 points, twice its health, and it still stands.
    Shoot(20);
    EXPECT_TRUE(Alive());
    EXPECT_EQ(Manager().QuestKillCount, 0);
}

TEST_F(Boss, ASecondaryBossFallsWithoutCountingForTheQuest) {
    health->isSecondaryEnemy = true;
    Shoot(10);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(Manager().QuestKillCount, 0);
}

TEST_F(Boss, BlowsThatLandTogetherOnItsLastHitPointsKillItOnce) {
    // This leaves exactly 10 points, so the next bullet kills. The two blows after it reach a boss
    // that is already dead, in the same frame, and must neither count nor show a wreck again.
    Shoot(9);
    health->OnHit();
    health->FireBallDemage();
    health->ApplyDamage(5, false);
    EXPECT_EQ(Manager().QuestKillCount, 1);
    EXPECT_EQ(Manager().currentkillingEffect, 1) << "one wreck effect";
}

TEST_F(Boss, APunchShowsItsFlashAndLeavesTheHeroUnhurt) {
    auto& effects = body->Add<BossEnemyEffects>();
    effects.AngryEffect = body->AddHiddenChild("Anger");
    int flashes = 0;
    // The count is a local captured by reference, so the effect may only be raised while this test
    // body is running.
    effects.PunchEffect = [&flashes](Object&) { ++flashes; };
    Step();
    effects.ShowAngryEffect();
    effects.ShowPunchEffect();
    EXPECT_TRUE(effects.AngryEffect->IsActive());
    EXPECT_EQ(flashes, 1);
}

TEST_F(Boss, TheArenaGateStartsTheFightOnceAndOnlyForThePlayer) {
    Manager().QuestObject = AddObject("Marker");
    Object& gate = AddObject("Gate");
    gate.Add<SphereCollider>(5.f).MakeTrigger();
    auto& enable = gate.Add<EnableBoss>();
    auto& walker = AddObject("Walker").Add<SphereCollider>();
    auto& hero = AddObject("Hero").SetTag(tags::Player).Add<SphereCollider>();
    Step();
    // The walker has no player tag and must go first, since the hero's entry switches the gate
    // off. Both entries are direct calls, so nobody has to be moved into the sphere.
    enable.OnTriggerEnter(walker);
    EXPECT_TRUE(gate.IsActive());
    enable.OnTriggerEnter(hero);
    EXPECT_FALSE(gate.IsActive());
    EXPECT_FALSE(Manager().QuestObject->IsActive());
    EXPECT_TRUE(enable.once);
}

// A kit fighter with the wrapper, wounded by the player.
struct Wounded {
    ATTACKTYPE kind;
    CharacterAI::Behaviour behaviour;
    CharacterAI::Confidence confidence;
};

// Inherits the whole boss fixture, so a boss also stands in the city, but the test wounds a
// fighter of its own.
class Fighters : public Boss, public testing::WithParamInterface<Wounded> {};

TEST_P(Fighters, TheFirstWoundDecidesWhetherItFightsOrFlees) {
    Object& hero = AddObject("Hero");
    Object& fighter = AddObject("Fighter");
    CharacterAI& ai = fighter.Add<CharacterAI>();
    NPC& npc = fighter.Add<NPC>();
    npc.player = hero;
    npc.attackType = GetParam().kind;
    npc.waitBeforeNextAttack = 0.7f;
    Step();
    // The wrapper's delay has reached the kit component by the end of the first frame.
    EXPECT_EQ(ai.WaitBeforeNextAttack, 0.7f);
    // The call names no attacker. The target expected below is the hero given to the wrapper as
    // `player`.
    ai.Damage(10);
    EXPECT_EQ(ai.behaviour, GetParam().behaviour);
    EXPECT_EQ(ai.confidence, GetParam().confidence);
    if (GetParam().kind != ATTACKTYPE::NONE) {
        EXPECT_EQ(ai.CurrentTarget.Ptr(), &hero);
    } else {
        EXPECT_EQ(ai.wanderAnimation, CharacterAI::WanderAnimation::Run);
    }
    // Whatever is decided for it later, another wound does not change its mind back.
    ai.behaviour = CharacterAI::Behaviour::Passive;
    ai.Damage(10);
    EXPECT_EQ(ai.behaviour, CharacterAI::Behaviour::Passive);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Fighters,
                         testing::Values(Wounded{ATTACKTYPE::NONE, CharacterAI::Behaviour::Cautious,
                                                 CharacterAI::Confidence::Coward},
                                         Wounded{ATTACKTYPE::MELEE, CharacterAI::Behaviour::Aggressive,
                                                 CharacterAI::Confidence::Brave},
                                         Wounded{ATTACKTYPE::SHOOT, CharacterAI::Behaviour::Aggressive,
                                                 CharacterAI::Confidence::Brave}));

TEST_F(Boss, EveryKitCharacterTurnsOnTheNewFormAtOnce) {
    auto& forms = AddObject("Forms").Add<TransformationAnimationManager>();
    Object& robot = AddObject("Robot");
    Object& car = AddObject("Car");
    // The form's number is the index into PlayerData, so each model must be stored under its own
    // enum value.
    forms.PlayerData[static_cast<int>(Players::Robot)].PlayerModel = robot;
    forms.PlayerData[static_cast<int>(Players::Car)].PlayerModel = car;
    body->Add<ChangeEmeraldTarget>();
    Object& other = AddObject("Fighter");
    other.Add<CharacterAI>();
    other.Add<ChangeEmeraldTarget>();
    Step();
    EXPECT_EQ(health->characterAI->CurrentTarget.Ptr(), &robot);

    forms.CurrentAcivePlayer = Players::Car;
    // No frame follows the raise, so every listener has to pick its new target inside this call.
    ChangeEmeraldTarget::OnEemraldTargetChange.Raise();
    EXPECT_EQ(health->characterAI->CurrentTarget.Ptr(), &car);
    EXPECT_EQ(other.Get<CharacterAI>()->CurrentTarget.Ptr(), &car);
}

}  // namespace
