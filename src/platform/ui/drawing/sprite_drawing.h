// Draws a sprite of any kind over a box, for images and for immediate drawing.
#pragma once

#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/sprite.h"

void DrawSprite(OverlayWriter& writer, const Sprite& sprite, Rect box, Color tint);
