/*
 * Marks the widget as painting; blocking is set here, never cleared.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/widget_list.h"

void Graphic::Affect(PlacedWidget& placed) const {
    placed.paints = true;
    if (BlocksTouches) placed.blocks = true;
}
