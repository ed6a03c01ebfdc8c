// Pictures and words put straight on the screen for one frame, under every canvas, as for markers over
// targets. Call them in each frame's late step, when the cameras have moved. Boxes are in screen points.
#pragma once

#include <string_view>

#include "platform/ui/sprite.h"
#include "platform/ui/text_style.h"

class OverlayWriter;

namespace ScreenDraw {

void Picture(Rect box, const Sprite& sprite, Color tint = {});
// The style's size is in canvas units, so that it suits any screen.
void Label(Rect box, std::string_view text, const TextStyle& style = {});

}  // namespace ScreenDraw

// The platform's side.
namespace screen_draw_list {
void Clear();
void Draw(OverlayWriter& writer);
}  // namespace screen_draw_list
