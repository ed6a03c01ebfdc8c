// A player's hands for the story, driven by what a player could see: the marker, the item, the giver and the
// enemies are read where they stand, and the way to them from the navigation mesh, but the bot acts only
// through keys and touches. It turns the camera with the arrow keys, walks with W and sprints with Left
// Shift, flies over the roofs, and fights while the camera points at an enemy: the rifle, picked on the
// weapon screen, for people, fire balls for the machines that bullets do not hurt, and the ground smash for
// whatever comes close.
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "character/hub/robot_controller.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "core/loading/game_scene.h"
#include "gameplay/guides/unlock_new_character.h"
#include "gameplay/interactables/station.h"
#include "gameplay/quests/quest_data.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/find.h"
#include "support/game_test.h"
#include "support/street_bot.h"
#include "world/enemies/bot_robot_health.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"
#include "world/pedestrians/civilian_health.h"

class StoryBot : public StreetBot {
protected:
    // Close enough to a path's corner to make for the next one.
    static constexpr float CornerReach = 1.5f;
    // Turned this close to the way, the bot walks on; this close to an enemy, it fires.
    static constexpr float WalkAim = 25, FireAim = 6;
    // Where the bot stops to shoot.
    static constexpr float FightRange = 9, FlyerRange = 18, CloseRange = 5, TargetMoved = 3;

    // Holds or lets go of a key, sending only the changes.
    void Hold(const std::string& key, bool down) {
        if (down == held.contains(key)) return;
        game->Key(key.c_str(), down);
        if (down)
            held.insert(key);
        else
            held.erase(key);
    }

    void LetGoOfAll() {
        for (const std::string& key : std::set<std::string>(held)) Hold(key, false);
    }

