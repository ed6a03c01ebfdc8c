// The sound services, for scenes to add: `AddObject("SoundManager", BuildSoundManager)`.
#pragma once

class Object;

// For a scene that is played in: its `SoundManager` and `SFXPlayer`, with the city's music playing.
void BuildSoundManager(Object& object);
// The cut scenes' sound and caption buttons. They last the whole run, hidden until a cut scene shows them.
void BuildSoundAndCaptions(Object& object);
// The title theme, up to the first scene that is played in. Every scene before that may add it.
void BuildTitleMusic(Object& object);
