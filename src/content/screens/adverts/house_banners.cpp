// The two house banners: the strip and the medium rectangle.
#include "content/screens/adverts/artwork.h"
#include "content/screens/adverts/house_cards.h"
#include "content/screens/theme.h"
#include "content/screens/theme/clicking.h"
#include "platform/ui/mask.h"

using namespace theme;

namespace {

constexpr Vec2 RectangleSize{300, 250};

// The array is indexed by the position's value, so its order must match the enum's, and a new
// position needs an entry here. The offset points from the anchor towards the middle. An edge lies
// half a unit from the centre, so doubling gives the full inset: a top right corner moves left and
// down by it, while a plain top moves only down and stays centred.
Place PlaceAt(AdvertPosition position, Vec2 size, float inset) {
    constexpr std::array Anchors{anchor::Top,      anchor::Bottom,     anchor::TopLeft,
                                 anchor::TopRight, anchor::BottomLeft, anchor::BottomRight};
    const Vec2 point = Anchors[static_cast<int>(position)];
    return {point, (anchor::Center - point) * 2.f * inset, size};
}

// It looks small, but takes a whole finger.
void AddSmallClose(Object& banner, HouseCard& card, Vec2 point, Vec2 offset) {
    // The button itself is an unseen square of the full touch size; only the smaller disc of 34
    // and its icon are drawn within it.
    Object& button = AddPlaced(banner, "CloseAdvert", {point, offset}, Vec2(TouchSize));
    WearRound(AddPlaced(button, "Disc", {}, {34, 34}), skins::Badge());
    AddIcon(button, "close", {.size = {22, 22}});
    button.Add<Clicking<Button>>().OnClick.Bind(card, &HouseCard::CloseAdvert);
}

void AddNotice(Object& banner, const Place& place) {
    AddText(banner, "Notice", PlaceholderNotice, {.size = 13, .color = palette::Gold, .bold = true}, place);
}

void DressAsStrip(HouseCard& card) {
    constexpr float WordsStart = 58;
    // The words start at 58, which is 12 past the disc's right edge at 46, and stop 48 short of
    // the strip's end to leave room for the close button.
    constexpr float WordsWidth = StripSize.x - WordsStart - 48;
    Object& canvas = AddCanvas(card.Self(), "Canvas", Tier::Banner);
    Object& strip = AddPlaced(canvas, "Strip", PlaceAt(card.Request().position, StripSize, StripInset));
    Wear(strip, skins::Pill()).BlocksTouches = true;

    Object& disc = AddPlaced(strip, "Disc", {anchor::Left, {6, 0}, {40, 40}});
    WearRound(disc, skins::Disc(Kind::Primary));
    AddIcon(disc, TipOn(card).icon, {.size = {24, 24}});
    AddNotice(strip, {anchor::TopLeft, {WordsStart, -6}, {WordsWidth, 0}});
    // Wrapping is off because the box is 24 high, enough for one line of this size, so a tip has
    // to be short.
    AddText(strip, "Tip", TipOn(card).text, {.size = 18, .color = TextColor, .wraps = false},
            {anchor::BottomLeft, {WordsStart, 7}, {WordsWidth, 24}});
    // The positive offset pushes the button 6 beyond the strip's right end, which keeps more of it
    // off the words.
    AddSmallClose(strip, card, anchor::Right, {6, 0});
}

// It is asked for as the game pauses, so it lies over dialogs: under one it could not be closed.
void DressAsRectangle(HouseCard& card) {
    // With its border the picture takes 154 of the height of 250, which leaves 96 below it for the
    // notice and the tip.
    constexpr float PictureHeight = 146;
    constexpr float Border = 8;
    Object& canvas = AddCanvas(card.Self(), "Canvas", Tier::SideBanner);
    Object& panel = AddPanel(canvas, "Rectangle", PlaceAt(card.Request().position, RectangleSize, Gap));

    Object& picture = AddWidget(panel, "Picture").Dock(anchor::Top, PictureHeight, Border).Self();
    // Clips the artwork to the picture's rounded corners; without it the sunburst would spill over
    // the words and out of the panel.
    picture.Add<Mask>(15);
    AddArtwork(picture, artworks::Storefront(), {.size = Vec2(PictureHeight)});

    AddNotice(panel, {anchor::BottomLeft, {Gap, 70}, {RectangleSize.x - 2 * Gap, 0}});
    AddIcon(panel, TipOn(card).icon, {anchor::BottomLeft, {Gap, 22}, {36, 36}}, palette::Cyan);
    // The tip spans heights 10 to 70, ending where the notice begins, and shares its middle at 40
    // with the icon. It runs from 62 to 288, leaving 12 at the right.
    AddText(panel, "Tip", TipOn(card).text, {.size = 18, .color = TextColor},
            {anchor::BottomLeft, {62, 10}, {226, 60}});
    AddSmallClose(panel, card, anchor::TopRight, {});
}

}  // namespace

void DressAsBanner(HouseCard& card) {
    // Every size other than the medium rectangle falls back to the strip.
    card.Request().size == AdvertSize::MediumRectangle ? DressAsRectangle(card) : DressAsStrip(card);
}