    // Taps the first of these that a touch would reach; false when none is offered.
    bool TapAnyOf(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (Touchable(name)) {
                Tap(name);
                return true;
            }
        }
        return false;
    }

    // The crosshair's line: where the guns fire.
    static Ray Sight() { return AimLockController::instance->GetRayFromPlayerCamera(); }

    static float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

    // Degrees from the crosshair's heading to `to` as seen from `from` (the camera when not given), positive
    // to the right. The hero's way is seen from the hero: a goal within the camera's reach behind it would
    // swing round as the camera turns.
    static float YawTo(Vec3 to, std::optional<Vec3> from = {}) {
        const Ray sight = Sight();
        const Vec3 ahead = Flat(sight.direction), way = Flat(to - from.value_or(sight.origin));
        if (Length(way) < .01f || Length(ahead) < .01f) return 0;
        const float turn = ahead.x * way.z - ahead.z * way.x;
        return Degrees(std::atan2(-turn, Dot(ahead, way)));
    }

    // Degrees from the crosshair's pitch to `to`, positive up.
    static float PitchTo(Vec3 to) {
        const Ray sight = Sight();
        const Vec3 way = Normalized(to - sight.origin);
        return Degrees(std::asin(std::clamp(way.y, -1.f, 1.f)) -
                       std::asin(std::clamp(sight.direction.y, -1.f, 1.f)));
    }

    // One frame of turning the camera toward `to`: the arrow keys while it is off by more than `within`.
    void Face(Vec3 to, float within, bool pitch = false, std::optional<Vec3> from = {}) {
        const float yaw = YawTo(to, from);
        Hold("Right", yaw > within);
        Hold("Left", yaw < -within);
        const float up = pitch ? PitchTo(to) : 0;
        Hold("Up", pitch && up > within);
        Hold("Down", pitch && up < -within);
    }

    // One frame of walking to `goal` along the navigation mesh's corners.
    void StepTowards(Vec3 goal) {
        if (goal != pathGoal || pathAge++ > RepathFrames) {
            const NavPath path = Navigation::FindPath(Hero().position, goal);
            corners = path.corners;
            if (corners.empty()) corners = {goal};
            next = corners.size() > 1 ? 1 : 0;
            pathGoal = goal;
            pathAge = 0;
        }
        const Vec3 at = Hero().position;
        LetGoOfFight();
        while (next + 1 < corners.size() && Distance(Flat(at), Flat(corners[next])) < CornerReach) ++next;
        const Vec3 corner = corners[next];
        Face(corner, 4, false, at);
        // Back to a level look after a flight, whose landing leaves the camera looking down on the hero.
        Hold("Up", Sight().direction.y < -LevelSight);
        const bool onWay = std::abs(YawTo(corner, at)) < WalkAim;
        Hold("W", onWay);
        Hold("Left Shift", onWay && Distance(Flat(at), Flat(goal)) > 12);
        // A wreck or a car that the paths do not know stops the walk: the hero jumps it.
        Hold("Space", onWay && Blocked(at) && !held.contains("Space"));
        game->Step();
    }

    // Whether the hero has come less than a step's way since the last look, a second ago.
    bool Blocked(Vec3 at) {
        if (++walkFrames < Driver::FramesPerSecond) return false;
        walkFrames = 0;
        const bool stuck = Distance(Flat(at), Flat(lastStand)) < StuckStep;
        lastStand = at;
        return stuck;
    }

    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

    static bool Flying() {
        const Ref<Zorvik::RobotController> hub = FindHeroModel()->Get<Zorvik::RobotController>();
        return hub && hub->isFlying;
    }

    // One frame of going to `goal` as a player would: a short way on foot, a long one over the roofs, high
    // above the range of the street's guns, coming down on the spot.
    void StepTravelling(Vec3 goal) {
        const Vec3 at = Hero().position;
        const float away = Distance(Flat(at), Flat(goal));
        if (!Flying()) {
            if (away < FlyFrom) return StepTowards(goal);
            return StepPressing("Q");
        }
        if (away < LandWithin) return StepLanding();
        Hold("C", false);
        LetGoOfFight();
        // Straight up out of the street first, then level and on; where the climb stops short of the
        // cruising height, on from there.
        const bool rising = Climbed(at.y, +1);
        const bool topped = at.y > TowerTops || (Stalled() && at.y > StallAbove);
        const bool climbing = at.y < Cruise && !topped;
        // The rise key only reaches its button once the flying controls are up; a press that went to the
        // jump before them is let go and pressed again.
        Hold("Space", climbing && Touchable("Up") && (rising || !held.contains("Space")));
        Face({goal.x, at.y, goal.z}, 2, true);
        Hold("W", topped && std::abs(YawTo(goal)) < WalkAim);
        Hold("Left Shift", false);
        game->Step();
    }

    // One frame of coming down to the ground, and out of the air once on it.
    void StepLanding() {
        Hold("W", false);
        Hold("Space", false);
        const bool grounded = FindHeroModel()->Get<Zorvik::RobotController>()->isGrounded;
        Climbed(Hero().position.y, -1);
        Hold("C", !grounded);
        // Where the way down stops in mid-air, the flight is left to drop the rest.
        if (grounded || Stalled()) return StepPressing("Q");
        game->Step();
    }

    // Whether the height moved on the way it should since the last frame; frames that it did not are
    // counted.
    bool Climbed(float height, float way) {
        const bool moved = (height - lastHeight) * way > .01f;
        lastHeight = height;
        stillFrames = moved ? 0 : stillFrames + 1;
        return moved;
    }

    bool Stalled() const { return stillFrames > StallFrames; }

    // The fight's keys end with the fight: a held attack or fire button keeps the hero from walking on.
    void LetGoOfFight() {
        for (const char* key : {"F", "D", "R", FireBallKey, SmashKey}) Hold(key, false);
    }

    // One frame with `key` pressed, let go on the next.
    void StepPressing(const std::string& key) {
        Hold(key, !held.contains(key));
        game->Step();
    }

    // The nearest enemy of the quest that still stands.
    static Ref<Object> NearestEnemy() {
        const GameManager& manager = *GameManager::Instance;
        if (!manager.CurrentQuestData) return {};
        Ref<Object> nearest;
        const Vec3 at = Hero().position;
        for (const Ref<Object>& enemy : manager.CurrentQuestData->Enemies_clone) {
            if (!enemy || !enemy->IsActive()) continue;
            if (!nearest || Distance(at, enemy->Position()) < Distance(at, nearest->Position()))
                nearest = enemy;
        }
        return nearest;
    }

    // Machines shrug off bullets; a fire ball's burst finds them.
    static bool BulletProof(const Object& enemy) {
        return enemy.Get<BotRobotHealth>() || enemy.Get<FlyingTankHealth>();
    }

    // One frame of fighting: into range, facing the enemy, and a gun fired at it or fire balls thrown. The
    // range closes the longer one enemy stands, so that a car or a corner in the line of fire is walked
    // round.
    void StepFighting(const Object& foe) {
        const Vec3 enemy = foe.Position();
        if (Distance(enemy, target) > TargetMoved) targetFrames = 0;
        target = enemy;
        ++targetFrames;
        const bool throwing = BulletProof(foe);
        if (!throwing && !Armed()) {
            Arm();
            return;
        }
        // What hovers above is fought from farther off, where the camera need not look steeply up at it.
        const float reach = enemy.y > Hero().position.y + CloseRange ? FlyerRange : FightRange;
        const float range = std::max(CloseRange, reach - targetFrames / float(Driver::FramesPerSecond) / 2);
        if (Distance(Flat(Hero().position), Flat(enemy)) > range) {
            StepTowards(enemy);
            return;
        }
        Hold("W", false);
        Hold("Left Shift", false);
        // Now and then a step aside, out of the way of whatever stands in the line of fire.
        Hold("D", targetFrames % SidestepEvery > SidestepEvery - SidestepFrames);
        Face(enemy + Vec3(0, 1, 0), 1, true);
        const bool aimed = std::abs(YawTo(enemy)) < FireAim;
        Hold("F", !throwing && aimed);
        if (throwing) {
            PressInFan(FireBall, FireBallKey, aimed);
        } else if (Distance(Hero().position, enemy) < SmashReach) {
            // The ground smash fells all that stand round the hero.
            PressInFan(Smash, SmashKey, true);
        }
        game->Step();
    }

    // Presses an attack's key while its button is live, opening the attacks' fan first. While an attack
    // lasts its button stays in the fan, not to be pressed.
    void PressInFan(const char* button, const char* key, bool now) {
        const bool open = std::ranges::any_of(game->SeenWidgets(), [&](const Driver::SeenWidget& widget) {
            return widget.path.ends_with(std::string("/") + button);
        });
        Hold("R", !open && !held.contains("R"));
        Hold(key, open && now && Touchable(button) && !held.contains(key));
    }

    // X opens the weapon screen, where the rifle's slot puts it in hand and closes the screen. Both in one
    // go: while the screen is open the stick cannot be reached, and a frame that finds no stick only waits.
    void Arm() {
        Stroke("X");
        if (WaitUntil([&] { return Touchable(GunSlot).has_value(); }, 1s)) Tap(GunSlot);
    }

    // The assault rifle: quick enough to drop a soldier before his friends have worn the hero down.
    static bool Armed() {
        const auto inventory = FindHeroModel()->Get<Zorvik::CharacterInventory>();
        return !inventory || (inventory->currentWeapon && inventory->currentWeapon->weaponIdShop == Gun);
    }

    // The nearest of the city's enemies that is up and fighting within `reach`: roaming soldiers and police
    // shoot at the hero on the way.
    static Ref<Object> NearestThreat(float reach) {
        Ref<Object> nearest;
        const Vec3 at = Hero().position;
        const auto consider = [&](Object& enemy) {
            const float away = Distance(at, enemy.Position());
            if (away > reach) return;
            if (!nearest || away < Distance(at, nearest->Position())) nearest = enemy;
        };
        for (const Ref<EnemyHealth>& enemy : FindAllComponents<EnemyHealth>()) {
            if (!enemy->Dead && enemy->IsEnabled() && enemy->Self().IsActive()) consider(enemy->Self());
        }
        // Passers-by of the gangs draw guns too.
        for (const Ref<CivilianHealth>& walker : FindAllComponents<CivilianHealth>()) {
            const Ref<EnemyAIPre> gun = walker->Self().Get<EnemyAIPre>();
            if (!walker->IsDead && gun && gun->IsEnabled() && walker->Self().IsActive())
                consider(walker->Self());
        }
        return nearest;
    }

    // The nearest food stand that is ready to serve, of those that the bot has not given up on.
    std::optional<Vec3> NearestFood() const {
        std::optional<Vec3> nearest;
        const Vec3 at = Hero().position;
        for (const Ref<FoodStallTrigger>& stand : FindAllComponents<FoodStallTrigger>()) {
            if (stand->Once || !stand->Self().IsActive()) continue;
            const Vec3 there = stand->Self().Position();
            if (std::ranges::find(foodOutOfReach, there) != foodOutOfReach.end()) continue;
            if (!nearest || Distance(at, there) < Distance(at, *nearest)) nearest = there;
        }
        return nearest;
    }

    // One frame on the way to a food stand. A stand that the bot has come no nearer to for a while is one
    // that the way round the street's obstacles misses: it goes to another.
    void StepToFood(Vec3 food) {
        const float away = Distance(Flat(Hero().position), Flat(food));
        if (food != foodGoal || away < foodNearest - 1) {
            foodGoal = food;
            foodNearest = away;
            foodFrames = 0;
        }
        if (++foodFrames > FoodPatience * Driver::FramesPerSecond) foodOutOfReach.push_back(food);
        StepTravelling(food);
    }

    // The first visit's guide to buying a gun, while its words are on the screen: at each step the one
    // control that a touch reaches, after the words have been read. Its wait after the purchase passes
    // with nothing pressed.
    bool FollowGunGuide() {
        const bool guiding = std::ranges::any_of(game->SeenWidgets(), [](const Driver::SeenWidget& widget) {
            return widget.path.find("GunGuide") != std::string::npos;
        });
        if (!guiding) return false;
        for (const char* name : {"ShopBtn", "Category1", "Item1", "BuyButton", "BackButton", "GuideNext"}) {
            if (!Touchable(name)) continue;
            if (++guideReading < Driver::FramesPerSecond) break;
            guideReading = 0;
            Tap(name);
            return true;
        }
        game->Step();
        return true;
    }

    // The panther's arrival after the second quest: its scene skipped for free, then its guide, each step
    // read before its control is pressed. The guide's controls are the usual ones too, so only while it
    // runs are they its steps.
    bool PassPantherGuide() {
        if (!UnlockNewCharacter::instanc || !UnlockNewCharacter::instanc->InProgress()) return false;
        LetGoOfAll();
        if (TapAnyOf({"SkipPantherFree"})) return true;
        for (const char* name : {"Forms", "Panther", "Attack", "PantherNext"}) {
            if (!Touchable(name)) continue;
            if (++pantherReading < Driver::FramesPerSecond) {
                game->Step();
                return true;
            }
            pantherReading = 0;
            Tap(name);
            return true;
        }
        game->Step();
        return true;
    }

    // Reach of the city's enemies that the bot fights beside a quest's own; beyond it, it leaves them be.
    static constexpr float ThreatReach = 20;
    static constexpr int HungryHealth = 900, PackHealth = 850;
    static constexpr float PackReach = 30;

    // One frame of play once no screen is in the way: a fallen enemy's health pack picked up while it is
    // near, then the fight, a food stand between quests, and the quest's goal.
    void PlayTheCity() {
        if (Scenes::CurrentName() == scene_names::SecretMode) return PlayTheSecretMode();
        if (!Touchable("Horizontal") || !FindHero()) {
            LetGoOfAll();
            game->Step();
            return;
        }
        const GameManager& manager = *GameManager::Instance;
        const Vec3 at = Hero().position;
        if (manager.HealthPickUpActive && manager.HealthPickUpObject && manager.Health < PackHealth &&
            Distance(manager.HealthPickUpObject->Position(), at) < PackReach)
            return StepTowards(manager.HealthPickUpObject->Position());
        if (manager.isQuestStartAtEnemyLocation) {
            // Whoever of the city joins the fight nearer than the quest's own is shot first, on the ground.
            const Ref<Object> enemy = NearestEnemy(), threat = NearestThreat(ThreatReach);
            const Ref<Object> foe =
                threat && (!enemy || Distance(threat->Position(), at) < Distance(enemy->Position(), at))
                    ? threat
                    : enemy;
            if (foe) return Flying() ? StepLanding() : StepFighting(*foe);
        }
        // Between quests the bot keeps out of the street's fights and tops up at a food stand.
        if (manager.Health < HungryHealth && !manager.OnQuest) {
            if (const auto food = NearestFood()) return StepToFood(*food);
        }
        for (const Ref<Object>& goal :
             {manager.CollectibleItem, manager.QuestDeliveryObject, manager.QuestObject}) {
            if (manager.OnQuest && goal && goal->IsActive()) return StepTravelling(goal->Position());
        }
        LetGoOfAll();
        game->Step();
    }

    std::set<std::string> held;

