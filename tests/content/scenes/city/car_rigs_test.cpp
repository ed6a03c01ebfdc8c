/*
 * Drives the hero's car, the taken car and the quad bike through the city by key strokes, and
 * checks what a player would notice: which rig, controls and camera are live, how far the vehicle
 * goes, and, for the hero's car, its turning, boost and weapons. The fixture launches the fight
 * before each test, and its helpers change form and read the switcher's record of a form. Waits on
 * a condition give up after a time limit. The order of stages matters, since one starts from the
 * place and motion that the last one left.
 */
#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_foot.h"
#include "content/scenes/city/city_forms.h"
#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "support/sheets.h"
#include "world/enemies/enemy_health.h"

namespace {

// The hero's car in the city, as a player comes to it: from the fan of forms, on its own keys.
class CityCar : public FightTest {
protected:
    static constexpr const char* Pictures = "CAR_PICTURES";

    void SetUp() override { LaunchFight(); }

    void ChangeTo(Players form) {
        Stroke("Tab");
        // The fan is open only between Tab and the form's key, so its picture has to be taken
        // here.
        if (form == Players::Car) KeepIfAsked(game->Draw().picture, Pictures, "car-fan");
        Stroke(FanKeyOf(form));
        ASSERT_TRUE(WaitUntil([&] { return Switcher().CurrentAcivePlayer == form; }, 10s));
        Wait(.5s);
    }

    static TransformationAnimationManager& Switcher() { return *TransformationAnimationManager::Instance; }
    // The enum's value is the index, so PlayerData must keep the order of Players.
    static const PlayersData& Record(Players form) { return Switcher().PlayerData[int(form)]; }
    Object& Car() const { return *Record(Players::Car).PlayerModel; }
    float Heading() const { return Car().WorldEuler().y; }

