/*
 * Holds the drivable forms to their triangle budgets and checks that their wheels agree with the
 * plans that describe them. The taken car comes in two pieces, a model with the bones and a
 * separate painted body hung on one of them, which is what lets its paint change by material
 * alone. A disabled sheet test pictures each form from both ends.
 */
#include "content/models/kit/paired_bones.h"
#include "content/models/vehicles/atv.h"
#include "content/models/vehicles/hero_car.h"
#include "content/models/vehicles/pickable_car.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/sheets.h"

namespace {

using CarFormModels = LoggedTest;

TEST_F(CarFormModels, EachKeepsToItsBudgetAndItsWheelsStandOnTheGround) {
    const struct {
        const char* name;
        ModelData model;
        int most;
        float wheel;
    } all[] = {
        {"hero car", models::HeroCar(), 2200, models::HeroCarPlan.wheel},
        {"taken car", models::PickableCar(), 900, models::PickableCarPlan.wheel},
        {"quad bike", models::Atv(), 1400, models::AtvPlan.wheel},
    };
    for (const auto& [name, model, most, wheel] : all) {
        EXPECT_LE(model.mesh->TriangleCount(), most) << name;
        EXPECT_NEAR(model.mesh->Extent().min.y, 0, .02f) << name << " stands on its tyres";
        // The joint must sit at the height that the plan gives for the wheel. With the model's
        // lowest point at 0, a change to one and not the other shows here.
        EXPECT_NEAR(model.skeleton->bones.at(BoneIndex(*model.skeleton, bones::RightFrontWheel)).joint.y,
                    wheel, 1e-4f)
            << name;
    }
    // The body has its own budget on top of the 900 above, so a whole taken car may reach 1300
    // triangles.
    EXPECT_LE(models::PickableCarBody(palette::Coral).mesh->TriangleCount(), 400);
}

TEST_F(CarFormModels, ATakenCarIsRepaintedByItsBodysTextureAlone) {
    const ModelData coral = models::PickableCarBody(palette::Coral);
    const ModelData mint = models::PickableCarBody(palette::Mint);
    EXPECT_EQ(coral.mesh, mint.mesh);
    EXPECT_NE(coral.material, mint.material);
    EXPECT_NE(coral.material->texture, nullptr);
}

class CarFormSheets : public SheetTest {
protected:
    CarFormSheets() : SheetTest("CAR_SHEETS", "car-sheets") {}
};

TEST_F(CarFormSheets, DISABLED_EachFromItsFrontAndBack) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing.
        void (*dress)(Object&);
        float size;
    } cars[] = {
        {"hero-car", [](Object& car) { car.Add<Model>(models::HeroCar()); }, 1},
        {"taken-car",
         [](Object& car) {
             car.Add<Model>(models::PickableCar());
             // The body hangs on the bone's object, which Find can reach only once the car's model
             // has been added.
             car.Find(bones::CarBody)->Add<Model>(models::PickableCarBody(palette::Coral));
         },
         1},
        {"quad-bike", [](Object& car) { car.Add<Model>(models::Atv()); }, .55f},
    };
    for (const auto& [name, dress, size] : cars) {
        // Distance and target shrink with the size, so the small quad bike fills as much of the
        // picture as a car.
        Look(Vec3(5.5f, 3, 7.5f) * size, {0, .6f * size, 0}, 36);
        // The two stand half a turn apart: yaw 20 at the left shows the front, and yaw 200 at the
        // right shows the back.
        for (float x : {-1.4f, 1.4f}) {
            Object& car = AddObject("Car")
                              .SetPosition({x * 1.7f * size, 0, -x * size})
                              .SetLocalEuler({0, x > 0 ? 200.f : 20.f, 0});
            dress(car);
        }
        Step(2);
        Save(name);
    }
}

}  // namespace
