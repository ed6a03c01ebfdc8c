// The main menu, which leads to play.
#pragma once

void BuildMenuScene();
