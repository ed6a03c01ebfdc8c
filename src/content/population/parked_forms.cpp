#include "content/population/parked_forms.h"

#include "character/forms/pickable_car_info.h"
#include "character/forms/transformation_animation_manager.h"
#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "content/effects/rewards.h"
#include "content/effects/scan_light.h"
#include "content/models/creatures/wolf.h"
#include "content/models/kit/model_builder.h"
#include "content/models/vehicles/atv.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/helicopter.h"
#include "content/screens/theme.h"
#include "core/layers.h"
#include "core/motion/rotator.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/ui/button.h"

namespace population {
namespace {

using namespace theme;

enum class Kind { Car, Atv, Helicopter, Wolf };
using Skin = theme::Kind;

struct Parked {
    const char* name;
    Kind kind;
    Vec3 at;
    float yaw;
    Color paint = palette::White;
};

// The park block of the ring, and a spot on one of its paths this far from the middle, between the plaza and
// the benches.
Vec3 ParkPath(Vec2 direction, float out) {
    const Vec3 middle = city::Block(districts::RingColumn, districts::RingRow).Centre();
    return middle + Vec3(direction.x, 0, direction.y) * out;
}

// The kerb lane of the avenue through the middle, west of its centre line, where traffic runs south.
constexpr float WestKerb = -(city::RoadWidth / 2 - city::LaneWidth / 2);
constexpr float EastKerb = -WestKerb;

std::vector<Parked> Spots() {
    return {
        {"Red Car", Kind::Car, {WestKerb, 0, -36}, 180, palette::Red},
        {"Blue Car", Kind::Car, {WestKerb, 0, -52}, 180, palette::Blue},
        {"Silver Car", Kind::Car, {EastKerb, 0, -66}, 0, palette::Silver},
        {"Quad Bike", Kind::Atv, ParkPath({0, -1}, 17), 0, palette::Lime},
        {"Helicopter", Kind::Helicopter, ParkPath({-1, 0}, 17.5f), 90},
        {"Wolf", Kind::Wolf, ParkPath({1, 0}, 16), -90},
    };
}

// A gold arrow that points down at what can be taken.
void SculptArrow(ModelBuilder& m) {
    m.Cone(.45f, .7f, livery::Light, 4).Pitch(180).At(0, .7f, 0);
    m.Box({.3f, .6f, .3f}, livery::Light).Taper(.8f).At(0, 1.05f, 0);
}

ModelData Arrow() {
    ModelData arrow = Built<SculptArrow>();
    arrow.material =
        Livery{palette::Gold, palette::Gold, palette::Gold, palette::Gold, palette::Gold}.MakeMaterial();
    return arrow;
}

struct Look {
    ModelData model;
    Vec3 size;
    const char* icon;
};

Look LookOf(const Parked& spot) {
    switch (spot.kind) {
        case Kind::Atv: return {models::Atv(), {1.4f, 1.3f, 2.2f}, "two_wheeler"};
        case Kind::Helicopter: return {models::Helicopter(), models::HelicopterSize, "flight"};
        case Kind::Wolf: return {models::Wolf(), {.8f, 1.3f, 1.9f}, "pets"};
        default: return {models::Car(spot.paint), models::CarSize, "directions_car"};
    }
}

// The body stands on a child, so that the model can be placed and scaled without moving the trigger.
Object& AddParked(Object& parent, const Parked& spot, int id, GameManager& manager) {
    const Look look = LookOf(spot);
    Object& parked = parent.AddChild(spot.name).SetLayer(layers::Props);
    parked.SetPosition(spot.at).SetWorldEuler({0, spot.yaw, 0});
    Object& body = parked.AddChild("Body");
    body.Add<Model>(look.model);
#ifndef HAVE_ATV_MODEL
    if (spot.kind == Kind::Atv) body.SetLocalScale(Vec3(.6f));
#endif
    if (spot.kind == Kind::Helicopter) {
        if (Ref<Object> rotor = body.Find(bones::MainRotor)) rotor->Add<Rotator>().Speed = 40;
    }
    parked.Add<BoxCollider>(look.size, Vec3(0, look.size.y / 2, 0));
    // Walking up to any side of it is enough.
    parked.Add<BoxCollider>(look.size + Vec3(2.4f, 1, 2.4f), Vec3(0, look.size.y / 2, 0))
        .MakeTrigger(layers::Zone);

    auto& info = parked.Add<pickableCarinfo>();
    info.ID = id;
    info.Name = spot.name;
    info.PLayerIcon = Sprite::Icon(look.icon);
    info.CarTexture =
        Livery{spot.paint, palette::Charcoal, palette::Silver, palette::Ink, colors::White}.Swatch();
    info.CarMaterial = MakeMaterial({.texture = info.CarTexture});
    info.isThisATVCar = spot.kind == Kind::Atv;
    info.isHelicopter = spot.kind == Kind::Helicopter;
    info.isWolf = spot.kind == Kind::Wolf;
    manager.allEnvPickable_Cars.push_back(info);

    const float across = std::max(look.size.x, look.size.z);
    parked.AddChild("Glow", effects::ReadyGlow(palette::Gold))
        .SetLocalScale(Vec3(across / 3 + .4f))
        .SetLayerOfTree(layers::PlayHints);
    Object& arrow =
        parked.AddChild("Arrow").SetLocalPosition({0, look.size.y + 1.2f, 0}).SetLayer(layers::PlayHints);
    arrow.Add<Model>(Arrow());
    arrow.Add<Rotator>().Speed = 120;
    manager.StandCarArrows.push_back(arrow);
    return parked;
}

// Over the robot's controls, clear of the fire button's fan.
constexpr Place PickPlace{anchor::BottomRight, {-430, 232}, {104, 104}};

void AddPickButton(GameManager& manager) {
    if (!manager.PlayerInterface) return;
    Button& pick = AddRoundButton(*manager.PlayerInterface, "PickButton",
                                  {"directions_car", "Take", Skin::Gold, "G"}, PickPlace);
    pick.OnClick.Bind(manager, &GameManager::Pick_PickableEnv_Car_fun_Transformation);
    pick.Self().Hide();
    manager.pickCar_button = pick.Self();
}

// The forms that can take over are read with a sweep of light as tall as they are, unless their rig brings
// its own.
void GiveScans() {
    TransformationAnimationManager* forms = TransformationAnimationManager::Instance.Ptr();
    if (!forms) return;
    for (int index = 0; index < FormCount; ++index) {
        PlayersData& record = forms->PlayerData[static_cast<size_t>(index)];
        if (!record.PlayerModel || record.ScanObject || !pickableCarinfo::CanTakeOver(Players(index)))
            continue;
        record.ScanObject = record.PlayerModel->AddHiddenChild("Scan", effects::ScanLight(1.6f));
        record.ScanTime = effects::ScanSeconds;
    }
}

// The taken-over car wears the paint of the car that it was: its body's material is its own, and copies the
// parked car's picture when taken.
void SharePaint(GameManager& manager) {
    TransformationAnimationManager* forms = TransformationAnimationManager::Instance.Ptr();
    if (!forms) return;
    const Ref<Object> rig = forms->PlayerData[static_cast<int>(Players::PickableCar)].PlayerModel;
    const Ref<Object> body = rig ? rig->Find("Body") : nullptr;
    const Ref<Model> model = body ? body->Get<Model>() : nullptr;
    if (!model || !model->GetMaterial()) return;
    model->SetMaterial(std::make_shared<Material>(*model->GetMaterial()));
    manager.PickableCarmatis = model->GetMaterial();
}

}  // namespace

void AddParkedForms(Object& parent, GameManager& manager) {
    Object& parked = parent.AddChild("TakeOver");
    int id = 0;
    for (const Parked& spot : Spots()) AddParked(parked, spot, ++id, manager);
    AddPickButton(manager);
    GiveScans();
    SharePaint(manager);
}

}  // namespace population
