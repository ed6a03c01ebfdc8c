// A player's thumbs for the night street. The bot sees what a player sees, the hero, the gang and what lies
// on the road, where they stand, and acts only through the on-screen controls, touched at their centres:
// the stick walks it along the street towards the nearest of the gang and lines it up in depth, and the
// buttons fight. It chains punches, stamps on one that lies at its feet, guards a swing from the front and
// jumps out of one from behind or from between two of them, jump-kicks one that stands off, throws the
// special weapon whenever it is back, breaks the crates for the health in them, takes the bat, and walks on
// when the hand points. Through the boss's film and the end of the street it keeps its hands off, but for
// closing an advert.
//
//     EnterTheStreet();
//     EXPECT_TRUE(PlayTheStreet(240s));
//
// STREET_BOT_TRACE set writes, once a second, where everyone stands and what they do.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "gameplay/secret_mode/flow/enemy_wave_system.h"
#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "gameplay/secret_mode/flow/secret_mode_controller.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/support/breakable_object.h"
#include "gameplay/secret_mode/support/pickups.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "platform/scene/find.h"
#include "support/game_test.h"

class StreetBot : public GameTest {
protected:
    using UNITSTATE = secret_mode::UNITSTATE;

    // The street plays the same way every time from one seed.
    static constexpr uint64_t Seed = 7;
    // A punch lands this far ahead, and this far off the hero's line in depth.
    static constexpr float Reach = 1.25f, DepthReach = .45f;
    // Closer than this the bot steps back to have room to swing.
    static constexpr float Crowded = .55f;
    // One of the gang this close on either side along the street has the hero caught between them.
    static constexpr float FlankReach = 2.2f;
    // Further than this it runs.
    static constexpr float RunFrom = 6;
    // A thrown weapon is worth throwing at one this far ahead.
    static constexpr float ThrowFrom = .8f, ThrowTo = 9;
    // Now and then a jump kick at one this far ahead.
    static constexpr float JumpKickFrom = 2.5f;
    // Hits taken within the window that make it guard, and how long it guards.
    static constexpr int HitsToGuard = 2;
    static constexpr double GuardWindow = 1.5, GuardFor = .6;
    // Below this share of its health it goes for a pack that lies near.
    static constexpr float Hurt = .6f;
    // What a first-aid case gives back, about.
    static constexpr int HealthInAPack = 6;
    // A pick-up off the way further than this is left.
    static constexpr float DetourFor = 8;
    // Seconds after which a pick-up that the hero cannot reach is left.
    static constexpr double GiveUpAfter = 6;
    // How often the bot looks and decides, in frames.
    static constexpr int FramesPerLook = 4;

    // Into the street straight from the command line, as a returning player, on the bot's seed.
    void EnterTheStreet(Options options = {}) {
        options.scene = "secretMode";
        if (options.seed == 0) options.seed = Seed;
        Launch(options);
        ForgetTheControls();
        if (const Ref<Object> hero = TheHero()) middleZ = hero->Position().z;
    }

    // --- What the bot sees.

    static Ref<Object> TheHero() { return FindWithTag("Player"); }
    static Ref<secret_mode::PlayerCombat> HeroCombat() {
        const Ref<Object> hero = TheHero();
        return hero ? hero->Get<secret_mode::PlayerCombat>() : nullptr;
    }
    static Ref<secret_mode::HealthSystem> HeroHealth() {
        const Ref<Object> hero = TheHero();
        return hero ? hero->Get<secret_mode::HealthSystem>() : nullptr;
    }

    static UNITSTATE StateOf(const Object& fighter) {
        if (const auto state = fighter.Get<secret_mode::UnitState>()) return state->currentState;
        if (const auto enemy = fighter.Get<secret_mode::EnemyActions>()) return enemy->enemyState;
        return UNITSTATE::IDLE;
    }

    static bool IsDead(const Object& enemy) {
        const auto actions = enemy.Get<secret_mode::EnemyActions>();
        return !actions || actions->isDead || StateOf(enemy) == UNITSTATE::DEATH;
    }

    static bool LiesDown(const Object& enemy) {
        const UNITSTATE state = StateOf(enemy);
        return state == UNITSTATE::KNOCKDOWNGROUNDED || state == UNITSTATE::GROUNDHIT;
    }

    // The gang that is out on the street and not yet beaten.
    static std::vector<Ref<Object>> Gang() {
        std::vector<Ref<Object>> standing;
        for (const Ref<Object>& enemy : FindAllWithTag("Enemy")) {
            if (!IsDead(*enemy)) standing.push_back(enemy);
        }
        return standing;
    }

