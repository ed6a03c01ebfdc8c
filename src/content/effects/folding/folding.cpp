#include "content/effects/folding/folding.h"

#include <cmath>

#include "character/camera/camera_blend_watch.h"
#include "character/camera/shot_camera.h"
#include "character/forms/transformation_animation_manager.h"
#include "content/effects/kit/effect.h"
#include "content/models/kit/model_builder.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "platform/sequence/camera_rig.h"

namespace {

using namespace palette;

// Degrees that a piece swings round the core on its way in or out, and that it turns about its hinge.
constexpr float Swing = 140;
constexpr float FoldTurn = 120;
// The far pieces of the old form start folding while the near ones still wait this share of the half.
constexpr float MostWait = .4f;
// How far the pieces spread out on their way, as a share of how far they are from the core.
constexpr float Scatter = 1.2f;
// How small a piece is inside the core.
constexpr float Tucked = .08f;
// Turns of the panels round the core in a whole fold.
constexpr float PanelTurns = 1.5f;
constexpr int PanelCount = 6;
// Long enough for anything that shows it to have hidden it first.
constexpr float ForgottenAfter = 1.5f;
constexpr Vec3 Up{0, 1, 0};

const char* const FoldInSound = "fold_in";
const char* const FoldOutSound = "fold_out";

void SculptCore(ModelBuilder& m) {
    m.Sphere(.5f, Glow(Cyan, .55f), 6).At(0, 0, 0);
    m.Box({.3f, .3f, .3f}, Glow(White)).Bevel(.05f).At(0, .0f, 0);
    m.Shadow(1.4f, 1.4f);
}

// A bevelled plate with a glowing seam: the armour that spins round the core.
void SculptPanel(ModelBuilder& m) {
    m.Box({.46f, .05f, .3f}, White).Bevel(.02f).At(0, 0, 0);
    m.Box({.38f, .02f, .06f}, Glow(Teal)).At(0, .035f, 0);
    m.Wedge({.46f, .04f, .1f}, Orange).At(0, 0, .2f);
}

float Ease(float share) { return SmoothStep(Clamp01(share)); }

Vec3 Middle(const std::vector<effects::FoldPiece>& pieces) {
    Bounds all;
    for (const effects::FoldPiece& piece : pieces) all.Include(Bounds::Around(piece.rest, Vec3(piece.reach)));
    return all.IsEmpty() ? Vec3(0) : all.Center();
}

float Reach(const std::vector<effects::FoldPiece>& pieces, Vec3 core) {
    float reach = 0;
    for (const effects::FoldPiece& piece : pieces)
        reach = std::max(reach, Distance(piece.rest, core) + piece.reach);
    return reach;
}

// Far pieces of the old form go first and near ones of the new form come out first, so that limbs tuck in
// before the body closes, and the body opens before the limbs reach out.
void AddPieces(Object& root, const char* name, const std::vector<effects::FoldPiece>& cut, Vec3 core,
               Vec3 lift, bool farFirst, std::vector<FoldingPieces::Piece>& into) {
    Object& group = root.AddChild(name);
    const float reach = std::max(Reach(cut, core), .01f);
    for (const effects::FoldPiece& piece : cut) {
        Object& object = group.AddHiddenChild("Piece");
        auto& model = object.Add<Model>(piece.model);
        const Vec3 rest = piece.rest + lift;
        Vec3 hinge = Cross(Up, Flat(rest - core));
        hinge = SquaredLength(hinge) > 1e-6f ? Normalized(hinge) : Vec3(1, 0, 0);
        const float near = Distance(rest, core) / reach;
        into.push_back({object, model, rest, hinge, MostWait * (farFirst ? 1 - near : near)});
    }
}

// A recipe reads best in three parts: when and where, motion, and change over life.
// clang-format off

ParticleRecipe Sparks(int count, float speed, Color tint) {
    return {
        .look = effects::looks::Streak(.05f), .burst = count, .emitter = Emitter::Sphere(.2f),
        .life = {.3f, .6f}, .speed = {.5f * speed, speed}, .size = {.04f, .08f},
        .gravity = .8f, .drag = 2.5f,
        .sizeOverLife = effects::curves::Linger, .color = {{0, colors::White}, {.4f, tint}, {1, Orange}}};
}

ParticleRecipe Burst(float size, Color tint) {
    return {
        .look = effects::looks::Flash(), .burst = 1, .life = .25f, .size = size,
        .sizeOverLife = {{0, .4f}, {.3f, 1}, {1, .6f}}, .color = tint.WithAlpha(.8f), .opacity = effects::curves::Fade};
}

ParticleRecipe Glints(int count, float radius) {
    return {
        .look = effects::looks::Star(), .burst = count, .emitter = Emitter::Sphere(radius),
        .life = {.25f, .5f}, .speed = {.2f, .8f}, .size = {.15f, .3f}, .angle = {0, 360},
        .sizeOverLife = effects::curves::Pulse, .color = {{0, colors::White}, {1, Cyan}}};
}

// Sparks drawn up round the core while it holds between the halves.
ParticleRecipe Swirl() {
    return {
        .look = effects::looks::Streak(.04f), .loop = true, .rate = 50,
        .emitter = Emitter::Ring(.9f, {60, 80}).Along(Up), .local = true,
        .life = {.3f, .5f}, .speed = {1.5f, 3}, .size = {.03f, .06f}, .gravity = -.3f,
        .sizeOverLife = effects::curves::Linger, .color = {{0, colors::White}, {1, Cyan}}};
}

ParticleRecipe FloorRing(float size, Color tint) {
    return {
        .look = effects::looks::GroundRing(), .burst = 1, .emitter = Emitter().At(effects::OffGround),
        .life = .5f, .size = size, .sizeOverLife = effects::curves::Spread,
        .color = tint, .opacity = effects::curves::Fade};
}

// clang-format on

}  // namespace

