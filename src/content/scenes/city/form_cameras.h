// What the city's form cameras carry beyond their follow: the scenery's reach on every player camera, and the
// camera that films a change of form.
#pragma once

#include "character/forms/players.h"

class Object;

// Every form's player camera draws the scenery only as far as the phone can afford.
void AddFormCameras(const FormRecords& records);
// Hidden; a change shows it, and it hides itself when the change is over. Its child is the view it swings to.
Object& AddChangeShot();