    static bool IsTheBoss(const Object& enemy) {
        const auto scene = secret_mode::ScrectModCutScenSys::Instance;
        return scene && scene->EnemyBoss && enemy.IsWithin(*scene->EnemyBoss);
    }

    // How far the bot reckons one is: depth counts double, since it has to line up in it too.
    static float Away(Vec3 from, Vec3 to) { return std::abs(to.x - from.x) + 2 * std::abs(to.z - from.z); }

    static Ref<Object> Nearest(const std::vector<Ref<Object>>& among, Vec3 from) {
        Ref<Object> nearest;
        for (const Ref<Object>& each : among) {
            if (!nearest || Away(from, each->Position()) < Away(from, nearest->Position())) nearest = each;
        }
        return nearest;
    }

    // Whatever lies on the road for the hero to pick up with a punch: the bat.
    static std::vector<Ref<Object>> Weapons() { return Lying<secret_mode::WeaponPickup>(); }
    // Health heals whoever walks over it.
    static std::vector<Ref<Object>> HealthPacks() { return Lying<secret_mode::HealthPickup>(); }
    // Crates and barrels; a crate may hold health.
    static std::vector<Ref<Object>> Crates() {
        std::vector<Ref<Object>> crates;
        for (const Ref<Object>& each : Lying<secret_mode::BreakableObject>()) {
            if (each->Name().find("Crate") != std::string::npos) crates.push_back(each);
        }
        return crates;
    }

    // Whether the play screens are up: the boss's film and the end of the level take them away.
    bool ControlsUp() { return At("Punch").has_value(); }

    // Whether the hand points the hero on.
    static bool HandPoints() {
        const Ref<secret_mode::HandPointer> hand = FindComponent<secret_mode::HandPointer>();
        return hand && hand->HandActive;
    }

    // --- The bot's thumbs.

    // The stick's tilt, -1..1 on each axis with y up, as the player's left thumb holds it; nothing lets go.
    void Tilt(Vec2 tilt) {
        const auto centre = stickCentre ? stickCentre : At("Joystick");
        if (!centre) return;
        stickCentre = centre;
        const bool wanted = Length(tilt) > .05f;
        if (!wanted) {
            if (stickDown) game->Touch(StickFinger, TouchPhase::Up, *centre + stickAt);
            stickDown = false;
            return;
        }
        const Vec2 at = Vec2(tilt.x, -tilt.y) * StickPixels;
        if (!stickDown)
            game->Touch(StickFinger, TouchPhase::Down, *centre);
        else if (Distance(at, stickAt) < 1)
            return;
        game->Touch(StickFinger, TouchPhase::Move, *centre + at);
        stickAt = at;
        stickDown = true;
    }

    // A press of an action button that the next look lets go of. False when it cannot be touched.
    bool Press(const std::string& button) {
        const auto centre = At(button);
        if (!centre) return false;
        game->Touch(ButtonFinger, TouchPhase::Down, *centre);
        pressed = *centre;
        presses[button]++;
        return true;
    }

    void LetGoOfTheButton() {
        if (!pressed) return;
        game->Touch(ButtonFinger, TouchPhase::Up, *pressed);
        pressed.reset();
    }

    // The guard is held by a third finger.
    void Guard(bool on) {
        if (on == guarding.has_value()) return;
        if (on) {
            const auto centre = At("Defend");
            if (!centre) return;
            game->Touch(GuardFinger, TouchPhase::Down, *centre);
            guarding = *centre;
            presses["Defend"]++;
        } else {
            game->Touch(GuardFinger, TouchPhase::Up, *guarding);
            guarding.reset();
        }
    }

    void LetGoOfAll() {
        Tilt({});
        LetGoOfTheButton();
        Guard(false);
    }

    // After the screens have changed under the thumbs: nothing is held and the stick is found again.
    void ForgetTheControls() {
        stickCentre.reset();
        stickDown = false;
        pressed.reset();
        guarding.reset();
    }

    // --- Play.

