/*
 * Keeps the string, its parsed markup and the style, and lays them out only when a size is known.
 * A new string or style drops the paragraph; the next measuring, link lookup or drawing builds it
 * again in `SetIn`.
 */
#include "platform/ui/text.h"

#include "platform/ui/typesetting/paragraph.h"

Text::Text(std::string_view text, const TextStyle& style) : Graphic(style.color), style(style) {
    SetText(text);
}

void Text::SetText(std::string_view text) {
    if (text == source) return;
    source = text;
    markup = ParseMarkup(source);
    paragraph.reset();
}

TextStyle Text::Style() const {
    TextStyle current = style;
    current.color = GetColor();
    return current;
}

void Text::SetStyle(const TextStyle& newStyle) {
    style = newStyle;
    SetColor(style.color);
    paragraph.reset();
}

Vec2 Text::Extent() const { return SetIn(GetWidget().Size()).Extent(); }

std::string Text::LinkAt(Vec2 screenPoint) const {
    const WidgetFrame frame = GetWidget().Frame();
    const int link = SetIn(frame.size).LinkAt(frame.ToLocal(screenPoint));
    return link < 0 ? "" : markup.links[link];
}

void Text::Draw(OverlayWriter& writer, Vec2 size) const {
    if (GetColor().a > 0) SetIn(size).Draw(writer, GetColor());
}

const Paragraph& Text::SetIn(Vec2 size) const {
    // Colour is not compared: `Draw` passes the current one, so a fade needs no new layout.
    if (!paragraph || paragraph->Box() != size) paragraph = std::make_shared<Paragraph>(markup, style, size);
    return *paragraph;
}
