// Taking over what stands parked: a car and the all-terrain vehicle at the kerb, walked into by a stand-in
// robot, on the city's own offer dialogs.
#include "character/forms/pickable_car_info.h"
#include "character/forms/transformation_animation_manager.h"
#include "core/helpers/object_list.h"
#include "core/tags.h"
#include "frontend/adverts/reward_screens_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

// Every form gets this scan time, so the two-second waits in the tests outlast a scan by half a
// second.
constexpr float ScanTime = 1.5f;
// Far outside both parked triggers, so a rig standing here touches neither vehicle.
constexpr Vec3 Away{0, 0, -40};
constexpr Vec3 CarSpot{10, 0, 0}, AtvSpot{-10, 0, 0};

// Each call makes a new texture, so comparing texture pointers tells whose paint a material
// carries, whatever the colours are.
TexturePtr Swatch(Color paint) { return std::make_shared<Texture>(Bitmap({1, 1}, paint)); }

// Builds the forms first, then the manager's take-over parts, then the two parked vehicles. The
// tests set the remote switches, move the active rig with Walk and let time pass, and
// ExpectTakenOver checks the whole end state in one place.
class TakeOver : public RewardScreensTest {
protected:
    explicit TakeOver(Options options = {}) {
        Begin(options);
        auto& forms = AddObject("Forms").Add<TransformationAnimationManager>();
        // Only these four forms get a rig, a camera and controls. A take-over that leads to
        // another form finds nothing to switch to, which the wolf test relies on.
        for (Players form : {Players::Robot, Players::PickableCar, Players::PickableCarATV, Players::Eagel}) {
            PlayersData& record = forms.PlayerData[static_cast<int>(form)];
            Object& rig = AddObject("Rig" + std::to_string(static_cast<int>(form)), [](Object& rig) {
                rig.SetTag(tags::Player).SetPosition(Away);
                // Kinematic, so gravity and forces leave the rig where the test puts it.
                rig.Add<Rigidbody>().MakeKinematic();
                rig.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
            });
            record.PlayerModel = rig;
            record.PlayerCamera = AddObject("Camera");
            record.PlayerControles = AddObject("Controls");
            record.Transformation_btn = AddHiddenObject("FormButton");
            record.ScanObject = AddHiddenObject("Scan");
            record.ScanTime = ScanTime;
            // The robot is the starting form, so its rig, camera and controls stay active. The
            // other rigs share the same spot but are switched off until their form is chosen.
            if (form != Players::Robot)
                SetAllActive({rig, record.PlayerCamera, record.PlayerControles}, false);
        }
        GameManager& manager = Manager();
        manager.pickCar_button = AddHiddenObject("Pick");
        manager.pickCar_button->AddChild("Icon").Add<Image>();
        // Starts with the white texture, so a change to a parked car's paint shows as a different
        // texture.
        manager.PickableCarmatis = MakeMaterial({.texture = original});
        manager.StandCarArrows = {AddObject("Arrows")};
        // The car is turned by 90 degrees, so the yaw check in ExpectTakenOver would catch a rig
        // that kept its own heading of 0.
        car = Park("RedCar", 1, CarSpot, 90, Color{.8f, .1f, .1f}, false);
        atv = Park("Quad", 2, AtvSpot, 0, Color{.3f, .8f, .2f}, true);
        Step();
    }

    Object& Park(const char* name, int id, Vec3 at, float yaw, Color paint, bool atv) {
        Object& parked = AddObject(name).SetPosition(at).SetWorldEuler({0, yaw, 0});
        parked.Add<BoxCollider>(Vec3(4, 2, 6), Vec3(0, 1, 0)).MakeTrigger(layers::Zone);
        auto& info = parked.Add<pickableCarinfo>();
        info.ID = id;
        info.Name = name;
        info.PLayerIcon = Sprite::Icon("directions_car");
        info.CarTexture = Swatch(paint);
        info.CarMaterial = MakeMaterial({.texture = info.CarTexture});
        info.isThisATVCar = atv;
        // The list position is one less than the ID here: the car has ID 1 at index 0, the quad ID
        // 2 at index 1.
        Manager().allEnvPickable_Cars.push_back(info);
        return parked;
    }

    static TransformationAnimationManager& Forms() { return *TransformationAnimationManager::Instance; }
    static PlayersData& Record(Players form) { return Forms().PlayerData[static_cast<int>(form)]; }
    static Object& Rig(Players form) { return *Record(form).PlayerModel; }

    // The active form's rig walks up to (or away from) `at`.
    void Walk(Vec3 at) {
        // Moves whichever form is active now, so after a take-over the same call drives the car.
        // The two frames afterwards let the trigger and the manager react before the caller checks
        // anything.
        TransformationAnimationManager::Active().PlayerModel->SetPosition(at);
        Step(2);
    }

