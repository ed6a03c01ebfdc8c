// The persistent advert service: the facade with its kinds, its screens, and the house adverts.
#pragma once

class Object;

void BuildAdverts(Object& object);
