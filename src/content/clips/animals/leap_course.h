// On a beast on the animal motor: the way it was running as a leap is asked for. Putting the controls away
// for the leap lets go of the stick, and the leap forward holds the course that it had instead.
//
//     jumpButton.OnPress.Bind(course, &LeapCourse::Remember);   // before the motor's own `Jump`
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

class LeapCourse : public Component {
public:
    // The motor's forward input at the press; it leaps straight on.
    float ahead = 0;

    void Remember();
};
