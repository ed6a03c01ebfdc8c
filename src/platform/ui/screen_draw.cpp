/*
 * Keeps a list of boxes with drawing closures, filled by Picture and Label and played back in
 * order by Draw. Draw leaves the list as it is, so Clear must run between frames or the drawings
 * pile up.
 */
#include "platform/ui/screen_draw.h"

#include "platform/base/per_run.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/sprite_drawing.h"
#include "platform/ui/typesetting/paragraph.h"

namespace {

struct Drawing {
    Rect box;
    std::function<void(OverlayWriter&, Vec2 size)> draw;
};

std::vector<Drawing>& Drawings() { return PerRun<std::vector<Drawing>>(); }

}  // namespace

void ScreenDraw::Picture(Rect box, const Sprite& sprite, Color tint) {
    // The closure holds its own copy of the sprite, since it runs after this call has returned.
    Drawings().push_back({box, [=](OverlayWriter& writer, Vec2 size) {
                              DrawSprite(writer, sprite, {{}, size}, tint);
                          }});
}

void ScreenDraw::Label(Rect box, std::string_view text, const TextStyle& style) {
    // The text is parsed now, as the characters behind the view may be gone by the time it is
    // drawn.
    Drawings().push_back({box, [style, markup = ParseMarkup(text)](OverlayWriter& writer, Vec2 size) {
                              Paragraph(markup, style, size).Draw(writer, style.color);
                          }});
}

void screen_draw_list::Clear() { Drawings().clear(); }

void screen_draw_list::Draw(OverlayWriter& writer) {
    const WidgetFrame screen = Canvas::ScreenFrame();
    for (const auto& [box, draw] : Drawings()) {
        // Boxes go from screen points to the canvas's local units, so that text is laid out at
        // canvas scale.
        const WidgetFrame frame = screen.Part({screen.ToLocal(box.min), screen.ToLocal(box.max)});
        if (writer.Begin(frame)) draw(writer, frame.size);
    }
}
