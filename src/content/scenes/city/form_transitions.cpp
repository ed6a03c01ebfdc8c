#include "content/scenes/city/form_transitions.h"

#include "character/forms/transformation_animation_manager.h"
#include "content/effects/folding/folding.h"
#include "content/scenes/city/form_cameras.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/virtual_camera.h"

namespace {

// A fold of its own: the old form's pieces are in by half-way, the new form's out by the end, and the rig
// takes over a moment later.
constexpr float FoldSeconds = 1.2f;
constexpr float OwnFoldWait = 1.25f;
// The two halves of any other change. The switcher waits the old form's half, then 1.2 s, then shows the new
// form's half and waits 1 s and the old form's last wait; the new half unfolds over those two.
constexpr float HalfIn = .6f;
constexpr float BetweenHalves = 1.2f;
constexpr float LastWait = .25f;
constexpr float HalfOut = 1 + LastWait;
// The switcher stands the new rig this far above where the old one stood; the unfolding ends there.
constexpr Vec3 RigRise{0, .5f, 0};

// What the rig shows: every model in its tree that is not hidden on its own, placed in the rig's space. The
// rig itself is hidden while the city builds, which does not count.
effects::FormLook LookOf(const PlayersData& record) {
    effects::FormLook look;
    if (!record.PlayerModel) return look;
    const Object& rig = *record.PlayerModel;
    const Mat4 toRig = glm::inverse(rig.WorldMatrix());
    for (const Ref<Model>& model : rig.GetAllInTree<Model>(Search::Active)) {
        look.push_back({{.mesh = model->GetMesh(), .material = model->GetMaterial()},
                        toRig * model->Self().WorldMatrix()});
    }
    return look;
}

struct OwnFold {
    Players to;
    Ref<Object> PlayersData::*object;
    float PlayersData::*wait;
};

// The robot's folds of their own, by the form they lead to; each of these forms folds back with `ToRobot`.
const OwnFold RobotFolds[] = {
    {Players::Car, &PlayersData::ToCar, &PlayersData::ToCar_T},
    {Players::Eagel, &PlayersData::ToEagle, &PlayersData::ToEagle_T},
    {Players::Lirra, &PlayersData::ToHoverBike, &PlayersData::ToHoverBike_T},
    {Players::Crocodile, &PlayersData::ToMotorBike, &PlayersData::ToMotorBike_T},
    {Players::Snake, &PlayersData::ToSnake, &PlayersData::ToSnake_T},
    {Players::ScifiBike, &PlayersData::ToScifiBike, &PlayersData::ToScifiBike_T},
    {Players::FlyingRobot, &PlayersData::ToFlyingRobot, &PlayersData::ToFlyingRobor_T},
    {Players::BearWolf, &PlayersData::ToBearWolf, &PlayersData::ToBearWolf_T},
    {Players::Panther, &PlayersData::ToPanther, &PlayersData::ToPanther_T},
};

std::string NameOf(const PlayersData& record) {
    return record.PlayerModel ? record.PlayerModel->Name() : record.PlayerName;
}

}  // namespace

FormChangeEffects AddFormTransitions(FormRecords& records) {
    std::array<effects::FormLook, FormCount> looks;
    for (int form = 0; form < FormCount; ++form) looks[form] = LookOf(records[form]);

    for (int form = 0; form < FormCount; ++form) {
        PlayersData& record = records[form];
        if (!record.PlayerModel) continue;
        const std::string name = NameOf(record);
        record.isPlayTransformation = true;
        record.AnimationFarwardTime = HalfIn;
        record.AnimationReverseTime = LastWait;
        record.PlayerFarwardAnimation =
            AddHiddenObject(name + "FoldingIn", effects::Fold({.from = looks[form], .seconds = HalfIn}));
        record.PlayerReverseAnimation =
            AddHiddenObject(name + "FoldingOut",
                            effects::Fold({.into = looks[form], .seconds = HalfOut, .intoLift = RigRise}));
    }

    PlayersData& robot = records[static_cast<int>(Players::Robot)];
    const effects::FormLook& robotLook = looks[static_cast<int>(Players::Robot)];
    for (const OwnFold& fold : RobotFolds) {
        PlayersData& other = records[static_cast<int>(fold.to)];
        if (!robot.PlayerModel || !other.PlayerModel) continue;
        const effects::FormLook& look = looks[static_cast<int>(fold.to)];
        robot.*fold.object = AddHiddenObject(
            "RobotTo" + NameOf(other),
            effects::Fold({.from = robotLook, .into = look, .seconds = FoldSeconds, .intoLift = RigRise}));
        robot.*fold.wait = OwnFoldWait;
        other.ToRobot = AddHiddenObject(
            NameOf(other) + "ToRobot",
            effects::Fold({.from = look, .into = robotLook, .seconds = FoldSeconds, .intoLift = RigRise}));
        other.ToRobot_T = OwnFoldWait;
    }

    FormChangeEffects change;
    change.start = AddHiddenObject("ChangeStart", effects::ChangeStart(HalfIn, HalfIn + BetweenHalves));
    auto& starter = *change.start->Get<FoldStarter>();
    starter.shot = AddChangeShot();
    starter.vantage = starter.shot->Find("ShotVantage")->Get<VirtualCamera>();
    starter.ownFoldSeconds = OwnFoldWait;
    starter.halvesSeconds = HalfIn + BetweenHalves + 1 + LastWait;
    AddFormCameras(records);
    change.middle = AddHiddenObject("ChangeMiddle", effects::ChangeMiddle);
    change.end = AddHiddenObject("ChangeEnd", effects::ChangeEnd);
    change.arrival = AddHiddenObject("ChangeArrival", effects::ChangeArrival);
    return change;
}

void AddFormTransitions(TransformationAnimationManager& switcher) {
    const FormChangeEffects change = AddFormTransitions(switcher.PlayerData);
    switcher.Start_VFX = change.start;
    switcher.Mid_VFX = change.middle;
    switcher.End_VFX = change.end;
    switcher.TransformationParticles = change.arrival;
}
