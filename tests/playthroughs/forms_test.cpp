// Every form of the hero in the city, as a player reaches and plays it: entered from the fan of forms or
// taken over where it stands, driven 50 m and turned by its own controls, its attack tried on a soldier, and
// left for the robot again. At each change there is one rig, one player camera and one set of controls, and
// the view, the map, the aim and the enemies are on the new form.
//
// FORMS_PICTURES names a folder for a picture of each form in motion.
#include <algorithm>
#include <cmath>

#include "character/forms/transformation_animation_manager.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/robot_form/custom_robot_attacks.h"
#include "content/population/foes_foot.h"
#include "content/scenes/city/city_forms.h"
#include "core/layers.h"
#include "gameplay/hud/game_ui.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "support/sheets.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/enemy_range_ai.h"

namespace {

using Seconds = std::chrono::duration<double>;

// Where play starts, from the fan, or by walking up to it where it stands parked and taking it over.
enum class Entry { AtStart, Fan, TakeOver };

struct FormPlay {
    const char* name;
    Players form;
    Entry entry = Entry::Fan;
    // What is taken over.
    const char* parked = nullptr;
    // Held first, to take off.
    Seconds climb = 0s;
    // Held to travel; the turn is held with it.
    const char* travel = "W";
    const char* turn = "D";
    Seconds turnHold = 1s;
    float leastTurn = 25;
    // Held to attack a soldier this far ahead; a ram attacks by travelling on.
    const char* attack = "F";
    Seconds attackHold = .2s;
    float soldierAhead = 2.5f;
    bool ram = false;
};

const FormPlay Plays[] = {
    {.name = "Robot",
     .form = Players::Robot,
     .entry = Entry::AtStart,
     .attackHold = 1.5s,
     .soldierAhead = 1.3f},
    {.name = "JetRobot",
     .form = Players::FlyingRobot,
     .turn = "Right",
     .attack = "G",
     .attackHold = 1.5s,
     .soldierAhead = 1.3f},
    {.name = "Car", .form = Players::Car, .attackHold = 2s, .soldierAhead = 12},
    {.name = "HoverBike", .form = Players::ScifiBike, .turnHold = 2s, .soldierAhead = 20, .ram = true},
    {.name = "Lirra", .form = Players::Lirra, .soldierAhead = 1.5f},
    {.name = "Panther", .form = Players::Panther, .soldierAhead = 1.5f},
    {.name = "Crocodile", .form = Players::Crocodile, .soldierAhead = 1.5f},
    {.name = "Snake", .form = Players::Snake, .soldierAhead = 1.5f},
    {.name = "BearWolf", .form = Players::BearWolf},
    {.name = "Eagle",
     .form = Players::Eagel,
     .climb = 2s,
     .turn = "Right",
     .attackHold = 2.5s,
     .soldierAhead = 14},
    {.name = "Dragon",
     .form = Players::Dragon,
     .climb = 2s,
     .turn = "Right",
     .attackHold = 2.5s,
     .soldierAhead = 14},
    {.name = "TakenCar",
     .form = Players::PickableCar,
     .entry = Entry::TakeOver,
     .parked = "Red Car",
     .attackHold = 2s,
     .soldierAhead = 8},
    {.name = "QuadBike",
     .form = Players::PickableCarATV,
     .entry = Entry::TakeOver,
     .parked = "Quad Bike",
     .attackHold = 2s,
     .soldierAhead = 12},
    {.name = "Helicopter",
     .form = Players::Helicopter,
     .entry = Entry::TakeOver,
     .parked = "Helicopter",
     .climb = 2s,
     .turn = "Right",
     .attackHold = 2.5s,
     .soldierAhead = 14},
    {.name = "Wolf", .form = Players::Wolf, .entry = Entry::TakeOver, .parked = "Wolf", .soldierAhead = 1.5f},
};

void PrintTo(const FormPlay& play, std::ostream* out) { *out << play.name; }

class Forms : public FightTest, public testing::WithParamInterface<FormPlay> {
protected:
    static constexpr const char* Pictures = "FORMS_PICTURES";

    void SetUp() override {
        LaunchFight();
        start = robot->Position();
        startRotation = robot->Rotation();
    }

    static TransformationAnimationManager& Switcher() { return *TransformationAnimationManager::Instance; }
    static Object& Rig() { return *TransformationAnimationManager::Active().PlayerModel; }

    // By the fan's keys, once its button is back after the last change; until the fold is over.
    bool Become(Players form) {
        if (!WaitUntil([this] { return Touchable("Forms").has_value(); }, 6s)) return false;
        Stroke("Tab");
        Stroke(FanKeyOf(form));
        const bool arrived = WaitUntil([&] { return Switcher().CurrentAcivePlayer == form; }, 6s);
        Wait(.5s);
        return arrived;
    }