float FoldingPieces::Window::Progress(float share) const {
    if (to <= from) return share >= to ? 1.f : 0.f;
    return Clamp01((share - from) / (to - from));
}

void FoldingPieces::OnEnable() {
    clock = 0;
    swapped = locked = false;
    for (Piece& piece : leaving) piece.flashed = false;
    for (Piece& piece : arriving) piece.flashed = false;
    Pose(0);
    if (sound) sound->PlayOneShot(AudioClip(leaving.empty() ? FoldOutSound : FoldInSound));
    CancelCall(&FoldingPieces::HideWhenForgotten);
    CallAfter(seconds + ForgottenAfter, &FoldingPieces::HideWhenForgotten);
}

void FoldingPieces::OnUpdate() {
    clock += Time::Delta();
    Pose(Share());
}

void FoldingPieces::HideWhenForgotten() { Self().Hide(); }

void FoldingPieces::Pose(float share) {
    share = Clamp01(share);
    const float in = foldIn.Progress(share), out = foldOut.Progress(share);
    for (Piece& piece : leaving) {
        const float eased = Ease((in - piece.wait) / (1 - MostWait));
        const Vec3 offset = piece.rest - leavingCore;
        const Quat swing = AngleAxis(Swing * eased, Up);
        piece.object->SetActive(eased < 1);
        const float spread = (1 - eased * eased) * (1 + Scatter * std::sin(Pi * eased));
        piece.object->SetLocalPose(
            {leavingCore + swing * offset * spread + Up * (.2f * Length(offset) * std::sin(Pi * eased)),
             swing * AngleAxis(FoldTurn * eased, piece.hinge)});
        piece.object->SetLocalScale(Vec3(Lerp(1, Tucked, eased * eased * eased)));
        if (eased > 0 && !piece.flashed) piece.model->Flash(Cyan, .3f), piece.flashed = true;
    }
    for (Piece& piece : arriving) {
        const float eased = Ease((out - piece.wait) / (1 - MostWait));
        const float left = 1 - eased;
        const Vec3 offset = piece.rest - arrivingCore;
        const Quat swing = AngleAxis(-Swing * left, Up);
        piece.object->SetActive(eased > 0);
        const float spread = (1 - left * left) * (1 + Scatter * std::sin(Pi * eased));
        piece.object->SetLocalPose(
            {arrivingCore + swing * offset * spread + Up * (.2f * Length(offset) * std::sin(Pi * eased)),
             swing * AngleAxis(-FoldTurn * left, piece.hinge)});
        piece.object->SetLocalScale(Vec3(Lerp(Tucked, 1, 1 - left * left * left)));
        if (eased >= 1 && !piece.flashed) piece.model->Flash(colors::White, .25f), piece.flashed = true;
    }

    const float grown = Ease(coreGrows.Progress(share)) * (1 - Ease(coreShrinks.Progress(share)));
    const Vec3 centre = Lerp(leavingCore, arrivingCore, Ease((share - foldIn.to * .8f) / .3f));
    if (swirl) swirl->SetActive(grown > .3f), swirl->SetLocalPosition(centre);
    if (core) {
        const float throb = 1 + .1f * std::sin(clock * 40);
        core->SetActive(grown > .01f);
        core->SetLocalPosition(centre).SetLocalScale(Vec3(coreSize * grown * throb));
    }
    for (size_t i = 0; i < panels.size(); ++i) {
        const float angle = 360.f * i / panels.size() + share * PanelTurns * 360;
        const Quat round = AngleAxis(angle, Up);
        const float bob = .25f * coreSize * std::sin(Radians(angle * 2) + i);
        panels[i]->SetActive(grown > .05f);
        panels[i]->SetLocalPose({centre + round * Vec3(0, bob, panelOrbit * (.6f + .4f * grown)),
                                 round * Euler(70, 0, i % 2 ? 20 : -20)});
        panels[i]->SetLocalScale(Vec3(panelSize * Clamp01(grown * 1.4f)));
    }

    if (!swapped && !leaving.empty() && !arriving.empty() && in >= 1) {
        swapped = true;
        if (swapSparks) swapSparks->SetLocalPosition(centre).Restart();
        if (sound) sound->PlayOneShot(AudioClip(FoldOutSound));
    }
    if (!locked && !arriving.empty() && out >= 1) {
        locked = true;
        if (lockSparks) lockSparks->SetLocalPosition(arrivingCore).Restart();
    }
}

