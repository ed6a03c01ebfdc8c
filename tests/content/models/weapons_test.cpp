#include "content/models/weapons/weapons.h"

#include "platform/render/model.h"
#include "support/logged_test.h"
#include "support/sheets.h"

namespace {

struct Entry {
    const char* name;
    models::HeldModel (*make)();
};

// In the order of the shop: melee, pistols, sub-machine guns, shotguns, rifles.
const Entry Catalogue[] = {
    {"katana", models::Katana},
    {"baseball bat", models::BaseballBat},
    {"fire axe", models::FireAxe},
    {"service pistol", models::ServicePistol},
    {"revolver", models::Revolver},
    {"hand cannon", models::HandCannon},
    {"compact smg", models::CompactSmg},
    {"tactical smg", models::TacticalSmg},
    {"drum smg", models::DrumSmg},
    {"pump shotgun", models::PumpShotgun},
    {"double barrel", models::DoubleBarrel},
    {"combat shotgun", models::CombatShotgun},
    {"assault rifle", models::AssaultRifle},
    {"sniper rifle", models::SniperRifle},
    {"rocket launcher", models::RocketLauncher},
};

using WeaponModels = LoggedTest;

// A tip behind the fist would send bullets and blows backwards; one outside the model leaves the flash in
// the air.
TEST_F(WeaponModels, EachKeepsToItsBudgetAndPointsAheadOfTheFist) {
    for (const Entry& entry : Catalogue) {
        SCOPED_TRACE(entry.name);
        const models::HeldModel held = entry.make();
        const Bounds extent = held.model.mesh->Extent();
        EXPECT_GE(held.model.mesh->TriangleCount(), 60);
        EXPECT_LE(held.model.mesh->TriangleCount(), 600);
        EXPECT_GT(held.tip.z, .1f);
        EXPECT_NEAR(held.tip.z, extent.max.z, .06f);
        EXPECT_LT(extent.min.z, .0f) << "the fist holds it at its origin";
        EXPECT_GT(extent.max.z - extent.min.z, .15f);
        EXPECT_LT(extent.max.z - extent.min.z, 1.4f);
    }
}

// For the eye (see support/sheets.h): the pictures go to the folder that WEAPON_PICTURES names.
class WeaponPictures : public SheetTest {
protected:
    WeaponPictures() : SheetTest("WEAPON_PICTURES", "weapon-pictures") {}
};

TEST_F(WeaponPictures, DISABLED_TheWholeArsenalSideOn) {
    Look({0, 0, -7.5f}, {0, 0, 0}, 22);
    constexpr int Columns = 3;
    int index = 0;
    for (const Entry& entry : Catalogue) {
        const float x = (1 - index % Columns) * 1.4f + .25f;
        const float y = (2 - index / Columns) * .5f;
        AddObject(entry.name)
            .SetPosition({x, y, 0})
            .SetLocalEuler({0, -90, 0})
            .Add<Model>(entry.make().model);
        ++index;
    }
    Step(2);
    Save("arsenal");
}

}  // namespace
