// The guide to buying a first gun, which follows the agent's gift on the first visit: its steps, each a
// lit control with a line of words and the agent's voice, over the spotlight of the city's guides.
#pragma once

// After the mission board, whose spotlight it shares; the play manager finds the guide at its creation.
void AddGunGuide();