namespace effects {

namespace {

void AddCore(Object& root, FoldingPieces& fold, float reach) {
    fold.coreSize = std::clamp(reach * .4f, .35f, 2.f);
    fold.panelOrbit = fold.coreSize * 1.5f;
    fold.panelSize = std::clamp(reach * .7f, .5f, 3.f);
    fold.core = root.AddHiddenChild("Core").Add<Model>(Built<SculptCore>()).Self();
    for (int i = 0; i < PanelCount; ++i)
        fold.panels.push_back(root.AddHiddenChild("Panel").Add<Model>(Built<SculptPanel>()).Self());
}

Object& AddSparks(Object& root, const char* name, float reach) {
    Object& sparks = root.AddHiddenChild(name);
    AddEffect(sparks,
              {Burst(reach * 1.6f, Cyan), Sparks(36, 7 * std::sqrt(reach), Teal), Glints(10, reach * .6f)});
    return sparks;
}

}  // namespace

Template Fold(FoldRecipe recipe) {
    return [recipe](Object& root) {
        const std::vector<FoldPiece> from = CutIntoPieces(recipe.from);
        const std::vector<FoldPiece> into = CutIntoPieces(recipe.into);
        auto& fold = root.Add<FoldingPieces>();
        fold.seconds = recipe.seconds;
        fold.leavingCore = Middle(from);
        fold.arrivingCore = Middle(into) + recipe.intoLift;
        if (from.empty()) fold.leavingCore = fold.arrivingCore;
        if (into.empty()) fold.arrivingCore = fold.leavingCore;
        AddPieces(root, "Leaving", from, fold.leavingCore, Vec3(0), true, fold.leaving);
        AddPieces(root, "Arriving", into, fold.arrivingCore, recipe.intoLift, false, fold.arriving);
        const float reach = std::max(Reach(from, fold.leavingCore), Reach(into, fold.arrivingCore));
        if (!from.empty() && !into.empty()) {
            fold.foldIn = {0, .55f}, fold.foldOut = {.38f, .95f};
            fold.coreGrows = {.15f, .45f}, fold.coreShrinks = {.5f, .85f};
        } else if (!from.empty()) {
            // Its core stays for whatever comes next.
            fold.foldIn = {0, 1}, fold.foldOut = {2, 2};
            fold.coreGrows = {.35f, 1}, fold.coreShrinks = {2, 3};
        } else {
            // It starts from a core at its full size and holds still at the end, as the rig takes its place.
            fold.foldIn = {2, 2}, fold.foldOut = {0, .85f};
            fold.coreGrows = {0, 0}, fold.coreShrinks = {0, .55f};
        }
        AddCore(root, fold, reach);
        if (!from.empty() && !into.empty()) fold.swapSparks = AddSparks(root, "Swap", reach);
        if (!into.empty()) fold.lockSparks = AddSparks(root, "Lock", reach * .7f);
        auto& sound = root.Add<AudioSource>();
        sound.Placed = Earshot{6, 60};
        fold.sound = sound;
    };
}

Template ChangeStart(float holdFrom, float holdUntil) {
    return [=](Object& object) {
        auto& starter = object.Add<FoldStarter>();
        starter.lasts = holdUntil + .2f;
        Object& sparks = object.AddChild("Sparks");
        AddEffect(sparks, {FloorRing(3, Teal), Sparks(20, 5, Cyan), Glints(8, .8f)}).Ending = WhenDone::Stay;
        Object& core = object.AddHiddenChild("Core");
        auto& hold = core.Add<FoldingPieces>();
        hold.seconds = holdUntil;
        hold.coreGrows = {holdFrom / holdUntil - .02f, holdFrom / holdUntil};
        hold.coreShrinks = {1, 1};
        AddCore(core, hold, 1.2f);
        Object& swirl = core.AddChild("Swirl");
        AddEffect(swirl, {Swirl()}).Ending = WhenDone::Stay;
        hold.swirl = swirl;
        starter.core = hold;
    };
}

void ChangeMiddle(Object& object) {
    AddEffect(object, {Burst(3, colors::White), Sparks(40, 8, Teal), FloorRing(4, Cyan)});
}

void ChangeEnd(Object& object) { AddEffect(object, {Glints(14, 1.2f), Burst(2, Teal)}); }

void ChangeArrival(Object& object) {
    AddEffect(object, {FloorRing(3.5f, Teal), Glints(12, 1), Sparks(16, 4, Cyan)});
}

}  // namespace effects

