/*
 * Builds a hidden full-screen celebration in layers: backdrop, confetti, rays, stars, medal,
 * ribbon and words. The medal's parts are all placed from one shared spot, while staggered delays
 * bring the medal in first, then the ribbon, then the inner stars with the words, and the outer
 * stars last. Showing the returned object is what sounds the fanfare, so callers only show and
 * hide it.
 */
#include "content/screens/timer/celebration.h"

#include "content/screens/theme/confetti.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/theme/panels.h"
#include "content/screens/theme/sunburst.h"
#include "core/utilities/event_relays.h"
#include "platform/audio/audio.h"

using namespace palette;
using namespace theme;

namespace {

constexpr Vec2 MedalSpot{0, 110};
constexpr Vec2 RibbonSize{640, 104};

// Draws both tails first and the face last, so the face covers the inner ends of the tails and
// only the folds show beneath it. The face is 552 wide, the ribbon's 640 less a tail of 44 at each
// end.
void PaintRibbon(Painter& painter) {
    constexpr float Tail = 44, Fold = 30, Drop = 20;
    const Rect face = Margins(Tail, Drop, Tail, 0).Inside(painter.Area());
    for (float side : {-1.f, 1.f}) {
        // Mirrors one outline for both ends by measuring x from the outer edge: 24 inwards is x 24
        // on the left and 616 on the right, which cuts the notch in each tail.
        const auto at = [&](float inwards, float y) {
            return Vec2(RibbonSize.x / 2 + side * (RibbonSize.x / 2 - inwards), y);
        };
        const float top = RibbonSize.y - Drop;
        painter
            .Polygon({at(0, 0), at(24, top / 2), at(0, top), at(Tail + Fold, top), at(Tail + Fold, 0)},
                     Teal.Shaded(0.68f))
            .Polygon({at(Tail, Drop), at(Tail + Fold, Drop), at(Tail + Fold, 0)}, Teal.Shaded(0.36f));
    }
    painter
        .Box(face,
             Brush::Linear(PointOf(face, anchor::Top), PointOf(face, anchor::Bottom), Lerp(Teal, Cyan, 0.15f),
                           Teal.Shaded(0.82f)),
             4)
        .Frame(Margins(6).Inside(face), 2, Cyan.WithAlpha(0.55f), 2);
}

// Places by an offset from the screen's middle; `delay` staggers the entrance against the other
// pieces.
Object& AddCentred(Object& screen, std::string name, Vec2 offset, Vec2 size, float delay) {
    Object& object = AddPlaced(screen, std::move(name), {anchor::Center, offset}, size);
    PopIn(object, delay);
    return object;
}

void AddMedal(Object& screen, const Symbol& symbol) {
    // Added before the stars and the medal so that the rays lie behind them, around the same
    // centre.
    PopIn(AddSunburst(screen, Gold, {anchor::Center, MedalSpot, Vec2(760)}));

    for (float side : {-1.f, 1.f}) {
        for (float rank : {0.f, 1.f}) {
            // The inner pair stands 142 to each side at height 84, 96 in size; the outer pair
            // stands 224 out at height 60, 66 in size, and tilts further.
            const Vec2 spot = MedalSpot + Vec2(side * (142 + 82 * rank), -26 - 24 * rank);
            Object& star = AddCentred(screen, "Star", spot, Vec2(96 - 30 * rank), 0.25f + 0.12f * rank);
            star.SetLocalEuler({0, 0, -side * (14 + 12 * rank)}).Add<Image>(Sprite::Icon("star"), Gold);
        }
    }

    Object& medal = AddCentred(screen, "Medal", MedalSpot, Vec2(180), 0);
    // The symbol is a child of the medal, so it turns along with it, while the stars, being
    // siblings, keep their own tilt.
    medal.Add<Flourish>([](float seconds) { return Look{.turn = 4 * Wave(seconds, 1.8f)}; });
    WearRound(medal, skins::Disc(Kind::Gold));
    AddIcon(medal, symbol, {.size = Vec2(108)}, InkOn(Kind::Gold));
}

}  // namespace

Object& AddCelebration(Object& parent, std::string name, const Symbol& symbol, std::string_view headline,
                       std::string_view words) {
    // Created on the first call and shared by every later celebration.
    static const Sprite cloth = Sprite::PaintWhenShown(RibbonSize, PaintRibbon);
    Object& screen = AddBackdrop(parent, std::move(name));
    screen.Hide();
    // Darker than under a dialog, since there is no panel to read against.
    screen.Get<Image>()->SetColor(Lerp(Ink, Violet, 0.1f).Shaded(0.8f).WithAlpha(0.84f));
    // Bound to the enabling of the object, so the fanfare sounds at each showing, not just the
    // first.
    screen.Add<OnEnableDisableGameObject>().onEnableGameObject.Bind(screen, [] { Audio::Play("fanfare"); });
    AddConfetti(screen);
    AddMedal(screen, symbol);

    Object& ribbon = AddCentred(screen, "Ribbon", {0, -50}, RibbonSize, 0.1f);
    ribbon.Add<Image>(cloth);
    // Raised by 10, half the 20 that the face sits above the ribbon's lower edge, so the headline
    // is centred on the face and not on the whole ribbon.
    AddCallout(ribbon, "Headline", headline, {anchor::Center, {0, 10}, {510, 52}});
    const TextStyle style{.size = 26, .color = TextColor, .edge = TextEdge::Shadow};
    PopIn(AddText(screen, "Words", words, style, {anchor::Center, {0, -138}, {RibbonSize.x, 0}}).Self(),
          0.25f);
    return screen;
}