    // Beside it, within its trigger's reach, the pick button pressed; until the scan is over.
    bool TakeOver(const char* name, Players form) {
        const Ref<Object> parked = FindNamed("TakeOver")->Find(name);
        if (!parked || !parked->IsActive()) return false;
        Rig().SetPosition(parked->Position() + parked->Right() * 1.3f + Vec3(0, .2f, 0));
        if (!WaitUntil([&] { return Touchable("PickButton").has_value(); }, 1s)) return false;
        Tap("PickButton");
        const bool arrived = WaitUntil([&] { return Switcher().CurrentAcivePlayer == form; }, 4s);
        Wait(.5s);
        return arrived && !parked->IsActive();
    }

    // One rig, one player camera and one set of controls are on, the form's; the view, the map and the aim
    // follow it.
    void ExpectOnlyThisForm(Players form) {
        const FormRecords& records = Switcher().PlayerData;
        const auto shown = [&](Ref<Object> PlayersData::*part) {
            return std::ranges::count_if(records, [&](const PlayersData& record) {
                return record.*part && (record.*part)->IsActive();
            });
        };
        EXPECT_EQ(shown(&PlayersData::PlayerModel), 1) << "rigs";
        EXPECT_EQ(shown(&PlayersData::PlayerCamera), 1) << "player cameras";
        EXPECT_EQ(shown(&PlayersData::PlayerControles), 1) << "sets of controls";
        const PlayersData& active = records[int(form)];
        ASSERT_TRUE(active.PlayerModel && active.PlayerCamera && active.PlayerControles);
        EXPECT_TRUE(active.PlayerModel->IsActive() && active.PlayerCamera->IsActive() &&
                    active.PlayerControles->IsActive());
        EXPECT_EQ(Camera::Main(), active.PlayerCamera->Get<Camera>()) << "the view";
        EXPECT_EQ(GameManager::Instance->MapUI->player, active.PlayerModel) << "the map";
        EXPECT_EQ(AimLockController::instance->currentPlayer, active.PlayerModel) << "the aim";
    }

    bool Shown(const std::string& name) const {
        return std::ranges::any_of(game->SeenWidgets(), [&](const Driver::SeenWidget& widget) {
            return widget.path.ends_with("/" + name);
        });
    }

    // No control that a finger could reach lies over another, or off the screen. The pads that look or
    // steer by a swipe lie under them all, and a control's key cap is part of it.
    void ExpectControlsApart() const {
        const Rect screen{{0, 0}, {1280, 720}};
        const auto isPad = [&](const Driver::SeenWidget& widget) { return widget.size == screen.Size(); };
        std::vector<Driver::SeenWidget> controls;
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            const bool inside = std::ranges::any_of(controls, [&](const Driver::SeenWidget& control) {
                return widget.path.starts_with(control.path + "/");
            });
            if (widget.touchable && !isPad(widget) && !inside) controls.push_back(widget);
        }
        for (size_t i = 0; i < controls.size(); ++i) {
            const Rect rect = Rect::Around(controls[i].center, controls[i].size);
            EXPECT_EQ(screen.Overlap(rect), rect) << controls[i].path << " is cut off";
            for (size_t j = 0; j < i; ++j) {
                const Rect other = Rect::Around(controls[j].center, controls[j].size);
                EXPECT_TRUE(other.Overlap(rect).IsEmpty())
                    << controls[i].path << " over " << controls[j].path;
            }
        }
    }

    void Hold(const char* key, Seconds time) {
        game->Key(key, true);
        Wait(time);
        game->Key(key, false);
    }

    // Takes off, travels 50 m, and turns with the travel key still held. Answers the turn in degrees.
    void TravelAndTurn(const FormPlay& play) {
        if (play.climb > 0s) Hold("Space", play.climb);
        const Vec3 from = Rig().Position();
        game->Key(play.travel, true);
        EXPECT_TRUE(WaitUntil([&] { return Distance(Flat(Rig().Position()), Flat(from)) > 50; }, 15s))
            << "it came only " << Distance(Flat(Rig().Position()), Flat(from)) << " m";
        const float heading = Rig().WorldEuler().y;
        // Half way round the turn, with the camera swinging after it, the form shows its side.
        game->Key(play.turn, true);
        Wait(play.turnHold / 2);
        KeepIfAsked(game->Draw().picture, Pictures, play.name);
        Wait(play.turnHold / 2);
        game->Key(play.turn, false);
        game->Key(play.travel, false);
        EXPECT_GT(std::abs(DeltaAngle(heading, Rig().WorldEuler().y)), play.leastTurn) << "it did not turn";
        Wait(1s);
    }

