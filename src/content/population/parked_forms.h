// What stands parked in the city for the hero to take over: cars at the kerbs of the avenue near where play
// begins, and in the park by the boxing ring a quad bike, a helicopter and a wolf. Each glows gold on the
// ground under a turning arrow; walking up to it offers the heads-up pick button (G) with its icon. Also the
// scan light that the forms which can take over are read with.
//
//     population::AddParkedForms(life, manager);
#pragma once

class GameManager;
class Object;

namespace population {

void AddParkedForms(Object& parent, GameManager& manager);

}  // namespace population