// The shot swings from the player's view round the fold, a little higher and further out. The rig's blend
// runs straight from one view to the other, so the swing is kept small enough that it passes well clear of
// the fold.
void FoldStarter::Film(const Object& eye, Players to, float seconds) {
    if (!shot || !vantage) return;
    constexpr float ShotSwing = 70;
    constexpr float ShotWallMargin = .5f;
    const Vec3 centre = Self().Position() + Up * 1.2f;
    // To whichever side is clearer, and in front of any wall there.
    const Vec3 behind = Flat(eye.Position() - centre) * 1.2f + Up * 1.8f;
    Vec3 best = centre;
    float bestRoom = -1;
    for (const float side : {ShotSwing, -ShotSwing}) {
        const Vec3 wanted = centre + AngleAxis(side, Up) * behind;
        const auto wall =
            Physics::Linecast(centre, wanted, {.mask = layers::CameraBlockers, .triggers = false});
        const float room = wall ? wall->distance - ShotWallMargin : Distance(centre, wanted);
        if (room > bestRoom)
            bestRoom = room, best = centre + Normalized(wanted - centre) * std::max(room, 1.f);
    }
    // The view is the shot's child: the shot moves first.
    shot->SetPosition(eye.Position()).SetRotation(eye.Rotation());
    vantage->Self().SetPosition(best);
    vantage->LookAt = Self();
    vantage->LookOffset = Up * 1.2f;
    vantage->Self().Hide();
    if (const Ref<DeactiveCameraMainCM> life = shot->Get<DeactiveCameraMainCM>()) life->LifeTime = seconds;
    if (const Ref<CameraRig> rig = shot->Get<CameraRig>()) rig->BlendTime = seconds * .8f;
    if (const Ref<cinemachineCheckState> watch = shot->Get<cinemachineCheckState>()) {
        using enum Players;
        watch->isRobot = to == Robot;
        watch->isCar = to == Car || to == PickableCar || to == PickableCarATV;
        watch->isFlying = to == Eagel || to == Dragon || to == Helicopter || to == FlyingRobot;
        watch->isAnimal = !watch->isRobot && !watch->isCar && !watch->isFlying;
    }
    shot->Restart();
    filming = true;
}

