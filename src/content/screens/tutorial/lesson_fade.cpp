/*
 * Derives the curtain's opacity from its age alone, which restarts whenever the object is enabled.
 */
#include "content/screens/tutorial/lesson_fade.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas_group.h"

void LessonFade::OnEnable() {
    age = 0;
    Apply();
}

void LessonFade::OnUpdate() {
    age += Time::Delta();
    Apply();
    if (age >= Darkening + Holding + Clearing) Hide();
}

void LessonFade::Apply() const {
    if (!group) return;
    // The smaller ramp wins: at 0.15 s and at 1.6 s of 1.9 it is 0.5, giving 0.425.
    const float coming = Clamp01(age / Darkening);
    const float going = Clamp01((Darkening + Holding + Clearing - age) / Clearing);
    group->Alpha = Darkest * std::min(coming, going);
}
