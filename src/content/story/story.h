// The story in the city: the eight quest records in order, the marker, the givers, the items and the
// celebration that every quest shares, the cameras of the pan over a quest's enemies, and the first visit's
// tour of the city's machines. All go onto the gameplay manager, which plays them.
//
//     story::AddStory(manager);
#pragma once

class GameManager;

namespace story {

// Once, after the city and its population, which the records and the tour are placed among.
void AddStory(GameManager& manager);

}  // namespace story
