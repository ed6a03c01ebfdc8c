// The secret mode's sound player: every name that its rules and clips play ("Music", "FootStep",
// "DefendHit", "Drop", "EnemyDeath", "ButtonStart", the blows, the props and the pick-ups), each with its
// baked clips. `LevelInit` makes it from the build's resource "AudioPlayer".
#pragma once

class Object;

void BuildStreetAudioPlayer(Object& player);
