// The secret mode's scene, "secretMode": the night street, its waves and boss, and its screens.
#pragma once

void BuildSecretModeScene();