    // Back where play began, facing down the street, at rest; a flyer in the air over the road, where its
    // wings clear the buildings.
    void BackToTheStart(const FormPlay& play) {
        const bool flying = play.climb > 0s;
        Rig().SetPosition(start +
                          (flying ? Vec3(0, 2, 0) + startRotation * axis::Right * 5.f : Vec3(0, .5f, 0)));
        Rig().SetRotation(startRotation);
        if (const Ref<Rigidbody> body = Rig().Get<Rigidbody>()) body->SetVelocity(Vec3(0));
        Wait(1s);
    }

    // That far ahead of the form, facing it: on the ground, or for a flyer level with it, to fall.
    EnemyHealth& SoldierAhead(float metres, bool flying) {
        const Vec3 ahead = Normalized(Flat(Rig().Forward()));
        Vec3 place = Rig().Position() + ahead * metres;
        const auto ground = Physics::Raycast({place + Vec3(0, 30, 0), -axis::Up}, 60,
                                             {.mask = LayerMask{layers::Ground}, .triggers = false});
        if (ground && !flying) place = ground->point;
        Object& soldier = Spawn(foes::Soldier(++soldiers), place, LookRotation(-ahead));
        game->Step();
        return *soldier.Get<EnemyHealth>();
    }

    // A soldier near the form notices it, and the form's attack hurts him.
    void Attack(const FormPlay& play) {
        BackToTheStart(play);
        EnemyHealth& soldier = SoldierAhead(play.soldierAhead, play.climb > 0s);
        const float full = soldier.maxHealth;
        if (play.ram) {
            game->Key(play.travel, true);
        } else {
            Hold(play.attack, play.attackHold);
        }
        EXPECT_TRUE(WaitUntil([&] { return soldier.Health < full || soldier.Dead; }, 5s))
            << "the soldier was not hurt";
        if (play.ram) game->Key(play.travel, false);
        EXPECT_TRUE(soldier.Self().GetInTree<EnemyRangeAI>()->Once || soldier.Dead) << "he saw no player";
    }

    Vec3 start;
    Quat startRotation;
    uint32_t soldiers = 0;
};

TEST_P(Forms, EachIsEnteredTravelsTurnsHurtsASoldierAndGivesTheRobotBack) {
    const FormPlay& play = GetParam();
    if (play.entry == Entry::Fan) {
        ASSERT_TRUE(Become(play.form));
    } else if (play.entry == Entry::TakeOver) {
        ASSERT_TRUE(TakeOver(play.parked, play.form));
        // Out of the row of parked cars and the park's paths, onto the street where play began.
        BackToTheStart(play);
    }
    ExpectOnlyThisForm(play.form);
    ExpectControlsApart();
    TravelAndTurn(play);
    Attack(play);
    if (play.form != Players::Robot) {
        ASSERT_TRUE(Become(Players::Robot));
    }
    ExpectOnlyThisForm(Players::Robot);
}

// The jet robot's whirl fells a quest's soldier who stands in its way. Its end takes the place of the
// attacks' button while it lasts, and gives the robot and that button back.
TEST_F(Forms, TheJetRobotsWhirlFellsAQuestSoldierInItsWay) {
    ASSERT_TRUE(Become(Players::FlyingRobot));
    BackToTheStart({.form = Players::FlyingRobot});
    EnemyHealth& soldier = SoldierAhead(1.3f, false);
    soldier.QuestEnemy = true;
    Tap("Attacks");
    Tap("StartTornadoEffect");
    EXPECT_TRUE(WaitUntil([&] { return soldier.Dead; }, 1s));
    Wait(.5s);
    KeepIfAsked(game->Draw().picture, Pictures, "JetRobotWhirl");
    EXPECT_TRUE(Touchable("EndTornadoEffect"));
    EXPECT_FALSE(Shown("Attacks")) << "under the end";
    ExpectControlsApart();
    EXPECT_TRUE(WaitUntil([this] { return Touchable("Attacks").has_value(); },
                          Seconds(CustomRobotAttacks::TornadoSeconds)));
    EXPECT_FALSE(Touchable("EndTornadoEffect"));
    EXPECT_FALSE(CustomRobotAttacks::Instance->RotationalRobot->IsActive());
    EXPECT_TRUE(CustomRobotAttacks::Instance->OrignalRobot->IsActive());
}

INSTANTIATE_TEST_SUITE_P(City, Forms, testing::ValuesIn(Plays),
                         [](const testing::TestParamInfo<FormPlay>& info) { return info.param.name; });

}  // namespace
