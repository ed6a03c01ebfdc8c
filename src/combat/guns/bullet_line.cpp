/*
 * Steps the streak along by frame time, about 300 metres over its whole life.
 */
#include "combat/guns/bullet_line.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

void BulletLine::OnUpdate() {
    Self().Move(direction * Speed * Time::Delta());
    remaingTime -= Time::Delta();
    if (remaingTime <= 0) Hide();
}
