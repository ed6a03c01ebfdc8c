/*
 * Holds the wording of the tutorial as one constant table and hands it out by reference. A lesson
 * is known only by its position, from 0 for looking around to 27 for the combo, so the order of
 * the entries is the order of the lessons. Neither heading nor key can stand in for that position:
 * F shoots, charges with the horns and fires the darts, and Space jumps, climbs and leaps.
 */
#include "content/scenes/tutorial/lesson_texts.h"

// Each text names the control as its button is labelled and the key that the city's controls give it, so
// that what the coach says holds on a phone and at a keyboard alike.
const std::array<LessonText, LessonCount>& LessonTexts() {
    // Static, because the function returns a reference to it, which would dangle if the table were
    // a local on the stack. Each entry fills heading, text, voice and stepTime in that order. One
    // entry too many does not compile, but one too few does, and leaves null pointers and a time
    // of 0 at the end, so LessonCount has to change together with the list. The text and the voice
    // are separate strings, so new wording also needs its clip looked after.
    static constexpr std::array<LessonText, LessonCount> lessons{{
        {"Look around",
         "Drag the right side of the screen right or up, or press the Right or Up arrow, to look around.",
         "tutorial_look", 1},
        {"Walk", "Push the stick on the left, or press W, A, S or D, to walk.", "tutorial_move", 1.5f},
        {"Jump", "Tap Jump, or press Space, to jump.", "tutorial_jump", 1},
        {"Rope", "Tap Rope, or press E, to shoot your rope and swing.", "tutorial_rope", 2},
        {"Fire", "Tap Fire, or press F, to shoot at the target.", "tutorial_fire", 1.5f},
        {"Super kick", "Tap Kick, or press 1, for a super kick.", "tutorial_super_kick", 2},
        {"Ground smash", "Tap Smash, or press 2, to smash the ground.", "tutorial_ground_smash", 2},
        {"Thunder", "Tap Thunder, or press 3, to call down thunder.", "tutorial_thunder", 2},
        {"Laser eye", "Hold Laser, or hold 4, to burn with your laser eyes.", "tutorial_laser_eye", 1.5f},
        {"Fire ball", "Tap Fire ball, or press 5, to throw a fire ball.", "tutorial_fire_ball", 1.5f},
        {"Become Lirra", "Tap Lirra, or press 5, to change into Lirra.", "tutorial_become_lirra", 1.5f},
        {"Run", "Hold Run, or hold Left Shift, and push the stick to run fast.", "tutorial_run", 1.5f},
        {"Horns", "Tap Horns, or press F, to charge with your horns.", "tutorial_horns", 1.5f},
        {"Become the car", "Tap Car, or press 3, to change into the car.", "tutorial_become_car", 1.5f},
        {"Drive", "Hold Gas, or hold W, to drive, and steer with A and D.", "tutorial_drive", 2},
        {"Radio", "Tap the next-song arrow on the radio, or press X, to change the song.", "tutorial_radio",
         1},
        {"Shark", "Tap Shark, or press 6, to send a shark through the ground.", "tutorial_shark", 2},
        {"Tornado", "Tap Whirl, or press Y, to spin up a tornado.", "tutorial_tornado", 2},
        {"Attraction", "Tap Attract, or press 8, to pull everything near towards you.", "tutorial_attraction",
         2},
        {"Become the eagle", "Tap Eagle, or press 0, to change into the eagle.", "tutorial_become_eagle",
         1.5f},
        {"Fly", "Hold Up, or hold Space, to climb, and steer with W, A, S and D.", "tutorial_fly", 2},
        {"Darts", "Tap Darts, or press F, to fire from the air.", "tutorial_eagle_fire", 1.5f},
        {"Run smash", "Tap Run smash, or press 9, to charge and smash.", "tutorial_run_smash", 2},
        {"Weather", "Tap Weather, or press 0, to turn the sky into a storm.", "tutorial_weather", 2},
        {"Missile run", "Tap Missiles, or press T, to fire a run of missiles.", "tutorial_missile_run", 2},
        {"Become the jet robot", "Tap Jet robot, or press 2, to change into the jet robot.",
         "tutorial_become_jet_robot", 1.5f},
        {"Leap", "Tap Leap, or press Space, to leap with your jets.", "tutorial_leap", 1.5f},
        {"Combo", "Tap Melee, or press G, again and again for a combo.", "tutorial_combo", 2},
    }};
    // The same table on each call, without a copy, so callers may keep the reference or pointers
    // to its strings for as long as the program runs. Valid indices are 0 to 27, and the array's
    // plain index operator is not required to check them.
    return lessons;
}
