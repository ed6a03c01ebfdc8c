// The living backdrop of the launch scenes and the menu: the hero on a rooftop, high over the city. It brings
// the scene's camera, listener and atmosphere; the scene adds its widgets on top.
#pragma once

enum class TitleShot {
    Consent,  // the hero large on the left, clear of a panel over the right half
    Splash,   // a flight between the towers and a landing, in 13 s; the top left and the bottom are left free
    Story,    // the gang's robots over the city, clear of a caption along the bottom
    Menu      // the hero right of centre, clear of buttons on the left
};

void AddTitleStage(TitleShot shot);
