// The intro's film, over the title stage's city at dusk: the gang's boss and his thugs load the city's robots
// into a truck at the harbour and turn them; giant robots rise over downtown while the news calls for help;
// Lirra flies in, lands on a rooftop, answers, changes into the panther and leaps into the streets; and the
// game's logo ends it.
#pragma once

#include "platform/scene/object.h"

namespace intro {

inline constexpr float FilmSeconds = 40;

// Builds the film under `film`, hidden: it plays from the start each time that `film` is shown.
void BuildFilm(Object& film);

}  // namespace intro