    // Plays on until the street is won and the city is up, or the time runs out, or the hero falls and the
    // failed screen comes. True when it is back in the city.
    bool PlayTheStreet(Duration limit) {
        for (int frames = 0; frames < Frames(limit);) {
            if (Scenes::CurrentName() == "GamePlayMain") break;
            if (Scenes::CurrentName() != "secretMode") {
                if (At("CloseAdvert")) Tap("CloseAdvert", ButtonFinger);
                game->Step();
                ++frames;
                continue;
            }
            Look();
            if (std::getenv("STREET_BOT_TRACE") && frames % 60 == 0) Trace();
            game->Step(FramesPerLook);
            frames += FramesPerLook;
            if (HeroFell()) break;
        }
        LetGoOfAll();
        if (std::getenv("STREET_BOT_TRACE")) {
            for (const std::string& event : events) std::fprintf(stderr, "%s ", event.c_str());
            std::fprintf(stderr, "\npresses:");
            for (const auto& [button, count] : presses) std::fprintf(stderr, " %s %d", button.c_str(), count);
            std::fprintf(stderr, "\n");
        }
        return WaitUntil([] { return Scenes::CurrentName() == "GamePlayMain"; }, 10s);
    }

    // One look at the street and what the thumbs do about it.
    void Look() {
        CollectEvents();
        LetGoOfTheButton();
        if (!ControlsUp()) {
            // The boss's film, or the end of the level, where an advert may come and is closed.
            LetGoOfAll();
            ForgetTheControls();
            if (At("CloseAdvert")) Tap("CloseAdvert", ButtonFinger);
            return;
        }
        const Ref<Object> hero = TheHero();
        const Ref<secret_mode::PlayerCombat> combat = HeroCombat();
        if (!hero || !combat) return LetGoOfAll();
        NoteTheHits();
        Watch();
        // In the air the stick keeps the jump's way.
        if (const UNITSTATE state = StateOf(*hero);
            state == UNITSTATE::JUMPING || state == UNITSTATE::JUMPKICK)
            return Tilt(airTilt);

        const Vec3 at = hero->Position();
        const std::vector<Ref<Object>> gang = Gang();
        const Ref<Object> foe = Nearest(gang, at);
        if (const Ref<Object> item = WorthPickingUp(at, foe)) return GoFor(*item, *combat);
        if (!foe) return WalkOn();

        const Vec3 to = foe->Position() - at;
        const float dx = std::abs(to.x), dz = std::abs(to.z);
        const bool facing = secret_mode::Sign(combat->currentDirection) == (to.x > 0 ? 1 : -1);
        const bool close = dx < Reach + .6f && dz < 1;

        // Swings at the hero while it stands: one from the front is guarded, one from behind is jumped out
        // of, up where no blow reaches, kicking the one ahead. Each swing is answered once; the blows in
        // between are the hero's. A hail of blows is guarded too; never against one that lies down.
        bool fromTheFront = false, fromBehind = false;
        if (!Swinging(*hero)) {
            for (const Ref<Object>& each : gang) {
                const Vec3 way = each->Position() - at;
                const float swing = each->Get<secret_mode::EnemyActions>()->lastAttackTime;
                if (std::abs(way.x) > Reach + .6f || std::abs(way.z) > 1 ||
                    StateOf(*each) != UNITSTATE::ATTACK || answered[each.Ptr()] == swing)
                    continue;
                answered[each.Ptr()] = swing;
                (secret_mode::Sign(combat->currentDirection) == (way.x > 0 ? 1 : -1) ? fromTheFront
                                                                                     : fromBehind) = true;
            }
        }
        if (fromBehind && CanJump(*hero))
            return JumpKick(-static_cast<float>(secret_mode::Sign(combat->currentDirection)));
        if (guardUntil > Now() || fromTheFront || (facing && close && !LiesDown(*foe) && ThickAndFast())) {
            if (guardUntil <= Now()) {
                guardUntil = Now() + GuardFor;
                hitsTaken.clear();
            }
            Tilt({});
            Guard(true);
            return;
        }
        Guard(false);

        // Caught between two of them: over the side with fewer, in a jump, where no blow reaches the hero.
        if (const float over = WayOutOfAFlank(*hero, gang); over != 0) return JumpOver(over);

        // The special weapon flies along the street at whoever stands in its way.
        if (facing && dx > ThrowFrom && dx < ThrowTo && dz < DepthReach && Press("BatRangBtn"))
            return Tilt({});

        // Line up in depth first, then close in along the street.
        if (dz > DepthReach || dx > Reach) {
            if (dx > JumpKickFrom && dx < JumpKickFrom + 1 && dz < DepthReach && facing &&
                ++jumpKickEvery % 4 == 0)
                return JumpKick(StickAlong(to.x));
            const float along = dx > Reach ? StickAlong(to.x) : 0;
            const float across = dz > DepthReach * .5f ? StickAcross(to.z) : 0;
            if (dx > RunFrom && dz < DepthReach && StateOf(*hero) == UNITSTATE::WALK) Press("Run");
            return Walk({along, across});
        }
        if (dx < Crowded) return Tilt({-StickAlong(to.x), 0});
        // Turned the wrong way: a nudge towards it turns the hero.
        if (!facing) return Tilt({StickAlong(to.x) * .3f, 0});
        Tilt({});
        // One in the air cannot be hit: wait for it to land.
        if (StateOf(*foe) == UNITSTATE::KNOCKDOWN) return;
        // One lying at the feet is stamped on; the standing ones get the combo, and now and then a kick.
        Press(LiesDown(*foe) || ++blows % 4 == 0 ? "Kick" : "Punch");
    }

