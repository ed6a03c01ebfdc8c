// An attack's on-screen button taken out of play while its attack lasts, or for a step of the tutorial, and
// given back: while it is not live, touches and its key leave it alone and it shows as not to be pressed.
//
//     SetAttackButtonLive(EffectButton, false);  // the button's image stands for the button
#pragma once

#include "platform/base/ref.h"

class Image;
class Object;

namespace Zorvik {

void SetAttackButtonLive(Object* button, bool live);
void SetAttackButtonLive(const Ref<Image>& image, bool live);

}  // namespace Zorvik
