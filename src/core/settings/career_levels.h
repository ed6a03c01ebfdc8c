// Progress through the career's levels, for the managers that keep count of it.
#pragma once

struct CareerLevels {
    int selectedLevelIndex = 0;
    int totalCareerModeLevels = 5;

    bool isLastLevelSelected() const { return selectedLevelIndex + 1 == totalCareerModeLevels; }
    // Selects the next level, and unlocks one more.
    void LevelComplete();
};
