// The two scenes that every launch begins with.
#pragma once

void BuildConsentScene();
void BuildSplashScene();
