// One street that shows the platform at work: a robot to steer, crates to bump, and an enemy on its heels.
#pragma once

#include "platform/scene/object.h"

class SampleChaser;
class SampleHero;

void BuildSampleScene();

// Its pieces, a file each. The street runs along z.
void BuildSampleStreet(Object& street);
void BuildSampleHero(Object& object);
void BuildSampleChaser(Object& object);
void BuildSampleCrate(Object& object);
void AddSampleScreens(SampleHero& hero, SampleChaser& chaser);
