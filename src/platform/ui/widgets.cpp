/*
 * Answers questions about the whole screen: what to draw over it, where a control can be touched
 * and what can be seen. The touch point and the listing each take a fresh HitTest and compare its
 * receiver with the control that a widget belongs to, so they follow the same rules as each other.
 */
#include "platform/ui/widgets.h"

#include "platform/ui/canvas.h"
#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/screen_draw.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/touch/touch_router.h"

namespace {

// Where a control is tried, as fractions of it: a large pad is reachable though its centre is covered.
constexpr std::array Probes{0.5f, 0.2f, 0.8f};

// An upright rectangle, so for a turned widget it also takes in corners that lie outside the
// widget.
Rect VisibleRect(const PlacedWidget& placed) {
    const Rect onScreen = placed.frame.OnScreen().Overlap(Canvas::ScreenFrame().OnScreen());
    return placed.stencil ? placed.stencil->Trim(onScreen) : onScreen;
}

std::string VisibleText(const Object& object) {
    const Ref<Text> text = object.Get<Text>();
    if (!text || !text->IsEnabled() || text->GetColor().a <= 0) return {};
    // An icon leaves a blank behind.
    const std::string& plain = text->PlainText();
    const size_t first = plain.find_first_not_of(' ');
    return first == plain.npos ? "" : plain.substr(first, plain.find_last_not_of(' ') + 1 - first);
}

}  // namespace

namespace Widgets {

void CheckFonts() { Fonts::Get(); }

Overlay BuildOverlay() {
    const WidgetFrame screen = Canvas::ScreenFrame();
    OverlayWriter writer(screen.OnScreen(), screen.Scale());
    // Goes in before the widgets, which are therefore drawn over it.
    screen_draw_list::Draw(writer);
    WidgetList(WidgetList::Use::Drawing).Draw(writer);
    return writer.Finish();
}

std::optional<Vec2> TouchPoint(Object& widget) {
    const Object* control = widget.IsActive() ? ControlOf(widget) : nullptr;
    if (!control) return {};
    const HitTest test;
    const auto placed = std::ranges::find(test.Placed(), &widget, &PlacedWidget::object);
    if (placed == test.Placed().end() || VisibleRect(*placed).IsEmpty()) return {};
    // Nine points at most, the centre first. In a rectangle of 100 by 50 from the origin they
    // begin (50, 25), (20, 25), (80, 25), (50, 10).
    for (float y : Probes) {
        for (float x : Probes) {
            const Vec2 point = PointOf(VisibleRect(*placed), {x, y});
            if (test.At(point).receiver == control) return point;
        }
    }
    return {};
}

std::vector<ListedWidget> List() {
    const HitTest test;
    std::vector<ListedWidget> listed;
    std::map<const Object*, size_t> unlabelled;
    for (const PlacedWidget& placed : test.Placed()) {
        const Rect rect = VisibleRect(placed);
        const Object* control = ControlOf(*placed.object);
        const std::string text = VisibleText(*placed.object);
        // Past this line an entry without text is itself a control, so `control` is not null where
        // it is used below.
        if (rect.IsEmpty() || (control != placed.object && text.empty())) continue;
        // Parents come before their children, so a control without text is already waiting when a
        // text inside it turns up. Taking it out of the map lets only the first such text become
        // the label; later ones are listed by themselves.
        if (const auto owner = unlabelled.extract(control)) {
            listed[owner.mapped()].text = text;
            continue;
        }
        // A scroll view does not wait for a label, so the texts in it are listed as content.
        if (text.empty() && !control->Get<ScrollView>()) unlabelled[control] = listed.size();
        listed.push_back(
            {placed.object->Path(), text, rect, control && test.At(rect.Center()).receiver == control});
    }
    return listed;
}

}  // namespace Widgets

void widget_system::BeginFrame() {
    // Emptied before input is routed, so anything added to the list during routing is kept for
    // this frame's overlay.
    screen_draw_list::Clear();
    touch_router::RouteInput();
}
