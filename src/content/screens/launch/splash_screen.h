// What lies over the splash scene's stage: the logo at the top left, and a bar with tips along the bottom.
#pragma once

class LoadTestScene;

// Sets the scene's `slider` and `PercentageText`.
void AddSplashScreen(LoadTestScene& scene);
