#include "content/screens/tutorial/lesson_pointer.h"

#include "content/screens/theme.h"
#include "core/tags.h"
#include "platform/render/screen.h"
#include "platform/sequence/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

using namespace theme;

namespace {

// Canvas units and real seconds of one bob, down and back.
constexpr float BobReach = 14;
constexpr float BobSeconds = 0.45f;

}  // namespace

void LessonPointer::OnLateUpdate() {
    if (!target) return;
    const Rect rect = Widget::Of(*target).ScreenRect();
    const float scale = Canvas::ScreenFrame().Scale();
    const float standoff = Standoff * scale;
    // A control under the top edge has no room above it.
    const bool above = rect.max.y + standoff + ArrowSize / 2 * scale <= float(Screen::Size().y);
    const Vec2 middle = (rect.min + rect.max) / 2.f;
    const Vec2 at = above ? Vec2(middle.x, rect.max.y + standoff) : Vec2(middle.x, rect.min.y - standoff);
    Widget::Of(Self()).SetScreenPosition(at);
    Self().SetLocalEuler({0, 0, above ? 0.f : 180.f});
}

Object& AddLessonPointer(Object& canvas, const Widget& at) {
    Object& pointer =
        AddPlaced(canvas, "LessonPointer", {anchor::BottomLeft, {}, Vec2(LessonPointer::ArrowSize)});
    Widget::Of(pointer).SetPivot(anchor::Center);
    pointer.SetTag(tags::TutorialPointer);
    pointer.Add<CanvasGroup>().BlocksTouches = false;
    pointer.Add<LessonPointer>().target = at.Self();

    // The arrow bobs towards the control, in real time, since a pause stops the game's.
    Object& arrow = AddPlaced(pointer, "Arrow", {anchor::Center, {}, Vec2(LessonPointer::ArrowSize)});
    WearRound(arrow, skins::Badge(), palette::Ink.WithAlpha(0.7f));
    AddIcon(arrow, "south", {anchor::Center, {0, 0}, Vec2(LessonPointer::ArrowSize - 12)}, palette::Gold);
    Tweens::MoveLocalY(arrow, -BobReach, BobSeconds).With(Ease::InOut).InRealTime().Yoyo();
    pointer.Hide();
    return pointer;
}
