/*
 * Checks how marked-up text is read, measured, drawn and tapped, and how missing icons and fonts
 * are reported. The fixture holds one text in a box of 200 by 100 that the tests refill, mostly
 * through a helper that sets words and style and returns the measured extent. Widths are compared
 * with each other or with the box, not with fixed numbers, so they do not hang on the exact shapes
 * of the font.
 */
#include <cstdlib>

#include "platform/base/startup_error.h"
#include "platform/ui/link_text.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetText : public WidgetTest {
protected:
    // The style is replaced on each call, so nothing set for an earlier measurement carries over
    // to the next.
    Vec2 ExtentOf(std::string_view words, TextStyle style = {}) {
        text.SetText(words);
        text.SetStyle(style);
        return text.Extent();
    }

    LinkText& text = AddBox(screen, "Text", {{0, 0}, {200, 100}}).Add<LinkText>();
};

TEST_F(WidgetText, TagsAreHiddenAndAnythingElseShowsAsWritten) {
    // Icons leave nothing in the plain text. An unknown tag, a colour with too few digits along
    // with its closing tag, and a tag that is never closed stay as written, as does a character
    // cut off after two of its three bytes.
    const std::pair<const char*, const char*> cases[] = {
        {" <color=#ff0000ff>1</color>/<color=#FFFFFF>2</color> ", " 1/2 "},
        {"<b><link=a>Größe</link></b><icon=paid>", "Größe"},
        {"1 < 2 <i>x</i> <color=#12>y</color> <b", "1 < 2 <i>x</i> <color=#12>y</color> <b"},
        {"cut \xE2\x82", "cut \xE2\x82"},
    };
    for (const auto& [written, read] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.PlainText(), read);
    }
}

TEST_F(WidgetText, AColourTagTintsItsSpanAndFadesWithTheText) {
    // The tag replaces the colour but not the alpha: red and green both come out at 0.5 over
    // black. The icons sit side by side about the middle of the box, at x = 100.
    ExtentOf("<color=#ff0000><icon=stop></color><icon=stop>", {.size = 50, .color = {0, 1, 0, 0.5f}});
    EXPECT_THAT(ColorAt({70, 50}), IsNear(Vec3(0.5f, 0, 0), 0.01f));
    EXPECT_THAT(ColorAt({130, 50}), IsNear(Vec3(0, 0.5f, 0), 0.01f));
}

TEST_F(WidgetText, LettersAreKernedAndCountedAsUtf8) {
    EXPECT_LT(ExtentOf("AV").x, ExtentOf("A").x + ExtentOf("V").x - 0.1f);
    // The letter ü takes two bytes in UTF-8, so measuring by bytes would make it wider than u.
    EXPECT_FLOAT_EQ(ExtentOf("ü").x, ExtentOf("u").x);
    EXPECT_GT(ExtentOf("<b>Robot</b>").x, ExtentOf("Robot").x);
}

TEST_F(WidgetText, LinesBreakAtSpacesAndShrinkToFitWhenAllowed) {
    const Vec2 word = ExtentOf("Transformation");
    // The pair breaks at its space into two lines; the empty line and the A make four, none wider
    // than the long word.
    EXPECT_THAT(ExtentOf("Transformation Transformation\n\nA"), IsNear(word * Vec2(1, 4)));
    EXPECT_GT(ExtentOf("Transformation Transformation", {.wraps = false}).x, 2 * word.x);

    // A width between 180 and 200 shows that the text shrinks only as far as it must. With a least
    // size of 50 even one word runs past the box, since the limit wins over fitting.
    const Vec2 shrunk = ExtentOf("Transformation Transformation", {.size = 60, .leastSize = 10});
    EXPECT_THAT(shrunk.x, testing::AllOf(testing::Gt(180), testing::Le(200)));
    EXPECT_GT(ExtentOf("Transformation", {.size = 60, .leastSize = 50}).x, 200);
}

TEST_F(WidgetText, ATapReportsTheLinkUnderItOnAnyScreen) {
    Screen::SetSize({2560, 1440});
    ExtentOf("<link=terms>Terms</link> and more\n<link=privacy>Privacy</link>", {.align = anchor::TopLeft});
    std::vector<std::string> tapped;
    text.OnLinkTapped.Add(text, [&](const std::string& link) { tapped.push_back(link); });

    // The points are in canvas units, doubled because this screen has twice the height of 720. The
    // first meets the second line, the next the plain words after the first link, which report
    // nothing, and the last the first link.
    for (Vec2 point : {Vec2(30, 55), Vec2(150, 85), Vec2(30, 85)}) Tap(point * 2.f);
    EXPECT_THAT(tapped, ElementsAre("privacy", "terms"));
}

TEST_F(WidgetText, AnUnknownIconIsAnErrorThoughNothingIsDrawn) {
    // Names with underscores or a leading digit are read as icons too, so only the cut-off last
    // one may raise an error.
    text.SetText("<icon=play_arrow><icon=3d_rotation><icon=zoom_out_map><icon=play_arro>");
    ExpectOneError("play_arro");
}

TEST_F(WidgetText, AMissingFontStopsTheStartWithOneLine) {
    const char* before = std::getenv("LIRRA_FONT_DIR");
    // The value is copied before the variable is set again, as setenv may invalidate the pointer
    // that getenv returned.
    const std::string restored = before ? before : "";
    setenv("LIRRA_FONT_DIR", dataFolder.Path().c_str(), true);
    EXPECT_THAT(Widgets::CheckFonts, testing::ThrowsMessage<StartupError>(HasSubstr("Play-Regular.ttf")));
    setenv("LIRRA_FONT_DIR", restored.c_str(), true);
    EXPECT_NO_THROW(Widgets::CheckFonts());
}

}  // namespace
