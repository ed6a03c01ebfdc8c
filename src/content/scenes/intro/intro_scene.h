// The intro: it says what is at stake, and leads to the main menu.
#pragma once

void BuildIntroScene();
