// The panther's arrival in the city: the rules' `UnlockNewCharacter` with its cut scene, where the hero
// stands after it, the skip offers' bindings and the offer of a video, and the guide that follows: a box
// with the step's heading and words, and for each step its own copy of the control that it lights, laid over
// the usual one, so that only while the step shows does a press also move the guide on. The panther's
// button in the form fan stays hidden until the panther is the player's.
//
// The city scene adds it once, after the forms and the roaming enemies:
//
//     AddPantherUnlock(manager, screens, forms);
#pragma once

class GameManager;
class TransformationAnimationManager;
class UnlockNewCharacter;
struct PlayScreens;

UnlockNewCharacter& AddPantherUnlock(GameManager& manager, const PlayScreens& screens,
                                     const TransformationAnimationManager& forms);