private:
    // Long enough for the whole street; a bot that loses it takes the failed screen's way to the city.
    static constexpr Duration StreetTime = 6min;

    // The play-time countdown may run out between quests and take the player into the secret mode: the
    // street is fought by touch, and the way back to the city taken, won or lost.
    void PlayTheSecretMode() {
        LetGoOfAll();
        StreetBot::ForgetTheControls();
        if (StreetBot::PlayTheStreet(StreetTime)) return;
        StreetBot::LetGoOfAll();
        ASSERT_TRUE(WaitUntil([&] { return Touchable("LoadMainGamePlay").has_value(); }, 10s));
        Tap("LoadMainGamePlay");
        ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == scene_names::GamePlayMain; }, 30s));
    }

    static constexpr int FoodPatience = 20;
    int guideReading = 0;
    int pantherReading = 0;
    std::vector<Vec3> foodOutOfReach;
    Vec3 foodGoal{1e9f, 0, 0};
    float foodNearest = 0;
    int foodFrames = 0;
    static constexpr int RepathFrames = 60, StallFrames = 2 * Driver::FramesPerSecond;
    static constexpr float StuckStep = 1;
    static constexpr float LevelSight = .4f;
    // Farther than this the bot flies; it cruises above the tallest towers and lands this near the goal.
    static constexpr float FlyFrom = 60, Cruise = 110, TowerTops = 100, StallAbove = 90, LandWithin = 9;
    static constexpr const char *Gun = "R0", *GunSlot = "RifleSlot";
    static constexpr const char *FireBall = "FireThrow", *FireBallKey = "5", *Smash = "RodeSmash",
                                *SmashKey = "2";
    // Well within the smash's reach.
    static constexpr float SmashReach = 10;
    static constexpr int SidestepEvery = 180, SidestepFrames = 40;
    std::vector<Vec3> corners;
    Vec3 target{};
    int targetFrames = 0;
    size_t next = 0;
    Vec3 pathGoal{1e9f, 0, 0};
    int pathAge = 0;
    float lastHeight = 0;
    Vec3 lastStand{};
    int walkFrames = 0;
    int stillFrames = 0;
};