void FoldStarter::OnEnable() {
    pending = true;
    CancelCall(&FoldStarter::Done);
    CallAfter(lasts, &FoldStarter::Done);
}

void FoldStarter::Done() { Self().Hide(); }

// The core between the halves sits where the old form's folded in, and moves to where the new one's comes
// out.
void FoldStarter::OnLateUpdate() {
    if (filming) {
        // A rig that has just come on cuts to its view; from the next frame it blends.
        filming = false;
        if (vantage) vantage->Self().Show();
    }
    if (!pending) return;
    pending = false;
    const TransformationAnimationManager* switcher = TransformationAnimationManager::Instance.Ptr();
    if (!switcher) return;
    const Players from = switcher->CurrentAcivePlayer, to = switcher->temp;
    const PlayersData& leaving = switcher->PlayerData[static_cast<int>(from)];
    bool ownFold = false;
    for (const Ref<Object>& own : {leaving.ToRobot, leaving.ToCar, leaving.ToEagle, leaving.ToHoverBike,
                                   leaving.ToMotorBike, leaving.ToPanther, leaving.ToSnake,
                                   leaving.ToFlyingRobot, leaving.ToBearWolf, leaving.ToScifiBike}) {
        ownFold = ownFold || (own && own->IsActive());
    }
    // Not over a cut scene, nor for the robot made whole again as a quest begins.
    const bool cutScene = GameManager::Instance && GameManager::Instance->isCutScenePlaying;
    if (from != to && !cutScene && leaving.PlayerCamera && leaving.PlayerCamera->IsActive())
        Film(*leaving.PlayerCamera, to, ownFold ? ownFoldSeconds : halvesSeconds);
    if (ownFold) return;
    const PlayersData& arriving = switcher->PlayerData[static_cast<int>(switcher->temp)];
    if (!core) return;
    if (leaving.PlayerFarwardAnimation) {
        leaving.PlayerFarwardAnimation->Restart();
        if (const Ref<FoldingPieces> half = leaving.PlayerFarwardAnimation->Get<FoldingPieces>()) {
            core->leavingCore = half->leavingCore;
            core->coreSize = half->coreSize;
            core->panelOrbit = half->panelOrbit;
            core->panelSize = half->panelSize;
        }
    }
    core->arrivingCore = core->leavingCore;
    if (arriving.PlayerReverseAnimation) {
        if (const Ref<FoldingPieces> half = arriving.PlayerReverseAnimation->Get<FoldingPieces>())
            core->arrivingCore = half->arrivingCore;
    }
    core->Self().Restart();
}
