// What each of the yard's 28 lessons says: its heading, its text, the voice line that reads it out and the
// game seconds between the player's answer and the next lesson. The lessons in order: 0 look, 1 move, 2 jump,
// 3 rope, 4 fire, 5 super kick, 6 ground smash, 7 thunder, 8 laser eye, 9 fire ball; 10 become Lirra, 11 run,
// 12 attack; 13 become the car, 14 drive, 15 radio; 16 shark, 17 tornado, 18 attraction; 19 become the eagle,
// 20 fly, 21 fire; 22 run smash, 23 weather, 24 missile run; 25 become the flying robot, 26 leap, 27 combo.
#pragma once

#include <array>

struct LessonText {
    const char* heading;
    // Names the control and its key, as the step box shows it.
    const char* text;
    // A baked clip of `assets/voices/tutorial.lines`.
    const char* voice;
    float stepTime;
};

inline constexpr int LessonCount = 28;
const std::array<LessonText, LessonCount>& LessonTexts();
// Read out when the last lesson is done.
inline constexpr const char* LessonsDoneVoice = "tutorial_done";
