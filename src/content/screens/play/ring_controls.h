// The robot's controls in the boxing ring, and the heads-up button that starts a fight there. In the ring the
// robot only fights: a punch (F) and a kick (G), big and under the right thumb, in place of its own controls,
// with the look pad (the arrows) to turn the camera.
//
//     manager.PlayerRingControlls = AddRingControls(*manager.AllPlayerControls);
//     manager.RingFightButton = AddRingButton(*manager.PlayerInterface).Self();
#pragma once

class Button;
class Object;

Object& AddRingControls(Object& parent);
// Hidden till the robot steps into the ring; the scene binds it.
Button& AddRingButton(Object& parent);