    // Nothing of the old form is left to play with, and the new one stands where the parked one stood.
    void ExpectTakenOver(Players form, const Object& parked) {
        EXPECT_EQ(Forms().CurrentAcivePlayer, form);
        EXPECT_FALSE(Shown(Rig(Players::Robot)));
        EXPECT_FALSE(Shown(Record(Players::Robot).PlayerCamera));
        EXPECT_TRUE(Shown(Rig(form)));
        EXPECT_TRUE(Shown(Record(form).PlayerCamera));
        EXPECT_TRUE(Shown(Record(form).PlayerControles));
        EXPECT_TRUE(Shown(Record(form).Transformation_btn));
        // Holds even when the robot had walked off during the scan, because the new rig is placed
        // by the parked vehicle and not by the robot.
        EXPECT_NEAR(Distance(Rig(form).Position(), parked.Position()), 0, 1e-3f);
        EXPECT_NEAR(Rig(form).WorldEuler().y, parked.WorldEuler().y, 1e-2f);
        EXPECT_FALSE(parked.IsActive());
        EXPECT_TRUE(Shown(Manager().UserInterface));
        EXPECT_TRUE(Shown(Manager().MapCanvas));
        EXPECT_FALSE(Shown(Manager().pickCar_button));
        EXPECT_FALSE(Shown(Manager().StandCarArrows[0]));
        // Both flags go up when a scan begins, so they have to be down again once the new form is
        // in play.
        EXPECT_FALSE(Manager().isTransforming);
        EXPECT_FALSE(Manager().CallTimerStop);
    }

    TexturePtr original = Swatch(colors::White);
    Ref<Object> car, atv;
};

TEST_F(TakeOver, WalkingUpScansTheRobotThenPutsItInTheCarInTheCarsPaint) {
    // With 0 here, contact alone starts the take-over; with 1 the pick button is shown and waits
    // for a press. The second switch puts an advert offer in front when it is 1.
    Remote().DirectBtnorPanel = 0;
    Remote().Pickable_ONOFF_Ad = 0;
    Walk(CarSpot);
    EXPECT_TRUE(Manager().isTransforming);
    EXPECT_TRUE(Manager().CallTimerStop);
    EXPECT_TRUE(Shown(Record(Players::Robot).ScanObject));
    EXPECT_TRUE(Shown(Rig(Players::Robot))) << "the robot is scanned where it stands";
    EXPECT_FALSE(Shown(Record(Players::Robot).PlayerControles));
    EXPECT_FALSE(Shown(Manager().UserInterface));

    // Walk has already used up two frames of the scan, so waiting the full scan time ends just
    // after it.
    Wait(std::chrono::duration<double>(ScanTime));
    ExpectTakenOver(Players::PickableCar, *car);
    EXPECT_FALSE(Shown(Record(Players::Robot).ScanObject));
    EXPECT_EQ(Manager().PickableCarmatis->texture, car->Get<pickableCarinfo>()->CarTexture);
}

TEST_F(TakeOver, ThePickButtonWaitsForAPressAndGoesWhenTheRobotWalksOff) {
    Remote().DirectBtnorPanel = 1;
    Remote().Pickable_ONOFF_Ad = 0;
    Walk(CarSpot);
    EXPECT_TRUE(Shown(Manager().pickCar_button));
    EXPECT_EQ(Manager().pickCar_button->Find("Icon")->Get<Image>()->GetSprite(),
              car->Get<pickableCarinfo>()->PLayerIcon);
    EXPECT_EQ(Manager().current_triggerCar_Id, 1);
    // Twice the scan time, so a take-over that had started without the press would be finished by
    // now.
    Wait(3s);
    EXPECT_EQ(Forms().CurrentAcivePlayer, Players::Robot) << "nothing without the press";

    Walk(Away);
    EXPECT_FALSE(Shown(Manager().pickCar_button));
    // With no scan running, leaving the trigger drops the choice as well as the button, so the
    // robot has to walk back before the press below.
    EXPECT_EQ(Manager().current_triggerCar_Id, GameManager::NoTriggerCar);

    Walk(CarSpot);
    Manager().Pick_PickableEnv_Car_fun_Transformation();
    Wait(2s);
    ExpectTakenOver(Players::PickableCar, *car);
}

TEST_F(TakeOver, LeavingDuringTheScanKeepsTheChoice) {
    Remote().DirectBtnorPanel = 0;
    Walk(CarSpot);
    Walk(Away);
    // The opposite of leaving while the button waits: once the scan runs, the chosen ID has to
    // survive, because the end of the scan still needs it to find the car.
    EXPECT_EQ(Manager().current_triggerCar_Id, 1);
    Wait(2s);
    ExpectTakenOver(Players::PickableCar, *car);
}

