// Shows UTF-8 text in its widget's rectangle. Content sets the style and rules set the words.
//
//     label.Add<Text>("<icon=paid> <b>100</b> coins", TextStyle{.size = 32, .align = anchor::Left});
//
// Tags: `<b>..</b>`, `<color=#rrggbb>..</color>` (or `#rrggbbaa`), `<icon=name>` for one of the Material
// icons, and `<link=name>..</link>`, which a `LinkText` reports. Anything else shows as it is written.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_style.h"
#include "platform/ui/typesetting/markup.h"

class Paragraph;

class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return source; }
    // Free when nothing changes, so a rule may call it every frame.
    void SetText(std::string_view text);
    // What a reader sees: no tags, no icons.
    const std::string& PlainText() const { return markup.plain; }

    TextStyle Style() const;
    void SetStyle(const TextStyle& newStyle);

    // What its lines take up in the widget as that is now, in canvas units.
    Vec2 Extent() const;

protected:
    // Empty when there is none.
    std::string LinkAt(Vec2 screenPoint) const;

private:
    void Draw(OverlayWriter& writer, Vec2 size) const override;
    const Paragraph& SetIn(Vec2 size) const;

    std::string source;
    Markup markup;
    TextStyle style;
    mutable std::shared_ptr<const Paragraph> paragraph;  // as it was last set
};
