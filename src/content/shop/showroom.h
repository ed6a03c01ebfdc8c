// The shop's 3D preview: a lit stage, far from any scene, that only its own camera draws. On it the robot
// (with every weapon, its masks and the shop's animations), Lirra, the car, the panther, the crocodile and
// the eagle, one shown at a time, turned by a swipe; the camera has a body pose and a face pose.
#pragma once

#include "frontend/shop/shop_ui.h"
#include "platform/scene/object.h"

class CharacterRotator;
class Animator;

namespace KVShop {
class KavrinShop;
}

struct Showroom {
    Ref<Object> stage;
    Ref<CharacterRotator> rotator;
    // The selection's sparkle, and the animator of the triggers "T1" to "T6".
    Ref<Object> selectEffect;
    Ref<Animator> stageAnimator;
};

// Builds the stage under `shop` and fills the preview's part of `shop.shopUI`: the six models, the robot's
// animator and weapon set, the preview's updater, the camera and its poses, the purchase effect and where it
// appears. The camera is hidden with the stage: `shopUI.othershopRelatedObjects` should hold `stage`.
Showroom AddShowroom(Object& shopObject, KVShop::KavrinShop& shop);
