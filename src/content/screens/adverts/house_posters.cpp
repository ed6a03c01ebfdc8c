// The four full-screen house adverts. The two interstitials are framed cards; the others fill the screen.
#include <fmt/core.h>

#include "content/screens/adverts/artwork.h"
#include "content/screens/adverts/house_cards.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "platform/ui/mask.h"

using namespace theme;

namespace {

// The border of 10 on each side leaves a sheet of 1100 by 580, and the framed offsets in
// DressAsPoster are chosen to fit within that.
constexpr Vec2 FrameSize{1120, 600};
// The tip's text starts at 130 and is 350 wide, so it ends at 480, just inside this width. A
// narrower column needs the tip and the reward clock narrowed with it.
constexpr float WordsWidth = 500;

// The headline is a bare pointer that nothing here frees or copies, so give it a string literal,
// as PosterFor does.
struct Poster {
    Artwork artwork;
    const char* headline;
    bool framed;
};

// Full-screen formats without a case of their own get the greeting. Strip formats don't come here,
// because DressHouseCard sends them to DressAsBanner.
Poster PosterFor(AdvertFormat format) {
    switch (format) {
        case AdvertFormat::Interstitial: return {artworks::Brute(), "Stop the gang!", true};
        case AdvertFormat::RewardedInterstitial: return {artworks::Cruise(), "Take the wheel!", true};
        case AdvertFormat::Rewarded: return {artworks::Leap(), "Rule the roofs!", false};
        default: return {artworks::Greeting(), "Hello, hero!", false};
    }
}

// Returns the inner sheet, not the frame, so that what the caller adds is cut to the mask and
// keeps clear of the border. The entrance sits on the frame, which carries border and contents in
// together.
Object& AddFramedSheet(Object& backdrop) {
    constexpr float Border = 10;
    Object& frame = AddPanel(backdrop, "Frame", {.size = FrameSize});
    frame.Add<Entrance>();
    return AddWidget(frame, "Sheet").Stretch(Border).Add<Mask>(14).Self();
}

void AddNotice(Object& sheet) {
    AddChip(sheet, "Notice", "campaign", PlaceholderNotice, {anchor::TopLeft, {Inset, -Inset}, {300, 42}});
}

void AddTip(Object& words, const Tip& tip) {
    Object& panel = AddPanel(words, "TipPanel", {.size = {Fill, 150}});
    Object& disc = AddPlaced(panel, "Disc", {anchor::Left, {Inset, 0}, {84, 84}});
    WearRound(disc, skins::Disc(Kind::Primary));
    AddIcon(disc, tip.icon);
    AddText(panel, "Tip", tip.text, {.size = 27, .color = TextColor}, {anchor::Left, {130, 0}, {350, 120}});
}

// A countdown, which gives way to the news that the reward is earned.
void AddRewardClock(Object& words, HouseCard& card) {
    // Both rows take the same place, so the button fills the room that the countdown leaves.
    constexpr Place Line{.size = {Fill, 88}};
    Object& waiting = AddPanel(words, "Waiting", Line);
    AddIcon(waiting, "redeem", {anchor::Left, {Inset, 0}}, palette::Gold);
    Text& seconds = AddBody(waiting, "Countdown", "", {anchor::TopLeft, {90, -12}, {380, 0}});
    Image& fill = FillOf(AddBar(waiting, "Bar", palette::Gold, {anchor::BottomLeft, {88, 16}, {388, 22}}));
    // The handler keeps references to two children of the waiting panel, so it must not outlive
    // them; the panel is the object it is bound to.
    card.OnCountdown.Bind(waiting, [&seconds, &fill](float left) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears once no time is left.
        seconds.SetText(fmt::format("Reward in <b>{:.0f}</b> s", std::ceil(left)));
        // The bar fills as the time runs out: empty at SecondsToEarn, half full at half of it,
        // full at 0.
        fill.SetFillAmount(1 - left / HouseCard::SecondsToEarn);
    });

    Button& earned =
        AddButton(words, "Earned", {"check_circle", "Reward earned! Continue", Kind::Gold, "Return"}, Line);
    // The same call as the corner's close button makes. The poster doesn't tell the two apart, so
    // whether the reward was earned is for the card to know.
    earned.OnClick.Bind(card, &HouseCard::CloseAdvert);
    earned.Self().Add<Entrance>();
    // Hidden until OnEarned, whose two bindings below swap the rows in one go.
    earned.Hide();
    card.OnEarned.Bind(waiting, &Object::Hide);
    card.OnEarned.Bind(earned.Self(), &Object::Show);
}

}  // namespace

void DressAsPoster(HouseCard& card) {
    const Poster poster = PosterFor(card.Request().format);
    Object& backdrop = AddBackdrop(AddCanvas(card.Self(), "Canvas", Tier::Advert), "Poster");
    backdrop.Get<Image>()->SetColor(palette::Ink);
    // From here on everything is added to the sheet, which is the backdrop itself when there is no
    // frame.
    Object& sheet = poster.framed ? AddFramedSheet(backdrop) : backdrop;

    // A framed one has its subject on the right.
    const Place subject = poster.framed ? Place{anchor::Center, {275, -20}, {510, 510}}
                                        : Place{anchor::Center, {-300, -20}, {620, 620}};
    AddArtwork(sheet, poster.artwork, subject);

    // The column keeps 30 clear of the picture either way. Framed, the words span -510 to -10 and
    // the picture 20 to 530; unframed, the picture spans -610 to 10 and the words 40 to 540. Move
    // one and the other must follow.
    Object& words =
        AddColumn(sheet, "Words", {anchor::Center, {poster.framed ? -260 : 290, -10}, {WordsWidth, 0}});
    const TextStyle headline{.size = 64,
                             .color = TextColor,
                             .bold = true,
                             .wraps = false,
                             .edge = TextEdge::Outline,
                             .edgeColor = palette::Ink};
    AddText(words, "Headline", poster.headline, headline);
    AddTip(words, TipOn(card));
    if (card.Request().Rewards()) AddRewardClock(words, card);

    // On the sheet rather than in the column, so that the notice and the close button keep to the
    // corners of the card when there is a frame, and of the screen when there is none.
    AddNotice(sheet);
    AddCloseButton(sheet, "CloseAdvert", {anchor::TopRight, {-Inset, -Inset}})
        .OnClick.Bind(card, &HouseCard::CloseAdvert);
}