    void Hold(const char* key, Duration time) {
        game->Key(key, true);
        Wait(time);
        game->Key(key, false);
    }
};

TEST_F(CityCar, EnteredFromTheFanItDrivesTurnsShootsAndGoesBackToTheRobot) {
    ChangeTo(Players::Car);
    const PlayersData& car = Record(Players::Car);
    EXPECT_TRUE(car.PlayerModel->IsActive());
    EXPECT_TRUE(car.PlayerControles->IsActive());
    EXPECT_FALSE(robot->IsActive());
    EXPECT_EQ(Camera::Main(), car.PlayerCamera->Get<Camera>());
    EXPECT_EQ(car.PlayerModel->Get<CarController>()->WheelsOnGround(), 4);
    KeepIfAsked(game->Draw().picture, Pictures, "car-entered");
    // A call or a quest's dialogue holds the car where it stands, and lets it go after.
    GameManager::Instance->MakeRigidBodyOnOff(true);
    EXPECT_TRUE(Car().Get<Rigidbody>()->IsKinematic());
    GameManager::Instance->EnablecarControlsrigidbody();
    EXPECT_FALSE(Car().Get<Rigidbody>()->IsKinematic());

    const Vec3 start = Car().Position();
    // Taken before the drive, so that the gun trial can put the car back here after it has gone
    // more than 50 m.
    const Pose parked{start, Car().Rotation()};
    game->Key("W", true);
    EXPECT_TRUE(WaitUntil([&] { return Distance(Car().Position(), start) > 50; }, 10s)) << "50 m on the gas";
    KeepIfAsked(game->Draw().picture, Pictures, "car-driving");
    const float heading = Heading();
    // W is still down, so the car steers while it moves; the heading read just before is what the
    // turn is measured from.
    Hold("D", 1.2s);
    game->Key("W", false);
    EXPECT_GT(DeltaAngle(heading, Heading()), 20) << "it turned right";
    game->Key("S", true);
    EXPECT_TRUE(WaitUntil([&] { return Car().Get<CarController>()->Speed() < 1; }, 4s))
        << "the brake stopped it";
    game->Key("S", false);
    game->Key("W", true);
    game->Key("Left Shift", true);
    Wait(.6s);
    // Shift and W are still held here, as this check and the camera's are of the boost while it
    // lasts.
    EXPECT_TRUE(Car().Get<CarController>()->IsBoosting());
    EXPECT_GT(car.PlayerCamera->Get<CarCamera>()->distance, 6.5f) << "the camera pulls back";
    KeepIfAsked(game->Draw().picture, Pictures, "car-boost");
    game->Key("Left Shift", false);
    game->Key("W", false);
    game->Key("S", true);
    EXPECT_TRUE(WaitUntil([&] { return Car().Get<CarController>()->Speed() < 1; }, 4s));
    game->Key("S", false);
    Wait(.5s);

    // Back where it came in, with the street clear ahead, to try its guns.
    Car().SetWorldPose(parked);
    // The brake wait ends at any speed under 1, not at a standstill, so what motion is left is
    // cleared along with the move.
    Car().Get<Rigidbody>()->SetVelocity({});
    Wait(.5s);
    // Flattened so that a car pitched on a slope or its springs still gets its soldier at its own
    // height; the negated direction turns him to face the car.
    const Vec3 ahead = Flat(Car().Forward());
    Object& soldier =
        Spawn(foes::Soldier(3), Car().Position() + Normalized(ahead) * 7.f, LookRotation(-Normalized(ahead)));
    Wait(.3s);
    EnemyHealth& health = *soldier.Get<EnemyHealth>();
    const auto before = health.Health;
    game->Key("F", true);
    Wait(.4s);
    KeepIfAsked(game->Draw().picture, Pictures, "car-guns");
    Wait(1.1s);
    game->Key("F", false);
    EXPECT_LT(health.Health, before) << "the machine guns hurt the soldier";
    // Removed so that he does not stand between the car and the next soldier, who is placed 2 m
    // farther out.
    Destroy(soldier);

    Object& second =
        Spawn(foes::Soldier(4), Car().Position() + Normalized(ahead) * 9.f, LookRotation(-Normalized(ahead)));
    Wait(.3s);
    EnemyHealth& target = *second.Get<EnemyHealth>();
    game->Key("R", true);
    Wait(.3s);
    game->Key("R", false);
    // Lost health or death counts as a hit, so the check does not depend on what a kill leaves in
    // Health.
    EXPECT_TRUE(WaitUntil([&] { return target.Health < target.maxHealth || target.Dead; }, 2s))
        << "a missile's burst hurt the soldier";
    KeepIfAsked(game->Draw().picture, Pictures, "car-missiles");

    ChangeTo(Players::Robot);
    EXPECT_TRUE(robot->IsActive());
    EXPECT_FALSE(car.PlayerModel->IsActive());
    EXPECT_FALSE(car.PlayerControles->IsActive());
    EXPECT_EQ(Camera::Main(), Record(Players::Robot).PlayerCamera->Get<Camera>());
}

// A take-over drops the form where the parked one stood; here it takes the robot's place.
TEST_F(CityCar, TheTakenCarAndTheQuadBikeDriveOnTheirOwnKeysAndCameras) {
    const Pose start{robot->Position(), robot->Rotation()};
    for (const Players form : {Players::PickableCar, Players::PickableCarATV}) {
        SCOPED_TRACE(Record(form).PlayerName);
        // The robot returns to one spot before each take-over, so the quad bike sets out from the
        // same stretch of road as the car and not from where the car's drive ended.
        robot->SetWorldPose(start);
        Wait(.1s);
        Switcher().Tramsformation_fun(form);
        ASSERT_TRUE(WaitUntil([&] { return Switcher().CurrentAcivePlayer == form; }, 10s));
        Wait(.5s);
        Object& rig = *Record(form).PlayerModel;
        EXPECT_TRUE(Record(form).PlayerControles->IsActive());
        EXPECT_EQ(Camera::Main(), Record(form).PlayerCamera->Get<Camera>());
        const Vec3 from = rig.Position();
        game->Key("W", true);
        EXPECT_TRUE(WaitUntil([&] { return Distance(rig.Position(), from) > 30; }, 10s));
        game->Key("W", false);
        KeepIfAsked(game->Draw().picture, Pictures, Record(form).PlayerName);
        Hold("S", 3s);
        Switcher().Tramsformation_fun(Players::Robot);
        ASSERT_TRUE(WaitUntil([&] { return Switcher().CurrentAcivePlayer == Players::Robot; }, 10s));
        Wait(.5s);
    }
    const Ref<Model> paint = Record(Players::PickableCar).PlayerModel->Find("Body")->Get<Model>();
    ASSERT_TRUE(paint);
    EXPECT_TRUE(paint->GetMaterial()->texture) << "a paint that the take-over can change";
}

}  // namespace