    void Trace() {
        const Ref<Object> hero = TheHero();
        std::string line = fmt::format("{:.1f}s", Time::Now());
        if (hero) {
            line +=
                fmt::format(" hero {:.1f},{:.2f},{:.1f} {} hp {}", hero->Position().x, hero->Position().y,
                            hero->Position().z, static_cast<int>(StateOf(*hero)), HeroHealth()->CurrentHp);
        }
        for (const Ref<Object>& enemy : FindAllWithTag("Enemy")) {
            line += fmt::format(" | {:.1f},{:.1f} {}", enemy->Position().x, enemy->Position().z,
                                static_cast<int>(StateOf(*enemy)));
        }
        if (const auto waves = secret_mode::EnemyWaveSystem::Instance)
            line += fmt::format(" wave {}", waves->currentWave);
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    // --- Pictures.

    // When set, the bot keeps a picture of the moments that show the fight.
    std::optional<std::filesystem::path> pictures;
    std::set<std::string> pictured;
    // The moments that have come up, pictured or not.
    std::set<std::string> seen;
    std::map<std::string, int> momentLooks;

    void Picture(const std::string& name) {
        seen.insert(name);
        if (!pictures || pictured.contains(name)) return;
        pictured.insert(name);
        try {
            std::filesystem::create_directories(*pictures);
            SavePng(game->Draw().picture, *pictures / (name + ".png"));
        } catch (const std::exception&) {
            // No GL here: the play is what is tested.
        }
    }

    // What moved the hero into a state at least once, and how often each button was pressed.
    std::set<UNITSTATE> heroStates;
    std::map<std::string, int> presses;
    int hitsCounted = 0;

private:
    static constexpr int StickFinger = 0, ButtonFinger = 1, GuardFinger = 2;
    static constexpr float StickPixels = 70;

    static int Frames(Duration time) { return static_cast<int>(time.count() * Driver::FramesPerSecond); }
    static double Now() { return Time::Now(); }

    // The stick's x walks the hero towards smaller x, and its y away from the camera, towards smaller z.
    static float StickAlong(float dx) { return dx < 0 ? 1.f : -1.f; }
    static float StickAcross(float dz) { return dz < 0 ? 1.f : -1.f; }

    template <class T>
    static std::vector<Ref<Object>> Lying() {
        std::vector<Ref<Object>> lying;
        for (const Ref<T>& each : FindAllComponents<T>()) lying.push_back(each->Self());
        return lying;
    }

    std::optional<Vec2> At(const std::string& name) {
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.touchable && (widget.path == name || widget.path.ends_with("/" + name)))
                return widget.center;
        }
        return {};
    }

    void NoteTheHits() {
        const Ref<secret_mode::HealthSystem> health = HeroHealth();
        if (!health) return;
        if (lastHp && health->CurrentHp < *lastHp) {
            hitsTaken.push_back(Now());
            ++hitsCounted;
        }
        lastHp = health->CurrentHp;
        while (!hitsTaken.empty() && hitsTaken.front() < Now() - GuardWindow) hitsTaken.pop_front();
    }

    bool ThickAndFast() const { return static_cast<int>(hitsTaken.size()) >= HitsToGuard; }

    bool HeroFell() {
        const Ref<secret_mode::HealthSystem> health = HeroHealth();
        return health && health->isDead() && !At("Punch") && At("RestartGame");
    }

    // The moments worth a picture, each taken a few looks after it began, when it shows best: a combo's
    // third blow, one of the gang in the air, the hero's blows at the boss, and the hand.
    void Watch() {
        const Ref<secret_mode::PlayerCombat> combat = HeroCombat();
        const UNITSTATE state = StateOf(*TheHero());
        heroStates.insert(state);
        bool inTheAir = false, bossUp = false;
        for (const Ref<Object>& enemy : FindAllWithTag("Enemy")) {
            const float apart = std::abs(enemy->Position().x - TheHero()->Position().x);
            inTheAir = inTheAir || (StateOf(*enemy) == UNITSTATE::KNOCKDOWN && apart < 3);
            bossUp = bossUp || (IsTheBoss(*enemy) && !IsDead(*enemy) && apart < 2.5f);
        }
        Moment("combo", state == UNITSTATE::PUNCH && combat->attackNum >= 2, 2);
        Moment("knock-down", inTheAir, 3);
        Moment("boss", bossUp && Swinging(*TheHero()), 2);
        Moment("walk-on", HandPoints(), 24);
    }

    // A picture of `name` once `now` has held for `looks` looks in a row.
    void Moment(const std::string& name, bool now, int looks) {
        int& held = momentLooks[name];
        held = now ? held + 1 : 0;
        if (held >= looks) Picture(name);
    }

    std::vector<Ref<Object>> NotGivenUp(std::vector<Ref<Object>> all) const {
        std::erase_if(all, [&](const Ref<Object>& each) { return givenUp.contains(each.Ptr()); });
        return all;
    }

    // What is worth a detour now: health when hurt, and between the waves a little less hurt; the crates,
    // which may hold it, between the waves, or when hurt; and the bat while the hands are empty. Nothing
    // with one of the gang at the hero's throat.
    Ref<Object> WorthPickingUp(Vec3 at, const Ref<Object>& foe) const {
        if (foe && Away(at, foe->Position()) < 3) return nullptr;
        const auto near = [&](const std::vector<Ref<Object>>& among) -> Ref<Object> {
            const Ref<Object> nearest = Nearest(NotGivenUp(among), at);
            return nearest && Away(at, nearest->Position()) < DetourFor ? nearest : nullptr;
        };
        const Ref<secret_mode::HealthSystem> health = HeroHealth();
        const Ref<secret_mode::PlayerCombat> combat = HeroCombat();
        const bool hurt = health->CurrentHp < Hurt * health->MaxHp;
        const bool scratched = health->CurrentHp < health->MaxHp - HealthInAPack;
        if (hurt || (!foe && scratched)) {
            if (const Ref<Object> pack = near(HealthPacks())) return pack;
        }
        if (hurt || !foe) {
            if (const Ref<Object> crate = near(Crates())) return crate;
        }
        if (!combat->hasWeapon && combat->GetCurrentWeapon().weaponName.empty()) {
            if (const Ref<Object> bat = near(Weapons())) return bat;
        }
        return nullptr;
    }

    void GoFor(const Object& item, const secret_mode::PlayerCombat& combat) {
        Guard(false);
        if (&item != goingFor) {
            goingFor = &item;
            goingForSince = Now();
        } else if (Now() - goingForSince > GiveUpAfter) {
            // Out of reach: left where it lies.
            givenUp.insert(&item);
        }
        const Vec3 to = item.Position() - TheHero()->Position();
        const float dx = std::abs(to.x), dz = std::abs(to.z);
        if (item.Get<secret_mode::BreakableObject>()) {
            // Broken open with punches, as one of the gang is; a blow reaches a metre either side in depth.
            const bool facing = secret_mode::Sign(combat.currentDirection) == (to.x > 0 ? 1 : -1);
            if (dz > .8f || dx > Reach)
                return Walk({dx > Reach ? StickAlong(to.x) : 0, dz > .8f ? StickAcross(to.z) : 0});
            if (dx < .3f) return Tilt({-StickAlong(to.x), 0});
            if (!facing) return Tilt({StickAlong(to.x) * .3f, 0});
            Tilt({});
            Press("Punch");
            return;
        }
        if (combat.itemInRange) {
            // In reach: a punch picks it up.
            Tilt({});
            Press("Punch");
            return;
        }
        Walk({dx > .3f ? StickAlong(to.x) : 0, dz > .3f ? StickAcross(to.z) : 0});
    }

    // On along the street, at a run, to the next wave's area.
    void WalkOn() {
        Guard(false);
        if (StateOf(*TheHero()) == UNITSTATE::WALK) Press("Run");
        Walk({1, 0});
    }

    // A tilt of the stick that goes round what stands in the way: a crate or a barrel ahead is broken with
    // punches, and where the hero makes no way for a while it steps aside in depth.
    void Walk(Vec2 tilt) {
        const Vec3 at = TheHero()->Position();
        const float way = -tilt.x;
        if (const Ref<Object> prop = way != 0 ? PropAhead(at, way) : nullptr) {
            const bool facing = secret_mode::Sign(HeroCombat()->currentDirection) == (way > 0 ? 1 : -1);
            if (facing && std::abs(prop->Position().x - at.x) < Reach) {
                Tilt({});
                Press("Punch");
                return;
            }
            Tilt({tilt.x, 0});
            return;
        }
        const bool stuck = tilt.x != 0 && std::abs(at.x - walkedFrom.x) < .02f;
        walkedFrom = at;
        stuckLooks = stuck ? stuckLooks + 1 : 0;
        if (stuckLooks > 6) {
            // Aside, towards the middle of the road.
            sideStepUntil = Now() + .5;
            sideStep = at.z < middleZ ? -1.f : 1.f;
            stuckLooks = 0;
        }
        if (sideStepUntil > Now()) tilt.y = sideStep;
        Tilt(tilt);
    }

    // The crate or barrel that the hero would walk into going `way` along x (positive for larger x).
    static Ref<Object> PropAhead(Vec3 at, float way) {
        Ref<Object> nearest;
        float best = 1e9f;
        for (const Ref<secret_mode::BreakableObject>& prop :
             FindAllComponents<secret_mode::BreakableObject>()) {
            const Vec3 p = prop->Self().Position();
            const float ahead = (p.x - at.x) * (way > 0 ? 1 : -1);
            if (ahead > 0 && ahead < 1.6f && std::abs(p.z - at.z) < .9f && ahead < best) {
                best = ahead;
                nearest = prop->Self();
            }
        }
        return nearest;
    }

    // Whether the hero is in the middle of a blow of its own.
    static bool Swinging(const Object& hero) {
        switch (StateOf(hero)) {
            case UNITSTATE::PUNCH:
            case UNITSTATE::KICK:
            case UNITSTATE::ATTACK:
            case UNITSTATE::JUMPKICK:
            case UNITSTATE::GROUNDPUNCH:
            case UNITSTATE::GROUNDKICK:
            case UNITSTATE::USEWEAPON: return true;
            default: return false;
        }
    }

    // The stick's x for a jump out of a flank: towards the side with fewer of the gang close by, or 0 when
    // the hero is not caught between them or cannot jump now.
    static bool CanJump(const Object& hero) {
        const UNITSTATE state = StateOf(hero);
        return state == UNITSTATE::IDLE || state == UNITSTATE::WALK || state == UNITSTATE::RUN ||
               state == UNITSTATE::DEFEND;
    }

    static float WayOutOfAFlank(const Object& hero, const std::vector<Ref<Object>>& gang) {
        if (!CanJump(hero)) return 0;
        int larger = 0, smaller = 0;
        for (const Ref<Object>& each : gang) {
            const Vec3 to = each->Position() - hero.Position();
            if (std::abs(to.x) > FlankReach || std::abs(to.z) > 1.2f || LiesDown(*each)) continue;
            (to.x > 0 ? larger : smaller)++;
        }
        if (larger == 0 || smaller == 0) return 0;
        return larger < smaller ? StickAlong(1) : StickAlong(-1);
    }

    void JumpOver(float along) {
        Guard(false);
        airTilt = {along, 0};
        Tilt(airTilt);
        Press("Jump");
    }

    // Up, and the kick at the top, flying at the one ahead.
    void JumpKick(float along) {
        Guard(false);
        airTilt = {along, 0};
        Tilt(airTilt);
        Press("Jump");
        game->Step(12);
        LetGoOfTheButton();
        game->Step(2);
        Press("Kick");
    }

    const Object* goingFor = nullptr;
    double goingForSince = 0;
    std::set<const Object*> givenUp;
    double guardUntil = 0;
    Vec2 airTilt;
    // The swing of each of the gang that the bot has answered, by when it began.
    std::map<const Object*, float> answered;
    Vec3 walkedFrom;
    int stuckLooks = 0;
    double sideStepUntil = 0;
    float sideStep = 0;
    // The middle of the road in depth, where a side step heads.
    float middleZ = 0;
    std::deque<double> hitsTaken;
    std::optional<int> lastHp;
    int blows = 0;
    int jumpKickEvery = 0;

    std::optional<Vec2> stickCentre;
    Vec2 stickAt;
    bool stickDown = false;
    std::optional<Vec2> pressed;
    std::optional<Vec2> guarding;
};
