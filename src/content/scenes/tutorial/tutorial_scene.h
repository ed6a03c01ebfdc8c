// The training yard: the hero with every form and ability that its lessons teach, on the yard's set, with the
// lessons' screens, the step machine, the controller, the pause and skip, and the closing tour. A new player
// comes here from the mode selection before the city.
#pragma once

void BuildTutorialScene();