TEST_F(TakeOver, TheQuadKeepsTheTakenOverCarsPaintAndTheCarComesBackToTheKerb) {
    Remote().DirectBtnorPanel = 0;
    Walk(CarSpot);
    Wait(2s);
    // The active form is now the car. It first goes to a point 30 units along z from the quad,
    // clear of the kerb, so that the next walk is a fresh entry into the quad's trigger.
    Walk(AtvSpot + Vec3(0, 0, 30));
    Walk(AtvSpot);
    Wait(2s);
    ExpectTakenOver(Players::PickableCarATV, *atv);
    EXPECT_TRUE(Shown(car)) << "the car that was left is parked again";
    // Taking the quad leaves the shared material alone, so it still holds the red car's texture
    // and not the quad's green one.
    EXPECT_EQ(Manager().PickableCarmatis->texture, car->Get<pickableCarinfo>()->CarTexture);
}

TEST_F(TakeOver, FlyingFormsCannotTakeOver) {
    Remote().DirectBtnorPanel = 0;
    // Changes form before the walk, so Walk moves the flying rig into the car's trigger and the
    // robot's stays behind.
    Forms().Tramsformation_fun(Players::Eagel);
    Step();
    Walk(CarSpot);
    Wait(2s);
    EXPECT_EQ(Forms().CurrentAcivePlayer, Players::Eagel);
    EXPECT_FALSE(Manager().isTransforming);
    EXPECT_EQ(Manager().current_triggerCar_Id, GameManager::NoTriggerCar);
    EXPECT_TRUE(Shown(car));
}

// The wolf has no rig in this scene: the robot comes back whole, rather than standing without controls.
TEST_F(TakeOver, ATakeOverWithNothingToPutTheRobotInGivesTheRobotBack) {
    Remote().DirectBtnorPanel = 0;
    car->Get<pickableCarinfo>()->isWolf = true;
    Walk(CarSpot);
    Wait(2s);
    // ElementsAre with one matcher asks for exactly one warning, so a take-over that is tried
    // again and again would fail here.
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("take-over")));
    EXPECT_EQ(Forms().CurrentAcivePlayer, Players::Robot);
    for (const Ref<Object>& part :
         {Record(Players::Robot).PlayerModel, Record(Players::Robot).PlayerCamera,
          Record(Players::Robot).PlayerControles, Manager().UserInterface, Manager().MapCanvas})
        EXPECT_TRUE(Shown(part)) << part->Name();
    EXPECT_FALSE(Shown(Record(Players::Robot).ScanObject));
    EXPECT_FALSE(Manager().isTransforming);
    EXPECT_FALSE(Manager().CallTimerStop);
    EXPECT_TRUE(Shown(car));
}

// The same scene with the house adverts and the offer switched on. Contact then opens a dialog,
// and the scan begins only after the video has been watched and closed.
class TakeOverForAnAdvert : public TakeOver {
protected:
    TakeOverForAnAdvert() : TakeOver({.adverts = AdvertProvider::House}) {
        Remote().DirectBtnorPanel = 0;
        Remote().Pickable_ONOFF_Ad = 1;
        Wait(5s);
    }
};

TEST_F(TakeOverForAnAdvert, TheOfferPausesTheGameAndAWatchedVideoTakesOver) {
    Walk(CarSpot);
    // An assert, since the texts and the tap below need the open dialog.
    ASSERT_TRUE(Shown(Ads().CoinsDialogBox));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Ads().CoinsBoxTextHeading->GetText(), "Pick RedCar");
    EXPECT_EQ(Ads().CoinBoxTextDescription->GetText(), "Do You Want To Watch a Video To Pick RedCar");
    EXPECT_EQ(Ads().RewardText->GetText(), "You have  Unlocked  RedCar");
    // The offer comes before the scan: while it is open nothing has been chosen yet and game time
    // stands still.
    EXPECT_FALSE(Manager().isTransforming);

    Tap("WatchVideoBtn");
    EXPECT_FALSE(Shown(Ads().CoinsDialogBox));
    Wait(3s);
    Tap("CloseAdvert");
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Manager().isTransforming);
    Wait(2s);
    ExpectTakenOver(Players::PickableCar, *car);
}

TEST_F(TakeOverForAnAdvert, GoingBackFromTheOfferResumesAsTheRobot) {
    Walk(CarSpot);
    Tap("WatchAdBoxBackBtn");
    EXPECT_FALSE(Shown(Ads().CoinsDialogBox));
    EXPECT_EQ(Time::Scale(), 1);
    // The robot still stands in the car's trigger. Two seconds is longer than a scan, so a refused
    // offer that started one anyway would show up as a changed form.
    Wait(2s);
    EXPECT_EQ(Forms().CurrentAcivePlayer, Players::Robot);
    EXPECT_TRUE(Shown(Record(Players::Robot).PlayerControles));
}

}  // namespace
