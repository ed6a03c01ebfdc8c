// The change of form, as the player sees it: the pieces of the form being left (its plates, limbs, wheels and
// wings) fold in towards a glowing core, a ring of panels spins round it, and the pieces of the next form
// unfold out of it to where they rest, each flashing as it locks in place; sparks fly, and it clacks and
// whooshes. One fold may do both halves, or only one of them:
//
//     Object& toCar = AddHiddenObject("RobotToCar", effects::Fold({.from = robotLook, .into = carLook}));
//     Object& folding = AddHiddenObject("RobotFolding", effects::Fold({.from = robotLook, .seconds = .6f}));
//
// It plays each time it is shown, in game time, holds the last pose once over, and hides itself a little
// later if nothing has. It stands where the old form stood, facing its way.
#pragma once

#include "content/effects/folding/fold_pieces.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class AudioSource;
class Model;
class VirtualCamera;
enum class Players;

namespace effects {

struct FoldRecipe {
    // Either may be empty, for a fold that only takes a form in or only brings one out.
    FormLook from, into;
    float seconds = 1.2f;
    // Where the next form's rig comes to stand, above the fold's foot, so that the two meet.
    Vec3 intoLift{0};
};

Template Fold(FoldRecipe recipe);

// The change's shared effects, placed where the old form stood. The start is sparks, and a spinning core for
// a change whose halves fold apart; the middle a whoosh and a burst as the next form comes out; the end a
// flash as it locks; the arrival a ring of dust and glints round the new form.
// The core of the start holds from `holdFrom` to `holdUntil` seconds, between the two halves of such a
// change.
Template ChangeStart(float holdFrom, float holdUntil);
void ChangeMiddle(Object& object);
void ChangeEnd(Object& object);
void ChangeArrival(Object& object);

}  // namespace effects

// Moves a fold's pieces: see `effects::Fold`.
class FoldingPieces : public Component {
public:
    struct Piece {
        Ref<Object> object;
        Ref<Model> model;
        Vec3 rest;
        // What it turns about as it folds.
        Vec3 hinge;
        // Shares of its half's time that it waits: the far pieces of the old form fold first, the near ones
        // of the new form come out first.
        float wait = 0;
        bool flashed = false;
    };
    // A share of the fold's time.
    struct Window {
        float from = 0, to = 1;
        float Progress(float share) const;
    };

    std::vector<Piece> leaving, arriving;
    Vec3 leavingCore{0}, arrivingCore{0};
    float seconds = 1.2f;
    Window foldIn, foldOut;
    // The core grows over one window and shrinks over the other.
    Window coreGrows, coreShrinks;
    float coreSize = 1;
    Ref<Object> core;
    std::vector<Ref<Object>> panels;
    float panelOrbit = 1, panelSize = 1;
    // Sparks about the core while it shows, if it has them.
    Ref<Object> swirl;
    // Shown as the halves meet, and as the last piece locks.
    Ref<Object> swapSparks, lockSparks;
    Ref<AudioSource> sound;

    // Poses every piece for that share of the fold, 0..1.
    void Pose(float share);
    float Share() const { return seconds > 0 ? clock / seconds : 1; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void HideWhenForgotten();

    float clock = 0;
    bool swapped = false, locked = false;
};

// On the change's start effect: a change that has no fold of its own for its pair of forms folds in two
// halves, the old form's and the new one's, with the core spinning between them. This shows the old form's
// half, and the core, as such a change begins.
//
// It also films a change from one form into another: a camera that starts where the player's stood and
// swings round the fold to look at it from the other side, and goes as the new form comes.
class FoldStarter : public Component {
public:
    Ref<FoldingPieces> core;
    // Seconds, after which it hides itself for the next change.
    float lasts = 2;
    // The filming camera, with its rig, its lifetime and its blend watch, and the view that it swings to.
    Ref<Object> shot;
    Ref<VirtualCamera> vantage;
    // How long each kind of change takes, for the shot.
    float ownFoldSeconds = 1.25f, halvesSeconds = 3;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Done();
    void Film(const Object& eye, Players to, float seconds);
    bool pending = false;
    bool filming = false;
};
